// How a world run meets trouble: a controller that crashes or exits, arena killed or interrupted,
// a program that uses supervisor operations without the right or with poses that are not numbers,
// physics that goes unstable and an error inside the physics engine.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "arena/host/output_relay.h"
#include "arena/world/world.h"
#include "support/png_reading.h"
#include "support/processes.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::ArenaJob;
using arena::testing::callback_world;
using arena::testing::eventually;
using arena::testing::png_pixels;
using arena::testing::process_gone;
using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;

// Seconds as the closing line shows them.
std::string fmt_seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

struct ProbeRobot {
  std::string name;
  std::string program;
  std::string extra;  // more keys of its robot binding
};

ProbeRobot probe(const std::string& name, const std::string& program = "lifecycle_probe",
                 const std::string& extra = "") {
  return {name, program, extra};
}

// The probes world with robots A and B filled in; B's emitter on channel 3 with unlimited range.
std::filesystem::path probe_world(const ProbeRobot& a, const ProbeRobot& b,
                                  const std::string& channel_b = "3",
                                  const std::string& range_b = "-1") {
  std::ifstream input(source_directory() / "tests/worlds/probes.xml");
  std::stringstream text;
  text << input.rdbuf();
  std::string world = text.str();
  auto replace = [&world](const std::string& from, const std::string& to) {
    for (auto at = world.find(from); at != std::string::npos; at = world.find(from, at + to.size()))
      world.replace(at, from.size(), to);
  };
  replace("NAME_A", a.name);
  replace("PROGRAM_A", a.program);
  replace("EXTRA_A", a.extra);
  replace("NAME_B", b.name);
  replace("PROGRAM_B", b.program);
  replace("EXTRA_B", b.extra);
  replace("CHANNEL_B", channel_b);
  replace("RANGE_B", range_b);
  return write_temporary("probes.xml", world);
}

TEST(WorldFaults, ACrashedControllerIsReportedAndOnlyItsRobotStops) {
  auto world = probe_world(probe("crash"), probe("runner", "proximity_stop"));
  auto run = run_world(world, 3, true);
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_NE(
      run.errors.find("arena: robot 'crash' (program lifecycle_probe) crashed with signal 11"),
      std::string::npos)
      << run.errors;
  EXPECT_EQ(run.console_lines("crash"), (std::vector<std::string>{"reset", "about to crash"}));

  // The other robot drives on to the end: 3 s at 64 ms a step, and its position keeps changing.
  auto runner = run.robot("runner");
  ASSERT_EQ(runner.size(), 46u);
  EXPECT_GT(runner.back()["x"].get<double>() - runner[3]["x"].get<double>(), 0.05);
  EXPECT_FALSE(runner.back().contains("stopped"));

  // The crashed robot is still recorded, marked stopped, its wheels at 0 and it stays put.
  auto crashed = run.robot("crash");
  ASSERT_EQ(crashed.size(), 46u);
  EXPECT_FALSE(crashed[0].contains("stopped"));
  EXPECT_EQ(crashed.back()["stopped"], true);
  EXPECT_EQ(crashed.back()["wheels"], nlohmann::json::array({0, 0}));
  EXPECT_NEAR(crashed.back()["x"].get<double>(), crashed[5]["x"].get<double>(), 1e-4);
}

// After its controller fails, a robot's lines stop counting steps and name where it stopped.
TEST(WorldFaults, TheRecordingOfACrashedRobotSaysWhereItStopped) {
  auto run = run_world(probe_world(probe("crash"), probe("runner", "proximity_stop")), 1);
  ASSERT_EQ(run.exit_code, 1) << run.errors;
  auto crashed = run.robot("crash");
  auto first_ended = std::find_if(crashed.begin(), crashed.end(),
                                  [](const auto& line) { return line.contains("end"); });
  ASSERT_NE(first_ended, crashed.end());
  const nlohmann::json& end = (*first_ended)["end"];
  EXPECT_EQ(end["how"], "crashed");
  EXPECT_EQ(end["step"], (*first_ended)["step"]);
  EXPECT_EQ(end["time"], (*first_ended)["time"]);
  for (auto line = first_ended; line != crashed.end(); ++line) {
    EXPECT_EQ((*line)["step"], end["step"]) << *line;
    EXPECT_EQ((*line)["end"], end) << *line;
  }
  EXPECT_LT(crashed.back()["step"].get<int>(), static_cast<int>(crashed.size()));
  EXPECT_FALSE(run.robot("runner").back().contains("end"));
}

