// The recording carries what each robot's sensors read, named by device, in the units the
// controller gets: each kind's reading in a still world of known distances (an enabled sensor and
// one never enabled alike), the scout's sixteen distance sensors as its controller read them, a
// laser's whole scans as its controller got them, and its nearest range and bearing when the run
// asks for those only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "support/case_names.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_json_lines;
using arena::testing::run_world;
using arena::testing::source_directory;
using nlohmann::json;

struct KindCase {
  const char* name;
  const char* field;   // the recording's field of the kind
  const char* device;  // the device's name in the still world
  json expected;       // its reading there
  friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

class RecordedReading : public ::testing::TestWithParam<KindCase> {};

// The still world's robot does not move: every line holds the same reading of each device, the
// one tests/worlds/sensor_readings.xml works out, whether or not its controller enabled it.
TEST_P(RecordedReading, EveryLineHoldsTheDevicesReadingInTheControllersUnits) {
  const KindCase& c = GetParam();
  auto run = run_world(source_directory() / "tests/worlds/sensor_readings.xml", 0.5);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot("still");
  ASSERT_GE(lines.size(), 7u);
  for (const json& line : lines) {
    ASSERT_TRUE(line.contains(c.field)) << line;
    ASSERT_TRUE(line[c.field].contains(c.device)) << line;
    EXPECT_EQ(line[c.field][c.device], c.expected) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordedReading,
    ::testing::Values(
        // 1000 (1 - 0.46 m)
        KindCase{"enabled_distance_sensor", "distance_sensors", "distance", 540},
        // 1000 (1 - 0.76 m), never enabled by its controller
        KindCase{"distance_sensor_never_enabled", "distance_sensors", "unread", 240},
        // 1000 (1 - 0.46098 m)
        KindCase{"light_sensor", "light_sensors", "light", 539},
        // the site's position, 32-bit floats written shortest
        KindCase{"gps", "gps", "gps", json::array({0.01, 0.02, 0.13})}),
    arena::testing::case_name);

// The scout's sixteen sensors are noise-free: what the recording shows at each step is what
// distance_sensor_get_value returned to its controller at that step.
TEST(RecordedDistanceSensors, TheScoutsSixteenReadingsAreWhatItsControllerRead) {
  auto traces = fresh_directory("arena-sensor-recording-test");
  auto run = run_world(source_directory() / "worlds/braitenberg_scout.xml", 3, false,
                       "--trace '" + traces.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto trace = read_json_lines(traces / "scout2.jsonl");
  std::filesystem::remove_all(traces);

  std::map<int, std::string> device_of_tag;
  std::map<int, std::map<std::string, int>> read_at_step;  // step -> device -> reading
  for (const json& call : trace) {
    // The trace's end record has no call.
    const std::string name = call.value("call", "");
    if (name == "robot_get_device") device_of_tag[call["ret"]] = call["args"][0];
    if (name == "distance_sensor_get_value")
      read_at_step[call["step"]][device_of_tag.at(call["args"][0])] = call["ret"];
  }
  auto lines = run.robot("scout2");
  ASSERT_GT(lines.size(), 40u);
  int compared = 0;
  for (const json& line : lines) {
    ASSERT_TRUE(line.contains("distance_sensors")) << line;
    const json& readings = line["distance_sensors"];
    ASSERT_EQ(readings.size(), 16u) << line;
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(readings.contains("ds" + std::to_string(i))) << line;
    auto read = read_at_step.find(line["step"]);
    ASSERT_NE(read, read_at_step.end()) << "no reads at step " << line["step"];
    for (const auto& [device, reading] : read->second) {
      EXPECT_EQ(readings[device], reading) << device << " at step " << line["step"];
      ++compared;
    }
  }
  EXPECT_EQ(compared, 16 * static_cast<int>(lines.size()));
  // The world is no empty room: the readings are not all the far value.
  bool saw_something = false;
  for (const json& line : lines)
    for (const auto& [device, reading] : line["distance_sensors"].items())
      saw_something = saw_something || reading != 0;
  EXPECT_TRUE(saw_something);
}

// The laser room's probe enables its laser at 64 ms, its robot's own step: each new scan is on
// its step's line whole, range for range what laser_get_ranges gave the controller at that step.
struct LaserRoomRun {
  arena::testing::WorldRun run;
  std::map<int, json> ranges_at_step;  // the controller's ranges, by step
  std::vector<json> lines;             // the robot's lines; none when the run failed
};

LaserRoomRun run_laser_room(const std::string& arguments) {
  auto traces = fresh_directory("arena-sensor-recording-test");
  LaserRoomRun result;
  result.run = run_world(source_directory() / "tests/worlds/laser_room.xml", 0.5, false,
                         "--trace '" + traces.string() + "' " + arguments);
  if (result.run.exit_code == 0) result.lines = result.run.robot("laser");
  if (result.run.exit_code == 0)
    for (const json& call : read_json_lines(traces / "laser.jsonl"))
      // The trace's end record has no call; read each record as it is, never past its fields.
      if (call.value("call", "") == "laser_get_ranges" && call.contains("args") &&
          call["args"].size() == 1 && call["args"][0] == 1)
        result.ranges_at_step[call["step"]] = call["ranges"];
  std::filesystem::remove_all(traces);
  return result;
}

TEST(RecordedLaser, EachNewScanIsRecordedWholeAsTheControllerGotIt) {
  LaserRoomRun laser = run_laser_room("");
  ASSERT_GE(laser.lines.size(), 7u) << laser.run.errors;
  for (const json& line : laser.lines) {
    ASSERT_TRUE(line.contains("laser_scans")) << line;
    const json& scan = line["laser_scans"]["laser"];
    ASSERT_EQ(scan.size(), 36u) << line;
    EXPECT_EQ(scan, laser.ranges_at_step.at(line["step"])) << "step " << line["step"];
    EXPECT_EQ(line["laser_nearest"]["laser"], *std::min_element(scan.begin(), scan.end()));
    EXPECT_FALSE(line.contains("laser_nearest_bearings")) << line;
  }
}

// Asked for nearest ranges only, the recording keeps no scan but the bearing of the nearest ray:
// the angle of the first ray whose range is the scan's least, as the laser lays its rays out.
TEST(RecordedLaser, NearestOnlyGivesTheNearestRangeAndItsBearing) {
  LaserRoomRun laser = run_laser_room("--record-lasers nearest");
  ASSERT_GE(laser.lines.size(), 7u) << laser.run.errors;
  for (const json& line : laser.lines) {
    EXPECT_FALSE(line.contains("laser_scans")) << line;
    const json& ranges = laser.ranges_at_step.at(line["step"]);
    auto nearest = std::min_element(ranges.begin(), ranges.end());
    EXPECT_EQ(line["laser_nearest"]["laser"], *nearest);
    int ray = static_cast<int>(nearest - ranges.begin());
    double angle = -std::numbers::pi + 2 * std::numbers::pi * ray / 36;  // a full circle of 36
    ASSERT_TRUE(line.contains("laser_nearest_bearings")) << line;
    EXPECT_FLOAT_EQ(line["laser_nearest_bearings"]["laser"].get<float>(),
                    static_cast<float>(angle));
  }
}

TEST(RecordedLaser, AnyOtherChoiceIsRefused) {
  auto run = run_world(source_directory() / "tests/worlds/laser_room.xml", 0.1, false,
                       "--record-lasers all");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("--record-lasers"), std::string::npos) << run.errors;
}

}  // namespace
