// The replay page's inputs: the recording as the page reads it (and what it says of one cut
// short or of an older form), the scene exported from a world's compiled model, the page that
// `arena replay` writes and its refusals. The page itself is tested in a browser (web/test).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "arena/replay/recording_reader.h"
#include "arena/replay/replay_recording.h"
#include "arena/replay/replay_scene.h"
#include "arena/world/loading/world_file.h"
#include "support/case_names.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::source_directory;
using arena::testing::write_temporary;
using Json = nlohmann::ordered_json;

const std::string first_line =
    R"({"time":0.064,"robot":"r","step":1,"x":0.1,"y":0.2,"z":0.03,"yaw":0.5,"tilt":0,"wheels":[1,1],"poses":{"R":[0.1,0.2,0.03,0.968912,0,0,0.247404]},"contacts":[]})";
const std::string second_line =
    R"({"time":0.128,"robot":"r","step":2,"x":0.11,"y":0.2,"z":0.03,"yaw":0.5,"tilt":0,"wheels":[1,1],"poses":{"R":[0.11,0.2,0.03,0.968912,0,0,0.247404]},"contacts":[],"grip":{"force":0.5}})";

// The line with one more field (or one in place of a field of that name).
std::string with_field(const std::string& line, const std::string& field) {
  Json parsed = Json::parse(line);
  Json extra = Json::parse("{" + field + "}");
  for (const auto& [key, value] : extra.items()) parsed[key] = value;
  return parsed.dump();
}

struct Result {
  int exit_code;
  std::string errors;
};

Result run_arena(const std::string& arguments) {
  auto errors = arena::testing::fresh_directory("arena-replay-test") / "errors.txt";
  int status = std::system(
      (std::string("'") + ARENA_BINARY + "' " + arguments + " 2> '" + errors.string() + "'")
          .c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, arena::testing::read_file(errors)};
}

std::string world(const std::string& name) {
  return (source_directory() / "worlds" / name).string();
}

// The data the page holds, read back from the page.
Json page_data(const std::filesystem::path& page) {
  std::string html = arena::testing::read_file(page);
  const std::string opening = R"(<script id="arena-data" type="application/json">)";
  auto from = html.find(opening);
  EXPECT_NE(from, std::string::npos);
  from += opening.size();
  return Json::parse(html.substr(from, html.find("</script>", from) - from));
}

// Recordings as the page reads them: the lines kept and the notes given, or the error.
struct RecordingCase {
  const char* what;
  std::string text;
  std::size_t lines;  // lines kept, when read
  std::string note;   // a note expected among the notes; empty: no note at all
  std::string error;  // the error expected instead of a recording
};

TEST(ReplayRecording, ReadsWhatThereIsAndSaysWhatIsMissing) {
  const RecordingCase cases[] = {
      {"two whole lines, a field of a later form kept", first_line + "\n" + second_line + "\n", 2,
       "", ""},
      {"the last line cut short", first_line + "\n" + second_line.substr(0, 50), 1, "cut short",
       ""},
      {"a last line without its line end is still whole", first_line + "\n" + second_line, 2, "",
       ""},
      {"an older form without contacts or tilt",
       R"({"time":0.064,"robot":"r","step":1,"x":0,"y":0,"z":0,"yaw":0,"wheels":[0,0]})"
       "\n",
       1, "\"contacts\"", ""},
      {"an older form without the parts' poses: drawn rigid",
       R"({"time":0.064,"robot":"r","step":1,"x":0,"y":0,"z":0,"yaw":0,"tilt":0,"wheels":[0,0],"contacts":[]})"
       "\n",
       1, "no \"poses\" of the robots' parts", ""},
      {"poses that are null", with_field(first_line, R"("poses":null)"), 0, "",
       ":1: field \"poses\": expected an object of names to poses, found null"},
      {"a part's pose of six numbers", with_field(first_line, R"("poses":{"R":[0,0,0,1,0,0]})"), 0,
       "",
       ":1: field \"poses\"[\"R\"]: expected a list of seven numbers (x, y, z, qw, qx, qy, qz), "
       "found a list of 6"},
      {"a robot that stops early",
       first_line + "\n" +
           R"({"time":0.064,"robot":"s","step":1,"x":0,"y":0,"z":0,"yaw":0,"tilt":0,"wheels":[0,0],"poses":{},"contacts":[]})" +
           "\n" + second_line + "\n" +
           R"({"time":2.0,"robot":"r","step":3,"x":0,"y":0,"z":0,"yaw":0,"tilt":0,"wheels":[0,0],"poses":{},"contacts":[]})" +
           "\n",
       4, "Robot 's' is recorded only until 0.064 s", ""},
      {"an empty file", "", 0, "", "holds no line"},
      {"text that is no JSON", "hello\n", 0, "",
       ":1: not a recording of a run: the line is not JSON"},
      {"JSON of something else",
       R"({"name":"x"})"
       "\n",
       0, "", "has no field \"time\""},
      {"a line without its pose",
       R"({"time":1,"robot":"r","step":1,"x":0,"y":0})"
       "\n",
       0, "", "has no field \"z\""},
      {"a broken line in the middle", first_line + "\n{\"time\n" + second_line + "\n", 0, "",
       ":2: the line is not JSON"},
      // A whole line whose known fields break their shape is refused, naming line and field,
      // also as the last line (only a line that is not JSON can be one cut short).
      {"a message that is null", first_line + "\n" + with_field(second_line, R"("sent":[null])"), 0,
       "", ":2: field \"sent\"[0]: expected an object"},
      {"a received message without its queue",
       first_line + "\n" +
           with_field(second_line,
                      R"("received":[{"device":"r","channel":1,"size":1,"hex":"00"}])") +
           "\n" + first_line + "\n",
       0, "", ":2: field \"received\"[0][\"queued\"]: missing"},
      {"wheels of one number", with_field(first_line, R"("wheels":[1])"), 0, "",
       ":1: field \"wheels\": expected a list of two numbers, found a list of 1"},
      {"an LED that is text", with_field(first_line, R"("leds":{"led":"on"})"), 0, "",
       ":1: field \"leds\"[\"led\"]: expected a number, found text"},
      {"a loose body at two coordinates", with_field(first_line, R"("bodies":{"ball":[1,2]})"), 0,
       "", "field \"bodies\"[\"ball\"]: expected a list of three numbers"},
      {"console lines that are numbers", with_field(first_line, R"("console":[1])"), 0, "",
       "field \"console\"[0]: expected text, found the number 1"},
      {"a gripper without its opening",
       with_field(first_line, R"("grippers":{"g":{"resistivity":0}})"), 0, "",
       "field \"grippers\"[\"g\"][\"opening\"]: missing"},
      {"a time that is text", R"({"time":"0","robot":"r","step":1,"x":0,"y":0,"z":0,"yaw":0})", 0,
       "", "field \"time\": expected a number, found text"},
  };
  for (const RecordingCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto file = write_temporary("recording.jsonl", c.text);
    if (!c.error.empty()) {
      try {
        arena::replay::read_recording(file);
        ADD_FAILURE() << "read as a recording";
      } catch (const arena::replay::RecordingError& error) {
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
      }
      continue;
    }
    auto recording = arena::replay::read_recording(file);
    EXPECT_EQ(recording.lines.size(), c.lines);
    if (c.note.empty()) {
      EXPECT_TRUE(recording.notes.empty()) << recording.notes.front();
    } else {
      bool found = false;
      for (const std::string& note : recording.notes)
        found = found || note.find(c.note) != std::string::npos;
      EXPECT_TRUE(found) << (recording.notes.empty() ? "no notes" : recording.notes.front());
    }
  }
}