struct StepsLabelCase {
  arena::world::RobotRuntime robot;
  std::string label;
  friend void PrintTo(const StepsLabelCase& c, std::ostream* out) { *out << c.label; }
};

class StepsLabel : public ::testing::TestWithParam<StepsLabelCase> {};

TEST_P(StepsLabel, SaysTheStepsOrWhereTheControllerFailed) {
  EXPECT_EQ(arena::world::steps_label(GetParam().robot), GetParam().label);
}

arena::world::RobotRuntime runtime(std::int64_t steps, bool failed,
                                   const arena::world::ControllerFailure& failure = {}) {
  arena::world::RobotRuntime robot;
  robot.steps = steps;
  robot.controller_ended = failed;
  robot.controller_failed = failed;
  robot.failure = failure;
  return robot;
}

INSTANTIATE_TEST_SUITE_P(WorldFaults, StepsLabel,
                         ::testing::Values(StepsLabelCase{runtime(156, false), "156 steps"},
                                           StepsLabelCase{runtime(50, true, {"crashed", 50, 1.568}),
                                                          "crashed at step 50, 1.568 s"},
                                           StepsLabelCase{runtime(3, true, {"hung", 3, 0.192}),
                                                          "hung at step 3, 0.192 s"}),
                         [](const auto& info) {
                           return info.param.robot.controller_failed ? info.param.robot.failure.how
                                                                     : std::string("running");
                         });

TEST(WorldFaults, AControllerThatExitsByItselfIsReportedWithItsStatus) {
  auto run = run_world(probe_world(probe("exit3"), probe("runner", "proximity_stop")), 1);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.errors.find("robot 'exit3' (program lifecycle_probe) exited by itself with exit "
                            "status 3"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.robot("runner").size(), 15u);
}

// A controller that ends before asking for its first step has most often never reached the library
// (not linked with it, or back from main first): the report says so; one that stepped is not
// told so.
struct ExitBeforeStepCase {
  ProbeRobot robot;
  std::string report;
  bool never_stepped;
};

TEST(WorldFaults, AControllerThatExitsBeforeItsFirstStepIsToldWhyThatHappens) {
  const std::string never_stepped =
      "before its first step (it never called robot_step: a program "
      "that is not linked with the Controller library or returns "
      "from main before its first step)";
  for (const ExitBeforeStepCase& c : std::vector<ExitBeforeStepCase>{
           {probe("plain", "/bin/true"),
            "robot 'plain' (program /bin/true) exited by itself with exit status 0 ", true},
           {probe("exit3"),
            "robot 'exit3' (program lifecycle_probe) exited by itself with exit status 3 ",
            false}}) {
    auto run = run_world(probe_world(c.robot, probe("runner", "proximity_stop")), 0.5);
    EXPECT_EQ(run.exit_code, 1) << run.errors;
    EXPECT_NE(run.errors.find(c.report), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(c.report + never_stepped) != std::string::npos, c.never_stepped)
        << run.errors;
    EXPECT_EQ(run.errors.find("never called robot_step") != std::string::npos, c.never_stepped)
        << run.errors;
  }
}

// The picture of a run marks a robot whose controller failed with a red cross, and no other.
struct FailureMark {
  const char* robot;  // a lifecycle_probe name
  bool crossed;
  friend void PrintTo(const FailureMark& c, std::ostream* out) { *out << c.robot; }
};

class WorldFailurePicture : public ::testing::TestWithParam<FailureMark> {};

TEST_P(WorldFailurePicture, ARobotWhoseControllerFailedIsCrossedOut) {
  auto picture = write_temporary("failure.png", "");
  auto run = run_world(probe_world(probe(GetParam().robot), probe("runner", "proximity_stop")), 1,
                       false, "--picture '" + picture.string() + "'");
  ASSERT_EQ(run.exit_code, GetParam().crossed ? 1 : 0) << run.errors;
  auto raw = png_pixels(read_file(picture), 1024, 1024);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));
  int red = 0;
  for (std::size_t row = 0; row < 1024; ++row)
    for (std::size_t column = 0; column < 1024; ++column) {
      const unsigned char* rgb = raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column;
      if (rgb[0] > 180 && rgb[1] < 70 && rgb[2] < 70) ++red;
    }
  if (GetParam().crossed)
    EXPECT_GT(red, 100);
  else
    EXPECT_LT(red, 20);
}

