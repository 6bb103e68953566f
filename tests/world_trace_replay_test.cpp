// `arena run --trace DIR` writes each controller's call trace; `arena trace-to-scenario` turns one
// into a scenario, and `arena script` on that scenario makes the same calls again: the world host
// and the scripted host serve a controller alike.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "arena/script/scenario_devices.h"
#include "arena/world/devices/device_kinds.h"
#include "arena/world/outputs/controller_traces.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_file;
using arena::testing::read_json_lines;
using arena::testing::source_directory;
using nlohmann::json;

struct Command {
  int exit_code = -1;
  std::string errors;
};

// Runs arena with the arguments (already quoted where they need it).
Command arena(const std::string& arguments) {
  auto directory = fresh_directory("arena-trace-test");
  auto errors = directory / "err.txt";
  std::string command = "'" + std::string(ARENA_BINARY) + "' " + arguments + " > /dev/null 2> '" +
                        errors.string() + "'";
  int status = std::system(command.c_str());
  Command result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.errors = read_file(errors);
  std::filesystem::remove_all(directory);
  return result;
}

std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

struct ReplayCase {
  const char* world;
  double duration;
  std::vector<std::string> robots;
  const char* folder = "worlds";  // of the source tree
  // Passages of the world file replaced for the run (a test program in place of the world's own).
  arena::testing::Replacements replacements = {};
  std::string run_options = "";  // more options of the world run
  friend void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.world; }
};

// Runs the world with --trace, turns the trace of each of the robots into a scenario and runs it
// under `arena script`: the scripted run makes the calls of the world's, line for line.
void expect_traces_replay(const std::filesystem::path& world, double duration,
                          const std::vector<std::string>& robots,
                          const std::string& run_options = "") {
  auto directory = fresh_directory("arena-trace-test");
  auto traces = directory / "traces";
  Command run = arena("run " + quoted(world) + " --quiet --duration " + std::to_string(duration) +
                      " --trace " + quoted(traces) + " " + run_options);
  ASSERT_EQ(run.exit_code, 0) << run.errors;

  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(traces))
    files.insert(entry.path().filename().string());
  std::set<std::string> expected;
  for (const std::string& robot : robots) expected.insert(robot + ".jsonl");
  ASSERT_EQ(files, expected);

  for (const std::string& robot : robots) {
    SCOPED_TRACE(robot);
    auto trace = traces / (robot + ".jsonl");
    auto scenario = directory / (robot + ".json");
    auto replayed = directory / (robot + ".replayed.jsonl");
    Command convert = arena("trace-to-scenario " + quoted(trace) + " -o " + quoted(scenario));
    ASSERT_EQ(convert.exit_code, 0) << convert.errors;
    Command script = arena("script " + quoted(scenario) + " -o " + quoted(replayed));
    ASSERT_EQ(script.exit_code, 0) << script.errors;

    std::vector<json> original = read_json_lines(trace);
    std::vector<json> replay = read_json_lines(replayed);
    ASSERT_GT(original.size(), 3u);
    EXPECT_EQ(original.back()["end"], "ended");
    EXPECT_EQ(original.back()["robot"], robot);
    ASSERT_EQ(original.size(), replay.size());
    for (std::size_t i = 0; i < original.size(); ++i)
      ASSERT_EQ(original[i], replay[i]) << "line " << i + 1;
  }
  std::filesystem::remove_all(directory);
}