// The one reader of recordings, which the replay and the sweep's summary share: each line with
// its number in the file (blank lines counted), its JSON and what is wrong with it, leaving the
// reader to refuse or skip it. A line nested too deep, or one that gives a key twice, is a problem
// of that line, so that a reader that skips bad lines can go on after it.
TEST(RecordingReader, GivesEachLineItsNumberAndProblem) {
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  const std::string text =
      first_line + "\n\n{\"time\n" + deep + "\n" + with_field(first_line, R"("wheels":[1])") +
      "\n" + R"({"robot":"twice",)" + first_line.substr(1) + "\n" + R"({"robot":"r"})";
  struct Expected {
    bool blank;
    bool refused;
    std::string problem;
    bool ends_with_newline;
  };
  const std::vector<Expected> lines = {
      {false, false, "", true},
      {true, false, "", true},
      {false, false, "is not JSON", true},
      {false, true, "lists and objects nested more than 32 deep", true},
      {false, false, "field \"wheels\": expected a list of two numbers, found a list of 1", true},
      {false, true, "key 'robot' is given twice in one object (JSON keeps only the last)", true},
      {false, false, "has no field \"time\"", false},
  };
  std::istringstream input(text);
  arena::replay::RecordingReader reader(input);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    std::optional<arena::replay::RecordingLine> line = reader.next();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->number, static_cast<int>(i + 1));
    EXPECT_EQ(line->blank, lines[i].blank);
    EXPECT_EQ(line->refused, lines[i].refused);
    EXPECT_EQ(line->problem, lines[i].problem);
    EXPECT_EQ(line->ends_with_newline, lines[i].ends_with_newline);
    EXPECT_EQ(line->json.is_discarded(), lines[i].blank || lines[i].refused || i == 2);
  }
  EXPECT_FALSE(reader.next());
  // Every line is counted with its line end, also the last that has none.
  EXPECT_EQ(reader.bytes_read(), text.size() + 1);
}

TEST(ReplayRecording, KeepsFieldsItDoesNotKnow) {
  auto recording = arena::replay::read_recording(
      write_temporary("recording.jsonl", first_line + "\n" + second_line + "\n"));
  ASSERT_EQ(recording.lines.size(), 2u);
  EXPECT_EQ(recording.lines[1]["grip"]["force"], 0.5);
}

// What the sensors read: each kind's field read and kept as written, and one of the wrong shape
// said with the field named.
struct SensorFieldCase {
  const char* name;
  const char* field;    // "NAME":VALUE
  const char* problem;  // empty: the line reads clean
  friend void PrintTo(const SensorFieldCase& c, std::ostream* out) { *out << c.name; }
};