INSTANTIATE_TEST_SUITE_P(WorldFaults, WorldFailurePicture,
                         ::testing::Values(FailureMark{"crash", true}, FailureMark{"exit3", true},
                                           FailureMark{"callback", false}),
                         [](const auto& info) { return std::string(info.param.robot); });

TEST(WorldFaults, TheEndOfARunEndsEveryControllerThroughItsDieFunction) {
  auto run = run_world(probe_world(probe("callback"), probe("runner", "proximity_stop")), 1, true);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("callback");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "reset");
  // 1 s is 15 whole steps of 64 ms, after the run that came before the first step.
  EXPECT_EQ(lines.back(), "die after 16 runs");
}

// A child that a controller forked without exec holds the controller's link open after the
// controller exits: the run does not wait for it (until the step timeout), says so, and ends it.
TEST(WorldFaults, AChildHoldingTheLinkOfAnExitedControllerIsReportedAndEnded) {
  auto run =
      run_world(probe_world(probe("fork_holds"), probe("runner", "proximity_stop")), 0.5, true);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_NE(run.errors.find("arena: robot 'fork_holds' (program lifecycle_probe) exited, but "
                            "processes it started still held its link; they were killed"),
            std::string::npos)
      << run.errors;
  auto lines = run.console_lines("fork_holds");
  auto said = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("child ", 0) == 0; });
  ASSERT_NE(said, lines.end()) << run.console;
  pid_t child = std::stoi(said->substr(6));
  EXPECT_TRUE(eventually([&] { return process_gone(child); })) << "child " << child;
}

TEST(WorldFaults, KillingArenaLeavesNoControllerBehind) {
  auto output = write_temporary("out.txt", "");
  ArenaJob arena({"run", probe_world(probe("pid"), probe("runner", "proximity_stop")).string()},
                 output);
  std::string text;
  ASSERT_TRUE(eventually([&] {
    text = read_file(output);
    return text.find("[pid] pid ") != std::string::npos && text.find('\n') != std::string::npos;
  })) << text;
  pid_t controller = std::stoi(text.substr(text.find("[pid] pid ") + 10));
  ASSERT_FALSE(process_gone(controller));

  ::kill(arena.pid(), SIGKILL);
  arena.wait_for_exit();
  EXPECT_TRUE(eventually([&] { return process_gone(controller); }))
      << "controller " << controller << " outlived arena";
}

// The relay of arena's controllers' outputs, once it runs (its process name says which child of
// arena it is), or -1.
pid_t relay_of(pid_t arena) {
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(arena) + "/task")) {
    std::ifstream children(task.path() / "children");
    for (pid_t child; children >> child;) {
      std::string name;
      std::ifstream("/proc/" + std::to_string(child) + "/comm") >> name;
      if (name == arena::host::relay::relay_process_name) return child;
    }
  }
  return -1;
}

// A run of a probe that steps on, and its relay once the run has begun.
struct RunWithRelay {
  std::filesystem::path output = write_temporary("out.txt", "");
  std::unique_ptr<ArenaJob> arena;
  pid_t relay = -1;
};

std::unique_ptr<RunWithRelay> run_with_relay() {
  auto run = std::make_unique<RunWithRelay>();
  run->arena = std::make_unique<ArenaJob>(
      std::vector<std::string>{
          "run", probe_world(probe("callback"), probe("runner", "proximity_stop")).string()},
      run->output);
  EXPECT_TRUE(eventually([&] {
    run->relay = relay_of(run->arena->pid());
    return run->relay > 0 && read_file(run->output).find("[callback] run 3") != std::string::npos;
  })) << read_file(run->output);
  return run;
}

TEST(WorldFaults, KillingArenaLeavesNoRelayBehind) {
  auto run = run_with_relay();
  ASSERT_GT(run->relay, 0);
  ::kill(run->arena->pid(), SIGKILL);
  run->arena->wait_for_exit();
  EXPECT_TRUE(eventually([&] { return process_gone(run->relay); }))
      << "relay " << run->relay << " outlived arena";
}