class Replays : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(Replays, EveryControllersScenarioReplaysItsTraceCallForCall) {
  const ReplayCase& c = GetParam();
  auto world = source_directory() / c.folder / (std::string(c.world) + ".xml");
  if (!c.replacements.empty())
    world =
        arena::testing::world_variant(world, std::string(c.world) + "_variant.xml", c.replacements);
  expect_traces_replay(world, c.duration, c.robots, c.run_options);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, Replays,
    ::testing::Values(ReplayCase{"proximity_stop", 2, {"robot", "mover"}},
                      ReplayCase{"bumper_escape", 2, {"robot"}},
                      ReplayCase{"pen_wanderer", 2, {"robot"}},
                      ReplayCase{"infrared_avoider", 2, {"robot", "satellite"}},
                      ReplayCase{"led_state_avoider", 2, {"robot"}},
                      ReplayCase{"braitenberg_scout", 2, {"scout2"}},
                      ReplayCase{"beacon_emitter", 2, {"listener", "beacon", "watch"}},
                      ReplayCase{"soccer", 2, {"b1", "b2", "b3", "y1", "y2", "y3", "referee"}},
                      ReplayCase{"humanoid_oscillator", 2, {"humanoid"}},
                      ReplayCase{"judo", 6, {"judoka_0", "judoka_1", "referee"}},
                      // A motion's own servo commands, and device names with colons.
                      ReplayCase{"motion_player", 2, {"dog", "demo"}},
                      // Servo positions read back (the probe prints them), and servo nodes.
                      ReplayCase{"servos", 3, {"arm", "overseer"}, "tests/worlds"},
                      ReplayCase{"gripper_routine", 17, {"robot"}},
                      // A laser's noisy scans, read every step.
                      ReplayCase{"laser_wall_follower", 3, {"robot"}},
                      // A laser's ranges before its first scan, its shape, and tag 0.
                      ReplayCase{"laser_room", 0.5, {"laser"}, "tests/worlds"},
                      // Gripper openings and resistivities read back (the probe prints them).
                      ReplayCase{"gripper_routine",
                                 6.4,
                                 {"robot"},
                                 "worlds",
                                 {{"program=gripper_routine", "program=gripper_probe"}}},
                      // Position sensors, inertial units, accelerometers, gyros and compasses read
                      // back (the probe prints them).
                      ReplayCase{
                          "motion_sensors", 1, {"turner", "tilted", "resting"}, "tests/worlds"},
                      ReplayCase{"odometry_square", 3, {"robot"}},
                      // The program's arguments, set for the run: its wheel speeds.
                      ReplayCase{"wheels",
                                 1,
                                 {"still"},
                                 "tests/worlds",
                                 {{"robot:NAME", "robot:still"}},
                                 "--set still.args=60,-25"}),
    [](const auto& info) {
      std::string world = info.param.world;
      if (!info.param.run_options.empty()) return world + "_with_args";
      return world + (info.param.replacements.empty() ? "" : "_probe");
    });

// A binding's numbers at the very limits of what a world takes: every value a run serves stays
// within the type the program reads it in, so every trace the run writes turns into a scenario,
// which replays it (just beyond them a world does not load: world_laser_test, world_sensors_test,
// world_gripper_routine_test).
struct LimitCase {
  const char* name;
  const char* world;  // of the source tree
  arena::testing::Replacements replacements;
  std::vector<std::string> robots;
  double duration = 0.5;
  friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
};

class BindingsAtTheirLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BindingsAtTheirLimits, RunAndTheirTracesReplayAsScenarios) {
  const LimitCase& c = GetParam();
  auto world = arena::testing::world_variant(source_directory() / c.world,
                                             std::string(c.name) + ".xml", c.replacements);
  expect_traces_replay(world, c.duration, c.robots);
}

arena::testing::Replacements laser_keys(const std::string& keys) {
  return {{"rays=36 min_range=0.05 max_range=5", "rays=36 " + keys}};
}