class RecordedSensorField : public ::testing::TestWithParam<SensorFieldCase> {};

TEST_P(RecordedSensorField, IsReadAndKeptOrItsShapeSaid) {
  const SensorFieldCase& c = GetParam();
  std::istringstream input(with_field(first_line, c.field) + "\n");
  arena::replay::RecordingReader reader(input);
  std::optional<arena::replay::RecordingLine> line = reader.next();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->problem, c.problem);
  if (*c.problem) return;
  Json written = Json::parse("{" + std::string(c.field) + "}");
  const std::string& name = written.begin().key();
  EXPECT_EQ(line->json[name], written[name]);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordedSensorField,
    ::testing::Values(
        SensorFieldCase{"distance_sensors", R"("distance_sensors":{"ds0":512,"ds1":0})", ""},
        SensorFieldCase{"light_sensors", R"("light_sensors":{"eye":1000})", ""},
        SensorFieldCase{"gps", R"("gps":{"gps":[0.25,-1.5,0.03]})", ""},
        SensorFieldCase{"laser_scans", R"("laser_scans":{"laser":[0.5,5,1.25]})", ""},
        SensorFieldCase{"laser_nearest_bearings", R"("laser_nearest_bearings":{"laser":-1.5})", ""},
        SensorFieldCase{"distance_reading_as_text", R"("distance_sensors":{"ds0":"near"})",
                        "field \"distance_sensors\"[\"ds0\"]: expected a number, found text"},
        SensorFieldCase{"gps_of_two_numbers", R"("gps":{"gps":[0.25,-1.5]})",
                        "field \"gps\"[\"gps\"]: expected a list of three numbers, found a list "
                        "of 2"},
        SensorFieldCase{"scan_with_text", R"("laser_scans":{"laser":[0.5,"far"]})",
                        "field \"laser_scans\"[\"laser\"][1]: expected a number, found text"}),
    arena::testing::case_name);

const Json* geom_named(const Json& scene, const std::string& name) {
  for (const Json& geom : scene["geoms"])
    if (geom["name"] == name) return &geom;
  return nullptr;
}

void expect_near(const Json& values, std::initializer_list<double> expected) {
  ASSERT_EQ(values.size(), expected.size()) << values;
  std::size_t i = 0;
  for (double value : expected) EXPECT_NEAR(values[i++].get<double>(), value, 1e-6) << values;
}

TEST(ReplayScene, ShapesColoursAndPosesOfTheModelsGeoms) {
  auto file = source_directory() / "tests/worlds/replay_shapes.xml";
  auto scene = arena::replay::replay_scene(arena::world::load_world(file), file.string());

  // The world's own geoms stand where the model puts them; the floor, endless, gets a size.
  const Json* floor = geom_named(scene, "floor");
  ASSERT_TRUE(floor);
  EXPECT_EQ((*floor)["type"], "plane");
  EXPECT_TRUE((*floor)["robot"].is_null());
  EXPECT_GT((*floor)["size"][0].get<double>(), 1.0);
  const Json* ramp = geom_named(scene, "ramp");
  ASSERT_TRUE(ramp);
  EXPECT_EQ((*ramp)["type"], "mesh");
  const Json& mesh = scene["meshes"][(*ramp)["mesh"].get<int>()];
  EXPECT_EQ(mesh["vertices"].size(), 3 * 4u);
  EXPECT_EQ(mesh["faces"].size(), 3 * 4u);  // the tetrahedron's hull
  expect_near((*ramp)["rgba"], {0.2, 0.7, 0.2, 1});

  // Hidden geoms are left out.
  EXPECT_FALSE(geom_named(scene, "hidden"));
  EXPECT_FALSE(geom_named(scene, "clear"));

  // A robot's geoms are in its frame: its body turned by 90 degrees puts the lamp 0.03 m ahead
  // along the robot's own x axis, whatever its heading in the world.
  const Json* lamp = geom_named(scene, "lamp");
  ASSERT_TRUE(lamp);
  EXPECT_EQ((*lamp)["robot"], "rover");
  expect_near((*lamp)["pos"], {0.03, 0, 0.02});
  expect_near((*lamp)["quat"], {1, 0, 0, 0});

  const Json& rover = scene["robots"][0];
  EXPECT_EQ(rover["name"], "rover");
  EXPECT_EQ(rover["body"], "ROBOT");
  expect_near(rover["start"], {0.2, 0.3, 0.04, M_PI / 2});
  EXPECT_EQ(rover["leds"]["lamp"]["geom"], (*lamp)["id"]);
  expect_near(rover["leds"]["lamp"]["color"], {1, 0.5, 0});
  expect_near(rover["pen"]["pos"], {-0.02, 0, -0.03});
  EXPECT_DOUBLE_EQ(rover["pen"]["width"].get<double>(), 0.01);
}