TEST(WorldFaults, ARelayThatEndsEndsTheRunNamingIt) {
  auto run = run_with_relay();
  ASSERT_GT(run->relay, 0);
  ::kill(run->relay, SIGKILL);
  int status = run->arena->wait_for_exit();
  std::string text = read_file(run->output);
  EXPECT_EQ(status, 1) << text;
  EXPECT_NE(text.find("arena: the relay of 2 controllers' standard output and error (process " +
                      std::to_string(run->relay) + ") has ended: it was killed by signal 9"),
            std::string::npos)
      << text;
}

TEST(WorldFaults, CtrlCEndsEveryControllerCleanly) {
  auto output = write_temporary("out.txt", "");
  ArenaJob arena(
      {"run", probe_world(probe("callback"), probe("runner", "proximity_stop")).string()}, output);
  ASSERT_TRUE(
      eventually([&] { return read_file(output).find("[callback] run 3") != std::string::npos; }));
  ::kill(arena.pid(), SIGINT);
  int status = arena.wait_for_exit();
  std::string text = read_file(output);
  EXPECT_EQ(status, 0) << text;
  EXPECT_NE(text.find("[callback] die after "), std::string::npos) << text;
  EXPECT_NE(text.find("arena: stopped: "), std::string::npos) << text;
}

TEST(WorldFaults, ARunWithoutADurationEndsWhenNoControllerIsLeft) {
  auto output = write_temporary("out.txt", "");
  ArenaJob arena({"run", probe_world(probe("crash"), probe("exit3")).string()}, output);
  int status = arena.wait_for_exit();
  std::string text = read_file(output);
  EXPECT_EQ(status, 1) << text;
  EXPECT_NE(text.find("robot 'crash' (program lifecycle_probe) crashed"), std::string::npos)
      << text;
  EXPECT_NE(text.find("robot 'exit3' (program lifecycle_probe) exited by itself"),
            std::string::npos)
      << text;
}

// The host waits for all due controllers at once and takes each answer as it comes, but applies
// them in robot order: the first robot's slow answers come last and still act first, and two
// runs give the same recording.
TEST(WorldFaults, AnswersThatComeOutOfRobotOrderAreAppliedInRobotOrder) {
  auto world = probe_world(probe("slow_25", "world_probe"), probe("slow_0", "world_probe"));
  auto first = run_world(world, 0.64, /*console=*/true);
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  for (int pass = 1; pass <= 9; ++pass) {
    auto slow = first.console.find(fmt::format("slow_25 pass {}.", pass));
    auto quick = first.console.find(fmt::format("slow_0 pass {}.", pass));
    ASSERT_NE(slow, std::string::npos) << first.console;
    ASSERT_NE(quick, std::string::npos) << first.console;
    EXPECT_LT(slow, quick) << "pass " << pass << ":\n" << first.console;
  }
  auto second = run_world(world, 0.64, /*console=*/true);
  ASSERT_EQ(second.exit_code, 0) << second.errors;
  EXPECT_EQ(second.recording, first.recording);
  EXPECT_EQ(second.console, first.console);
}

TEST(WorldSupervisor, ASupervisorFindsMovesAndReadsNodes) {
  auto run = run_world(probe_world(probe("supervisor", "lifecycle_probe", "supervisor=true"),
                                   probe("runner", "proximity_stop")),
                       1, true);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.console_lines("supervisor"),
            (std::vector<std::string>{"reset", "found before step: 0 0", "found after step: 1 0",
                                      "box 0 1 0.05 0 0 1 0", "box 1.5 0.25 -2 0 1 0 3.14"}));
  EXPECT_EQ(run.errors.find("not a supervisor"), std::string::npos) << run.errors;
}

TEST(WorldSupervisor, AnyOtherControllerFindsAndMovesNothingAndIsToldOnce) {
  auto run =
      run_world(probe_world(probe("supervisor"), probe("runner", "proximity_stop")), 1, true);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.console_lines("supervisor"),
            (std::vector<std::string>{"reset", "found before step: 0 0", "found after step: 0 0",
                                      "box 0 0 0 0 0 0 0", "box 0 0 0 0 0 0 0"}));
  std::string notice = "arena: robot 'supervisor': this robot is not a supervisor";
  auto first = run.errors.find(notice);
  ASSERT_NE(first, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
}