arena::testing::Replacements encoder_keys(const std::string& keys) {
  return {{"joint=spin noise=0.01", "joint=spin " + keys}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, BindingsAtTheirLimits,
    ::testing::Values(LimitCase{"largest_laser_range",
                                "tests/worlds/laser_room.xml",
                                laser_keys("min_range=3.4e38 max_range=3.4028234e38"),
                                {"laser"}},
                      LimitCase{"largest_laser_noise",
                                "tests/worlds/laser_room.xml",
                                laser_keys("max_range=3.4028234e38 noise=1e37"),
                                {"laser"}},
                      LimitCase{"nearest_laser_ranges",
                                "tests/worlds/laser_room.xml",
                                laser_keys("min_range=0 max_range=1.5e-45"),
                                {"laser"}},
                      LimitCase{"finest_encoder",
                                "tests/worlds/motion_sensors.xml",
                                encoder_keys("resolution=1.1754944e-38"),
                                {"turner", "tilted", "resting"}},
                      LimitCase{"coarsest_encoder",
                                "tests/worlds/motion_sensors.xml",
                                encoder_keys("resolution=3.4028234e38 noise=1e37"),
                                {"turner", "tilted", "resting"}},
                      LimitCase{"largest_encoder_noise",
                                "tests/worlds/motion_sensors.xml",
                                encoder_keys("noise=1e37"),
                                {"turner", "tilted", "resting"}},
                      // The probe reads the resistivity of what the gripper holds.
                      LimitCase{"largest_resistivity",
                                "worlds/gripper_routine.xml",
                                {{"program=gripper_routine", "program=gripper_probe"},
                                 {R"(data="1e14")", R"(data="3.4028234e38")"}},
                                {"robot"},
                                6.4},
                      LimitCase{"largest_vector_noise",
                                "tests/worlds/motion_sensors.xml",
                                {{"kind=gyro sensor=rotor_gyro",
                                  "kind=gyro sensor=rotor_gyro noise=1e37"}},
                                {"turner", "tilted", "resting"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a trace shows of what the program read: the bytes a receiver handed it, the GPS matrix, the
// poses that arrived for a supervisor.
// The scenario's fields serve every value a device may serve, each once, and a part of a laser's
// shape names a call of the link whose result shows it; every getter of a served value reads a
// field, so no value that a trace shows is left out of the scenario made from it.
TEST(ScenarioDevices, EveryServedValueAndEveryGetterOfOneHasItsField) {
  using arena::link::Operation;
  using arena::link::Served;
  std::set<Served> served;
  for (const arena::script::ScenarioDeviceField& each : arena::script::scenario_fields) {
    SCOPED_TRACE(each.field);
    if (each.served) {
      EXPECT_TRUE(served.insert(*each.served).second) << "served by two fields";
      EXPECT_EQ(each.laser_shape, nullptr);
    } else {
      EXPECT_NE(each.laser_shape, nullptr);
      ASSERT_NE(each.trace_call, nullptr);
      EXPECT_TRUE(arena::link::operation_named(each.trace_call).has_value()) << each.trace_call;
      EXPECT_EQ(arena::script::scenario_field_read_by(each.trace_call), &each);
    }
  }
  EXPECT_EQ(served.size(), static_cast<std::size_t>(Served::count_));
  for (int code = 0; code < static_cast<int>(Operation::count_); ++code) {
    auto operation = static_cast<Operation>(code);
    std::optional<Served> read = arena::link::served_read_by(operation);
    if (!read) continue;
    const arena::script::ScenarioDeviceField* field =
        arena::script::scenario_field_read_by(arena::link::operation_name(operation));
    ASSERT_NE(field, nullptr) << arena::link::operation_name(operation);
    EXPECT_EQ(field->served, read) << arena::link::operation_name(operation);
  }
}

// A world that gives its program by a path from its own folder: the scenario made from a robot's
// trace, written into another folder, runs that program from wherever `arena script` is started
// and whatever path it is given the scenario by, and its trace is the world's.
TEST(TraceScenarios, RunTheWorldsProgramWhereverTheyAreWrittenAndRun) {
  namespace fs = std::filesystem;
  auto base = fresh_directory("arena-trace-paths");
  fs::create_directories(base / "world/build");
  fs::copy_file(fs::path(ARENA_PROGRAMS_BUILD_DIR) / "world_probe/world_probe",
                base / "world/build/world_probe");
  std::ifstream in(source_directory() / "tests/worlds/laser_room.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::string world_text = text.str();
  const std::string program = "program=world_probe";
  ASSERT_NE(world_text.find(program), std::string::npos);
  world_text.replace(world_text.find(program), program.size(), "program=./build/world_probe");
  std::ofstream(base / "world/laser_room.xml") << world_text;

  Command run = arena("run " + quoted(base / "world/laser_room.xml") +
                      " --quiet --duration 0.3 --trace " + quoted(base / "traces"));
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto scenario = base / "elsewhere/deep/laser.json";
  fs::create_directories(scenario.parent_path());
  Command convert =
      arena("trace-to-scenario " + quoted(base / "traces/laser.jsonl") + " -o " + quoted(scenario));
  ASSERT_EQ(convert.exit_code, 0) << convert.errors;
  EXPECT_EQ(json::parse(read_file(scenario))["program"], "./../../world/build/world_probe");
  std::vector<json> original = read_json_lines(base / "traces/laser.jsonl");
  ASSERT_GT(original.size(), 3u);

  struct Place {
    fs::path cwd;
    std::string scenario;  // as arena script is given it
  };
  const std::vector<Place> places = {{scenario.parent_path(), "laser.json"},
                                     {base / "world", "../elsewhere/deep/laser.json"},
                                     {base, "elsewhere/deep/laser.json"},
                                     {"/", scenario.string()}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.cwd.string() + ": " + place.scenario);
    auto replayed = base / "replayed.jsonl";
    std::string command = "cd " + quoted(place.cwd) + " && '" + std::string(ARENA_BINARY) +
                          "' script '" + place.scenario + "' -o " + quoted(replayed) + " 2> " +
                          quoted(base / "err.txt");
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(base / "err.txt");
    std::vector<json> replay = read_json_lines(replayed);
    ASSERT_EQ(original.size(), replay.size());
    for (std::size_t i = 0; i < original.size(); ++i)
      ASSERT_EQ(original[i], replay[i]) << "line " << i + 1;
  }
  // The trace names the program by the absolute path that both runs took it from.
  EXPECT_EQ(original.back()["program"], (base / "world/build/world_probe").string());
  fs::remove_all(base);
}

TEST(WorldTraces, ShowWhatTheProgramRead) {
  auto directory = fresh_directory("arena-trace-test");
  Command run = arena("run " + quoted(source_directory() / "worlds/infrared_avoider.xml") +
                      " --quiet --duration 1 --trace " + quoted(directory));
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto robot = read_json_lines(directory / "robot.jsonl");
  auto satellite = read_json_lines(directory / "satellite.jsonl");

  // The satellite's pose of "ROBOT" as it arrived is what it sends next, the robot's buffer what
  // it was sent (the first three floats of the pose, as bytes).
  std::vector<std::string> sent, buffers;
  std::size_t arrived = 0;
  for (const json& record : satellite) {
    if (record.value("call", "") == "emitter_send") sent.push_back(record["data"]);
    if (record.value("call", "") == "robot_step" && record.contains("poses")) {
      ASSERT_EQ(record["poses"].size(), 1u);
      EXPECT_EQ(record["poses"][0]["mask"], 127);
      EXPECT_EQ(record["poses"][0]["values"].size(), 7u);
      ++arrived;
    }
  }
  for (const json& record : robot)
    if (record.value("call", "") == "receiver_get_buffer" &&
        !record["data"].get<std::string>().empty())
      buffers.push_back(record["data"]);
  ASSERT_GT(arrived, 5u);
  ASSERT_GT(buffers.size(), 5u);
  ASSERT_LE(buffers.size(), sent.size());
  for (std::size_t i = 0; i < buffers.size(); ++i) EXPECT_EQ(buffers[i], sent[i]) << i;
  std::filesystem::remove_all(directory);
}

struct FileNameCase {
  std::string robot;
  std::string file;
};

TEST(WorldTraces, ARobotNameThatIsNotAPlainFileNameGetsASafeOne) {
  for (const FileNameCase& c : std::vector<FileNameCase>{{"robot", "robot"},
                                                         {"b1", "b1"},
                                                         {"", "%"},
                                                         {".", "%2E"},
                                                         {"..", "%2E%2E"},
                                                         {"../x", "..%2Fx"},
                                                         {"a/b", "a%2Fb"},
                                                         {"50%", "50%25"},
                                                         {"tab\there", "tab%09here"}})
    EXPECT_EQ(arena::world::trace_file_name(c.robot), c.file) << c.robot;
}

TEST(WorldTraces, ARobotNamedWithSlashesStaysInTheFolder) {
  std::string world = read_file(source_directory() / "worlds/bumper_escape.xml");
  for (std::string from : {"robot:robot\"", "device:robot:"})
    for (auto at = world.find(from); at != std::string::npos; at = world.find(from, at + 1))
      world.replace(at, from.size(), from == "device:robot:" ? "device:../out:" : "robot:../out\"");
  auto world_file = arena::testing::write_temporary("slashes.xml", world);
  auto directory = fresh_directory("arena-trace-test");
  auto traces = directory / "traces";
  Command run =
      arena("run " + quoted(world_file) + " --quiet --duration 0.2 --trace " + quoted(traces));
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(directory / "out.jsonl"));
  auto lines = read_json_lines(traces / "..%2Fout.jsonl");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["robot"], "../out");
  std::filesystem::remove_all(directory);
}

TEST(WorldTraces, AFolderThatCannotBeWrittenIsOneLineAndStatusTwo) {
  auto directory = fresh_directory("arena-trace-test");
  auto file = directory / "plain_file";
  std::ofstream(file) << "not a folder";
  for (const auto& folder : {file, file / "below"}) {
    Command run = arena("run " + quoted(source_directory() / "worlds/bumper_escape.xml") +
                        " --quiet --duration 0.1 --trace " + quoted(folder));
    EXPECT_EQ(run.exit_code, 2) << folder;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find("trace"), std::string::npos) << run.errors;
  }
  std::filesystem::remove_all(directory);
}

TEST(TraceToScenario, BadInputIsOneLineAndStatusTwo) {
  auto directory = fresh_directory("arena-trace-test");
  auto scenario = directory / "out.json";
  auto not_a_trace = directory / "scenario.json";
  std::ofstream(not_a_trace) << R"({"program": "bumper_escape", "steps": 3})" << '\n';
  auto no_end = directory / "no_end.jsonl";
  std::ofstream(no_end) << R"({"step":0,"call":"robot_live","args":[]})" << '\n';
  auto old_end = directory / "old_end.jsonl";
  std::ofstream(old_end) << R"({"end":"ended","steps":0,"status":0})" << '\n';
  for (const std::string& arguments :
       {"trace-to-scenario " + quoted(directory / "missing.jsonl") + " -o " + quoted(scenario),
        "trace-to-scenario " + quoted(directory) + " -o " + quoted(scenario),
        "trace-to-scenario " + quoted(not_a_trace) + " -o " + quoted(scenario),
        "trace-to-scenario " + quoted(no_end) + " -o " + quoted(scenario),
        "trace-to-scenario " + quoted(old_end) + " -o " + quoted(scenario),
        "trace-to-scenario " + quoted(no_end)}) {
    Command run = arena(arguments);
    EXPECT_EQ(run.exit_code, 2) << arguments;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }
  EXPECT_FALSE(std::filesystem::exists(scenario));
  std::filesystem::remove_all(directory);
}

// A scripted robot has no camera: its size reads 0 and its image is black. A trace whose program
// read a camera's size is refused, naming the camera and the line, since its replay would differ
// there; one whose program only took images converts, and says that what it saw is not served.
struct CameraTraceCase {
  const char* name;
  std::string camera_call;  // the record after the lookup of "eye" (tag 1), at line 3
  int exit_code;
  std::string said;
};

TEST(TraceToScenario, ACameraThatAScenarioCannotServeIsSaid) {
  auto directory = fresh_directory("arena-trace-test");
  for (const CameraTraceCase& c : std::vector<CameraTraceCase>{
           {"size", R"({"step":0,"call":"camera_get_width","args":[1],"ret":80})", 2,
            "line 3: the program uses camera 'eye', and a scenario cannot serve a camera's size "
            "or images"},
           {"image", R"({"step":0,"call":"camera_get_image","args":[1]})", 0,
            "line 3: the program takes images from camera 'eye', which a scenario cannot serve"}}) {
    SCOPED_TRACE(c.name);
    auto trace = directory / (std::string(c.name) + ".jsonl");
    auto scenario = directory / (std::string(c.name) + ".json");
    std::ofstream(trace) << R"({"step":0,"call":"robot_live","args":[]})" << '\n'
                         << R"({"step":0,"call":"robot_get_device","args":["eye"],"ret":1})" << '\n'
                         << c.camera_call << '\n'
                         << R"({"step":0,"call":"robot_step","args":[64]})" << '\n'
                         << R"({"end":"ended","steps":0,"status":0,"program":"camera_probe",)"
                         << R"("robot":"watcher"})" << '\n';
    Command convert = arena("trace-to-scenario " + quoted(trace) + " -o " + quoted(scenario));
    EXPECT_EQ(convert.exit_code, c.exit_code) << convert.errors;
    EXPECT_EQ(std::count(convert.errors.begin(), convert.errors.end(), '\n'), 1) << convert.errors;
    EXPECT_NE(convert.errors.find(c.said), std::string::npos) << convert.errors;
    EXPECT_EQ(std::filesystem::exists(scenario), c.exit_code == 0);
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