// A robot's parts: its body and each body a joint moves that draws, each where it starts in the
// robot's frame; a geom names its part and is placed in that part's frame, a body welded to a part
// (the hand) moving with it; a moved body that draws nothing (the sensor) is no part.
TEST(ReplayScene, ARobotsGeomsArePlacedInThePartTheyMoveWith) {
  auto file = source_directory() / "tests/worlds/replay_shapes.xml";
  auto scene = arena::replay::replay_scene(arena::world::load_world(file), file.string());
  const Json& parts = scene["robots"][0]["parts"];
  ASSERT_EQ(parts.size(), 2u) << parts;
  EXPECT_EQ(parts[0]["name"], "ROBOT");
  expect_near(parts[0]["pos"], {0, 0, 0});
  expect_near(parts[0]["quat"], {1, 0, 0, 0});
  EXPECT_EQ(parts[1]["name"], "ARM");
  expect_near(parts[1]["pos"], {0, 0, 0.03});
  expect_near(parts[1]["quat"], {1, 0, 0, 0});

  for (const auto& [geom, part, position] :
       {std::tuple{"chassis", "ROBOT", std::array{0.0, 0.0, 0.0}},
        std::tuple{"lamp", "ROBOT", std::array{0.03, 0.0, 0.02}},
        std::tuple{"arm", "ARM", std::array{0.03, 0.0, 0.0}},
        std::tuple{"hand", "ARM", std::array{0.06, 0.0, 0.0}}}) {
    SCOPED_TRACE(geom);
    const Json* found = geom_named(scene, geom);
    ASSERT_TRUE(found);
    EXPECT_EQ((*found)["robot"], "rover");
    EXPECT_EQ((*found)["part"], part);
    expect_near((*found)["pos"], {position[0], position[1], position[2]});
  }
  EXPECT_FALSE(geom_named(scene, "sensor"));
  // Geoms of no robot move with no part.
  EXPECT_TRUE((*geom_named(scene, "floor"))["part"].is_null());
  EXPECT_TRUE((*geom_named(scene, "block"))["part"].is_null());
}

// Each line of a run holds the pose of each of the robot's parts: its body's is the line's x, y,
// z and heading, and a part's follows from where it stands on the body and how its joint turns.
// The replay's reader keeps them as they are.
TEST(ReplayRecording, ARunRecordsThePoseOfEachPart) {
  auto run = arena::testing::run_world(source_directory() / "tests/worlds/replay_shapes.xml", 0.3);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  ASSERT_FALSE(run.records.empty());
  for (const nlohmann::json& line : run.records) {
    SCOPED_TRACE(line.dump());
    const nlohmann::json& poses = line["poses"];
    ASSERT_EQ(poses.size(), 2u);
    const auto& body = poses["ROBOT"];
    const auto& arm = poses["ARM"];
    for (const char* axis : {"x", "y", "z"}) EXPECT_DOUBLE_EQ(body[axis[0] - 'x'], line[axis]);
    // An upright body's turn about z: its heading.
    double w = body[3], qx = body[4], qy = body[5], qz = body[6];
    EXPECT_NEAR(std::sqrt(w * w + qx * qx + qy * qy + qz * qz), 1, 1e-5);
    EXPECT_NEAR(2 * std::atan2(qz, w), line["yaw"].get<double>(), 1e-5);
    // The arm's joint stands 0.03 m above the body's origin, along the body's z axis.
    double up[3] = {2 * (qx * qz + w * qy), 2 * (qy * qz - w * qx), 1 - 2 * (qx * qx + qy * qy)};
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(arm[i].get<double>(), body[i].get<double>() + 0.03 * up[i], 2e-6);
  }
  auto recording = arena::replay::read_recording(write_temporary("run.jsonl", run.recording));
  ASSERT_EQ(recording.lines.size(), run.records.size());
  EXPECT_EQ(nlohmann::json::parse(recording.lines.back()["poses"].dump()),
            run.records.back()["poses"]);
  EXPECT_TRUE(recording.notes.empty()) << recording.notes.front();
}

TEST(ReplayScene, LooseBodiesGeomsAreMarkedAndPlacedFromWhereTheBodyStarts) {
  auto file = source_directory() / "tests/worlds/replay_shapes.xml";
  auto scene = arena::replay::replay_scene(arena::world::load_world(file), file.string());

  // The loose bodies by the labels the recording uses: the unnamed one by its index in the model.
  // The post has no free joint and the robot's body is the robot's: neither is loose.
  ASSERT_EQ(scene["bodies"].size(), 2u) << scene["bodies"];
  EXPECT_EQ(scene["bodies"][0]["name"], "BLOCK");
  expect_near(scene["bodies"][0]["start"], {-0.5, 0, 0.05});
  EXPECT_EQ(scene["bodies"][1]["name"], "#3");
  expect_near(scene["bodies"][1]["start"], {0, -0.5, 0.02});

  // A loose body's geoms (its child bodies' too) are written relative to where the body starts,
  // in the world's axes, with the turn they start with: the block stands turned by 90 degrees.
  const double turned[4] = {std::cos(M_PI / 4), 0, 0, std::sin(M_PI / 4)};
  struct Placed {
    const char* geom;
    const char* body;  // nullptr: it moves with no loose body
    std::array<double, 3> pos;
    std::array<double, 4> quat;
  } cases[] = {
      {"block", "BLOCK", {0, 0, 0}, {turned[0], 0, 0, turned[3]}},
      {"handle", "BLOCK", {0, 0.06, 0}, {turned[0], 0, 0, turned[3]}},
      {"lid", "BLOCK", {0, 0, 0.06}, {turned[0], 0, 0, turned[3]}},
      {"pebble", "#3", {0, 0, 0}, {1, 0, 0, 0}},
      {"post", nullptr, {1, 1, 0.1}, {1, 0, 0, 0}},
      {"chassis", nullptr, {0, 0, 0}, {1, 0, 0, 0}},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.geom);
    const Json* geom = geom_named(scene, c.geom);
    ASSERT_TRUE(geom);
    if (c.body) {
      EXPECT_EQ((*geom)["body"], c.body);
      EXPECT_TRUE((*geom)["robot"].is_null());
    } else {
      EXPECT_TRUE((*geom)["body"].is_null()) << (*geom)["body"];
    }
    expect_near((*geom)["pos"], {c.pos[0], c.pos[1], c.pos[2]});
    expect_near((*geom)["quat"], {c.quat[0], c.quat[1], c.quat[2], c.quat[3]});
  }
}