TEST(WorldSupervisor, APoseThatIsNotFiniteIsRefusedAndTimeGoesOn) {
  auto run = run_world(probe_world(probe("nan_mover", "world_probe", "supervisor=true"),
                                   probe("runner", "proximity_stop")),
                       3);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  std::string notice =
      "arena: robot 'nan_mover': cannot move node 'B': its pose holds a value that is not "
      "finite; the node keeps its pose";
  auto first = run.errors.find(notice);
  ASSERT_NE(first, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("arena: 3.000 s simulated"), std::string::npos) << run.errors;

  // The runner drives on from where it was: no step back in time, no jump back to its start.
  auto runner = run.robot("runner");
  ASSERT_EQ(runner.size(), 46u);
  for (std::size_t i = 1; i < runner.size(); ++i) {
    EXPECT_NEAR(runner[i]["time"].get<double>() - runner[i - 1]["time"].get<double>(), 0.064, 1e-9)
        << "at step " << i;
    EXPECT_GE(runner[i]["x"].get<double>(), runner[i - 1]["x"].get<double>() - 1e-4)
        << "at step " << i;
  }
  EXPECT_GT(runner.back()["x"].get<double>(), 0.55);
}

// Beside the robot, a stiff spring that semi-implicit Euler integration cannot hold at this time
// step: its oscillation grows by a sixteenth each physics step until, near 0.8 s, its acceleration
// is more than MuJoCo accepts.
std::filesystem::path unstable_world() {
  return callback_world(R"(<option timestep="0.004" integrator="Euler"/>)", "0 0 0.05", R"(
    <body name="SPRING" pos="1 0 0.5">
      <joint name="spring" type="slide" axis="0 0 1" stiffness="250.25" springref="0.01"/>
      <geom type="sphere" size="0.02" mass="0.001" contype="0" conaffinity="0"/>
    </body>)");
}

TEST(WorldPhysics, UnstablePhysicsStopsTheRunNamingTheTimeAndTheBody) {
  auto run = run_world(unstable_world(), 5, true);
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  auto report = run.errors.find("arena: the physics went unstable at ");
  ASSERT_NE(report, std::string::npos) << run.errors;
  std::string line = run.errors.substr(report, run.errors.find('\n', report) - report);
  EXPECT_NE(line.find("body 'SPRING'"), std::string::npos) << line;
  double failed_at =
      std::stod(line.substr(std::string("arena: the physics went unstable at ").size()));
  EXPECT_GT(failed_at, 0);
  EXPECT_LT(failed_at, 5);

  // The controller ends through its die function, and the run says how far it got: time never
  // went back to 0.
  EXPECT_NE(run.console.find("[callback] die after "), std::string::npos) << run.console;
  auto closing = run.errors.find(fmt_seconds(failed_at) + " s simulated");
  EXPECT_NE(closing, std::string::npos) << run.errors;

  // The recording so far is kept, in time order, up to the failure.
  auto robot = run.robot("callback");
  ASSERT_FALSE(robot.empty());
  for (std::size_t i = 1; i < robot.size(); ++i)
    EXPECT_GT(robot[i]["time"].get<double>(), robot[i - 1]["time"].get<double>());
  EXPECT_LE(robot.back()["time"].get<double>(), failed_at);
}

// A physics engine error (here its working memory overflows at the first step with contacts)
// ends the run like any failure: controllers end through their die functions, the closing line
// and the recording are written, and the exit status is 1.
TEST(WorldPhysics, AnEngineErrorEndsTheRunCleanly) {
  auto world = callback_world(R"(<size nstack="200"/>)", "0 0 0.5", "");
  auto run = run_world(world, 3, true);
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_NE(run.errors.find("arena: MuJoCo error: "), std::string::npos) << run.errors;
  EXPECT_NE(run.console.find("[callback] die after "), std::string::npos) << run.console;
  EXPECT_NE(run.errors.find(" s simulated in "), std::string::npos) << run.errors;
  EXPECT_FALSE(run.robot("callback").empty());
}

}  // namespace