TEST(ReplayScene, TurnedObstaclesKeepTheirTurn) {
  auto file = source_directory() / "worlds/bumper_escape.xml";
  auto scene = arena::replay::replay_scene(arena::world::load_world(file), file.string());
  const Json* pillar = geom_named(scene, "pillar_b");
  ASSERT_TRUE(pillar);
  // euler="0 0 30": a turn of 30 degrees about z.
  double half = 15 * M_PI / 180;
  expect_near((*pillar)["quat"], {std::cos(half), 0, 0, std::sin(half)});
  expect_near((*pillar)["size"], {0.1, 0.06, 0.05});
  const Json* chassis = geom_named(scene, "robot_chassis");
  ASSERT_TRUE(chassis);
  EXPECT_EQ((*chassis)["robot"], "robot");
  expect_near((*chassis)["pos"], {0, 0, 0});
}

// What the page shows of a device is what its kind writes (Device::present), from the device as
// loaded: the run's binding keys change it, and the scene's writer knows no kind by name.
TEST(ReplayScene, DevicesWriteWhatThePageShowsOfThem) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::array<double, 3> led_color;
    double pen_width;
  } cases[] = {
      {"as the world binds them", {}, {1, 0.5, 0}, 0.01},
      {"an LED colour set for the run", {"rover.lamp.color=0.2,0.4,0.6"}, {0.2, 0.4, 0.6}, 0.01},
      {"a pen width set for the run", {"rover.pen.width=0.02"}, {1, 0.5, 0}, 0.02},
      {"a pen width removed for the run: its default", {"rover.pen.width="}, {1, 0.5, 0}, 0.006},
  };
  auto file = source_directory() / "tests/worlds/replay_shapes.xml";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arena::world::WorldParameters parameters;
    for (const std::string& setting : c.settings) {
      arena::world::BindingOverride each;
      ASSERT_EQ(arena::world::parse_binding_override(setting, each), "");
      parameters.overrides.push_back(each);
    }
    auto scene =
        arena::replay::replay_scene(arena::world::load_world(file, parameters), file.string());
    const Json& rover = scene["robots"][0];
    const Json& lamp = rover["leds"]["lamp"];
    expect_near(lamp["color"], {c.led_color[0], c.led_color[1], c.led_color[2]});
    // The LED's own rule: full colour when on, a quarter of it when off, glowing when on.
    EXPECT_NEAR(lamp["on_brightness"].get<double>(), 1, 1e-6) << lamp;
    EXPECT_NEAR(lamp["off_brightness"].get<double>(), 0.25, 1e-6) << lamp;
    EXPECT_NEAR(lamp["on_glow"].get<double>(), 0.8, 1e-6) << lamp;
    EXPECT_DOUBLE_EQ(rover["pen"]["width"].get<double>(), c.pen_width);
    expect_near(rover["pen"]["pos"], {-0.02, 0, -0.03});
  }
}

// A device kind that the scene's writer has never heard of shows on the page all the same: its
// present hook writes into its robot's entry, with its site placed in the robot's frame.
TEST(ReplayScene, AKindUnknownToTheSceneShowsByItsOwnHook) {
  class Beacon : public arena::world::Device {
   public:
    Beacon(int site) : Device("beacon"), site_(site) {}
    void present(arena::world::PageScene& scene) const override {
      scene.robot()["beacon"] = {{"pos", scene.site_position(site_)}, {"blink", 3}};
    }

   private:
    int site_;
  };
  auto file = source_directory() / "tests/worlds/replay_shapes.xml";
  arena::world::WorldFile world = arena::world::load_world(file);
  int tip = mj_name2id(world.model.get(), mjOBJ_SITE, "tip");
  ASSERT_GE(tip, 0);
  world.robots[0].devices.push_back(std::make_unique<Beacon>(tip));
  auto scene = arena::replay::replay_scene(world, file.string());
  const Json& rover = scene["robots"][0];
  EXPECT_EQ(rover["beacon"]["blink"], 3);
  expect_near(rover["beacon"]["pos"], {-0.02, 0, -0.03});
}

TEST(ReplayCommand, WritesThePageOfARunWithItsRecordingAndScene) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto run = arena::testing::run_world(world("beacon_emitter.xml"), 1.0, false,
                                       "--replay '" + (folder / "run.html").string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  Json data = page_data(folder / "run.html");
  ASSERT_EQ(data["lines"].size(), run.records.size());
  for (std::size_t i = 0; i < run.records.size(); ++i)
    EXPECT_EQ(nlohmann::json::parse(data["lines"][i].dump()), run.records[i]) << "line " << i;
  EXPECT_EQ(data["world"], "beacon_emitter.xml");
  EXPECT_EQ(data["scene"]["model"], "beacon_emitter");
  EXPECT_TRUE(data["notes"].empty()) << data["notes"];

  // The same page from the recording afterwards.
  std::ofstream(folder / "run.jsonl") << run.recording;
  auto made =
      run_arena("replay '" + (folder / "run.jsonl").string() + "' '" + world("beacon_emitter.xml") +
                "' -o '" + (folder / "later.html").string() + "'");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  EXPECT_EQ(page_data(folder / "later.html")["lines"], data["lines"]);
}

// A thinned recording (--record-every) makes a page as any other: every line it kept, in order.
TEST(ReplayCommand, ReadsAThinnedRecording) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto run = arena::testing::run_world(world("swarm.xml"), 2.5, false, "--record-every 1");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  ASSERT_FALSE(run.records.empty());
  std::ofstream(folder / "run.jsonl") << run.recording;
  auto made = run_arena("replay '" + (folder / "run.jsonl").string() + "' '" + world("swarm.xml") +
                        "' -o '" + (folder / "thinned.html").string() + "'");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  Json data = page_data(folder / "thinned.html");
  ASSERT_EQ(data["lines"].size(), run.records.size());
  EXPECT_EQ(nlohmann::json::parse(data["lines"].back().dump()), run.records.back());
  EXPECT_TRUE(data["notes"].empty()) << data["notes"];
}

TEST(ReplayCommand, ThePageNamesLooseBodiesAsTheRecordingDoes) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto run = arena::testing::run_world(world("gripper_routine.xml"), 0.5, false,
                                       "--replay '" + (folder / "run.html").string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  Json scene = page_data(folder / "run.html")["scene"];
  ASSERT_EQ(scene["bodies"].size(), 1u) << scene["bodies"];
  const Json& block = scene["bodies"][0];
  ASSERT_FALSE(run.records.empty());
  for (const auto& line : run.records) {
    ASSERT_TRUE(line.contains("bodies")) << line;
    ASSERT_EQ(line["bodies"].size(), 1u) << line;
    EXPECT_TRUE(line["bodies"].contains(block["name"].get<std::string>())) << line;
  }
  // The block rests where the model starts it: the first recorded position is that start but for
  // the settling of its contact with the floor.
  const auto& first = run.records.front()["bodies"][block["name"].get<std::string>()];
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(first[i].get<double>(), block["start"][i].get<double>(), 1e-3) << first;
  std::size_t marked = 0;
  for (const Json& geom : scene["geoms"]) marked += geom["body"] == block["name"];
  EXPECT_GT(marked, 0u);
}

TEST(ReplayCommand, RecordsWhatEachRobotPrinted) {
  auto run = arena::testing::run_world(world("beacon_emitter.xml"), 1.0, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // Every console line of a robot with a body is in its recording, in order.
  for (const std::string robot : {"listener", "beacon"}) {
    std::vector<std::string> recorded;
    for (const auto& line : run.robot(robot))
      if (line.contains("console"))
        for (const auto& text : line["console"]) recorded.push_back(text.get<std::string>());
    std::string joined;
    for (const std::string& text : recorded) joined += text;
    std::string printed;
    for (const std::string& text : run.console_lines(robot)) printed += text + "\n";
    EXPECT_EQ(joined, printed) << robot;
  }
  EXPECT_FALSE(run.console_lines("listener").empty());
}

// A recording one byte over what a page shows (a sparse file: it costs no disk).
std::filesystem::path larger_than_a_page_shows() {
  auto file = write_temporary("large.jsonl", first_line + "\n");
  std::filesystem::resize_file(file, arena::replay::largest_replayed_recording + 1);
  return file;
}

TEST(ReplayCommand, RefusesWhatIsNoRecordingOfTheWorld) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto page = (folder / "page.html").string();
  struct Refusal {
    const char* what;
    std::string arguments;
    std::string said;
  } refusals[] = {
      {"a world file given as the recording",
       "replay '" + world("bumper_escape.xml") + "' -o '" + page + "'", "not a recording of a run"},
      {"a recording of robots the world lacks",
       "replay '" + write_temporary("r.jsonl", first_line + "\n").string() + "' '" +
           world("bumper_escape.xml") + "' -o '" + page + "'",
       "robot 'r' is recorded but the world"},
      {"a missing recording", "replay '" + (folder / "none.jsonl").string() + "' -o '" + page + "'",
       "cannot read the recording"},
      {"a device that never ends", "replay /dev/zero -o '" + page + "'",
       "cannot read the recording /dev/zero: it is not a regular file"},
      {"a recording larger than a page shows",
       "replay '" + larger_than_a_page_shows().string() + "' -o '" + page + "'",
       "larger than 64 MB, the most that a replay page shows"},
      {"a page that cannot be written",
       "replay '" + write_temporary("r.jsonl", first_line + "\n").string() + "' -o '" +
           (folder / "no/such/folder/page.html").string() + "'",
       "cannot write the replay page"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    auto result = run_arena(refusal.arguments);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.errors.find(refusal.said), std::string::npos) << result.errors;
    // One clear line.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
  }
  EXPECT_FALSE(std::filesystem::exists(page));
}

// A page is made of any world that a run could load, and of one whose physics would be too large to
// run: the page shows the model, and makes no physics data. The recording is one of the robot that
// every world below has ("callback").
struct SceneWorld {
  const char* name;
  std::string head;
  std::string bodies;
  friend void PrintTo(const SceneWorld& c, std::ostream* out) { *out << c.name; }
};

class ReplayedWorlds : public ::testing::TestWithParam<SceneWorld> {};

TEST_P(ReplayedWorlds, GiveThePageTheirScene) {
  const SceneWorld& c = GetParam();
  auto run = arena::testing::run_world(arena::testing::callback_world("", "0 0 0.05", ""), 0.2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  std::ofstream(folder / "run.jsonl") << run.recording;
  auto world = arena::testing::callback_world(c.head, "0 0 0.05", c.bodies);
  auto made = run_arena("replay '" + (folder / "run.jsonl").string() + "' '" + world.string() +
                        "' -o '" + (folder / "page.html").string() + "'");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  Json data = page_data(folder / "page.html");
  EXPECT_EQ(data["lines"].size(), run.records.size());
  ASSERT_EQ(data["scene"]["robots"].size(), 1u);
  EXPECT_EQ(data["scene"]["robots"][0]["name"], "callback");
}

// A thousand free balls: more rows by degrees of freedom than MuJoCo can count in one world's data.
std::string thousand_balls() {
  std::string bodies;
  for (int i = 0; i < 1000; ++i)
    bodies += "<body pos=\"" + std::to_string(0.1 * (i % 20) - 1) + " " +
              std::to_string(0.1 * (i / 20) - 1) +
              " 0.02\"><freejoint/><geom type=\"sphere\" size=\"0.02\" mass=\"0.01\"/></body>\n";
  return bodies;
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, ReplayedWorlds,
    ::testing::Values(SceneWorld{"long_comment", "<!-- " + std::string(50000, 'x') + " -->", ""},
                      SceneWorld{"physics_beyond_what_mujoco_holds", "", thousand_balls()}),
    [](const auto& info) { return std::string(info.param.name); });

// A page named like one of its inputs, by any path to the same file, would destroy it.
TEST(ReplayCommand, NeverWritesThePageOverItsInputs) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto recording = folder / "r.jsonl";
  auto world_copy = folder / "world.xml";
  std::filesystem::copy_file(world("bumper_escape.xml"), world_copy);
  struct Case {
    const char* what;
    std::filesystem::path page;  // made to name an input by the case's link
    std::string said;
  } cases[] = {
      {"the recording's own name", recording, "is the recording it is made from"},
      {"another spelling of it", folder / "." / "r.jsonl", "is the recording it is made from"},
      {"a hard link to it", folder / "hard.jsonl", "is the recording it is made from"},
      {"a symbolic link to it", folder / "soft.jsonl", "is the recording it is made from"},
      {"the world", world_copy, "is the world it is made from"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = arena::testing::run_world(world("bumper_escape.xml"), 0.1);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    std::ofstream(recording, std::ios::binary) << run.recording;
    std::error_code ignored;
    std::filesystem::remove(folder / "hard.jsonl", ignored);
    std::filesystem::remove(folder / "soft.jsonl", ignored);
    std::filesystem::create_hard_link(recording, folder / "hard.jsonl");
    std::filesystem::create_symlink(recording, folder / "soft.jsonl");
    std::string world_text = arena::testing::read_file(world_copy);

    auto result = run_arena("replay '" + recording.string() + "' '" + world_copy.string() +
                            "' -o '" + c.page.string() + "'");
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.errors.find(c.said), std::string::npos) << result.errors;
    EXPECT_EQ(arena::testing::read_file(recording), run.recording);
    EXPECT_EQ(arena::testing::read_file(world_copy), world_text);
  }
}

// A robot whose name is no UTF-8 is recorded with U+FFFD in its name; the page of that run
// matches it to the world's robot all the same.
TEST(ReplayCommand, MakesThePageOfARobotWhoseNameIsNotUtf8) {
  auto world_file = write_temporary(
      "latin1.xml",
      "<mujoco><worldbody><geom type=\"plane\" size=\"1 1 0.1\"/>"
      "<body name=\"BOT\" pos=\"0 0 0.03\"><freejoint/>"
      "<geom type=\"box\" size=\"0.03 0.03 0.03\" mass=\"0.1\"/></body></worldbody>"
      "<custom><text name=\"robot:b\xe9t\" data=\"program=proximity_stop body=BOT\"/></custom>"
      "</mujoco>\n");
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto run = arena::testing::run_world(world_file, 0.2, false,
                                       "--replay '" + (folder / "page.html").string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  Json data = page_data(folder / "page.html");
  ASSERT_FALSE(data["lines"].empty());
  EXPECT_EQ(data["lines"][0]["robot"], "b\xef\xbf\xbdt");
  EXPECT_EQ(data["scene"]["robots"][0]["name"], "b\xef\xbf\xbdt");
}

// The page of a run shows what the run had: its --set binding keys, the LEDs' colours by the
// run's rule (the geom's own colour or the binding's, dimmed when off), and whether the robot
// has wheels.
TEST(ReplayCommand, ThePageOfARunShowsItsDevicesAsTheRunHadThem) {
  struct Case {
    const char* what;
    std::string world;
    std::string settings;
    std::string robot;
    std::string led;           // empty: none checked
    std::vector<float> color;  // the LED's colour when on
    bool wheels;
  } cases[] = {
      {"the world's LED colour",
       "led_state_avoider.xml",
       "",
       "robot",
       "left_led",
       {1, 0.15f, 0.1f},
       true},
      {"an LED colour set for the run",
       "led_state_avoider.xml",
       "--set robot.left_led.color=0.2,0.4,0.6",
       "robot",
       "left_led",
       {0.2f, 0.4f, 0.6f},
       true},
      {"a robot without wheels", "../tests/worlds/replay_shapes.xml", "", "rover", "", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto folder = arena::testing::fresh_directory("arena-replay-test");
    auto run = arena::testing::run_world(
        world(c.world), 0.1, false,
        c.settings + " --replay '" + (folder / "page.html").string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    Json robot, data = page_data(folder / "page.html");
    for (const Json& entry : data["scene"]["robots"])
      if (entry["name"] == c.robot) robot = entry;
    ASSERT_TRUE(robot.is_object());
    EXPECT_EQ(robot["wheels"], c.wheels);
    if (c.led.empty()) continue;
    const Json& led = robot["leds"][c.led];
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(led["color"][i].get<double>(), c.color[i], 1e-6) << led;
    EXPECT_NEAR(led["off_brightness"].get<double>(), 0.25, 1e-6) << led;
  }
}

// A page made later from a run's recording and world shows the world as the run had it when it is
// given the run's --set, and the world file as it is without; a --set that is not one is refused
// as `arena run` refuses it.
TEST(ReplayCommand, APageMadeLaterTakesTheRunsSettings) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  const std::string setting = "--set robot.left_led.color=0.2,0.4,0.6";
  auto run = arena::testing::run_world(world("led_state_avoider.xml"), 0.1, false, setting);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::ofstream(folder / "run.jsonl") << run.recording;
  struct Case {
    const char* what;
    std::string settings;
    std::vector<double> color;  // the LED's colour when on
  } cases[] = {
      {"the run's setting", setting, {0.2, 0.4, 0.6}},
      {"no setting", "", {1, 0.15, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto made = run_arena("replay '" + (folder / "run.jsonl").string() + "' '" +
                          world("led_state_avoider.xml") + "' " + c.settings + " -o '" +
                          (folder / "later.html").string() + "'");
    ASSERT_EQ(made.exit_code, 0) << made.errors;
    Json robot, data = page_data(folder / "later.html");
    for (const Json& entry : data["scene"]["robots"])
      if (entry["name"] == "robot") robot = entry;
    const Json& led = robot["leds"]["left_led"];
    ASSERT_TRUE(led.is_object()) << robot;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(led["color"][i].get<double>(), c.color[i], 1e-6) << led;
  }

  for (const std::string bad : {"--set robot.left_led.color", "--set 'robot=1'"}) {
    SCOPED_TRACE(bad);
    auto refused = run_arena("replay '" + (folder / "run.jsonl").string() + "' '" +
                             world("led_state_avoider.xml") + "' " + bad + " -o '" +
                             (folder / "refused.html").string() + "'");
    auto by_run = run_arena("run '" + world("led_state_avoider.xml") + "' --duration 0.1 " + bad);
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(by_run.exit_code, 2);
    EXPECT_NE(refused.errors.find("arena: --set: "), std::string::npos) << refused.errors;
    EXPECT_EQ(refused.errors, by_run.errors);
    EXPECT_FALSE(std::filesystem::exists(folder / "refused.html"));
  }
}

TEST(ReplayCommand, APageWithoutItsWorldSaysSo) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  auto made = run_arena("replay '" + write_temporary("r.jsonl", first_line + "\n").string() +
                        "' -o '" + (folder / "page.html").string() + "'");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  Json data = page_data(folder / "page.html");
  EXPECT_TRUE(data["scene"].is_null());
  ASSERT_EQ(data["notes"].size(), 1u);
  EXPECT_NE(data["notes"][0].get<std::string>().find("No world"), std::string::npos);
}

TEST(ReplayCommand, TextThatWouldEndTheDataScriptIsEscaped) {
  auto folder = arena::testing::fresh_directory("arena-replay-test");
  std::string line = first_line;
  line.insert(line.size() - 1, R"(,"console":["</script><b>bold</b>"])");
  auto made = run_arena("replay '" + write_temporary("r.jsonl", line + "\n").string() + "' -o '" +
                        (folder / "page.html").string() + "'");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  EXPECT_EQ(page_data(folder / "page.html")["lines"][0]["console"][0], "</script><b>bold</b>");
}

}  // namespace
