// The laser scanner: its ranges against the known walls of a room (tests/worlds/laser_room.xml),
// its limits, field of view and noise, a program's calls served by `arena script` (a world's trace
// of a laser replays call for call in world_trace_replay_test), and the laser wall follower
// (worlds/laser_wall_follower.xml) keeping its distance all the way round its room.

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>

#include "arena/script/trace_to_scenario.h"
#include "support/robot_grid.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_json_lines;
using arena::testing::run_script;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::write_temporary;
using nlohmann::json;
constexpr double pi = std::numbers::pi;

// The distance from (x, y) along the angle to the first of the room's inner faces (x = +-1,
// y = +-0.5).
double distance_to_room_walls(double x, double y, double angle) {
  double dx = std::cos(angle), dy = std::sin(angle);
  double nearest = std::numeric_limits<double>::infinity();
  if (dx > 1e-12) nearest = std::min(nearest, (1 - x) / dx);
  if (dx < -1e-12) nearest = std::min(nearest, (-1 - x) / dx);
  if (dy > 1e-12) nearest = std::min(nearest, (0.5 - y) / dy);
  if (dy < -1e-12) nearest = std::min(nearest, (-0.5 - y) / dy);
  return nearest;
}

// A number as a binding's key holds it, every digit kept.
std::string decimal(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  return text.str();
}

struct LaserRun {
  int exit_code = -1;
  std::string errors;
  std::vector<json> trace;  // the probe's calls
  // The ranges that laser_get_ranges gave for "laser", one list per call, in order.
  std::vector<std::vector<double>> scans() const {
    std::vector<std::vector<double>> scans;
    for (const json& record : trace)
      if (record.value("call", "") == "laser_get_ranges" && record["args"][0] != 0)
        scans.push_back(record["ranges"].get<std::vector<double>>());
    return scans;
  }
  // What laser_get_ray_angle gave for "laser", by the ray's index (the probe asks for the indices
  // just outside the fan, -1 and the count, too).
  std::map<int, double> ray_angles() const {
    std::map<int, double> angles;
    for (const json& record : trace)
      if (record.value("call", "") == "laser_get_ray_angle" && record["args"][0] != 0)
        angles[record["args"][1].get<int>()] = record["ret"].get<double>();
    return angles;
  }
};

// Runs the laser room with the robot at x, y turned yaw degrees and the laser's keys, for
// duration seconds.
LaserRun run_laser_room(double x, double y, double yaw, const std::string& keys,
                        double duration = 0.2, const std::string& robot = "laser") {
  auto world = world_variant(
      source_directory() / "tests/worlds/laser_room.xml", "laser_room.xml",
      {{R"(pos="0.2 0.1 0.1" euler="0 0 30")",
        "pos=\"" + decimal(x) + " " + decimal(y) + " 0.1\" euler=\"0 0 " + decimal(yaw) + "\""},
       {"rays=36 min_range=0.05 max_range=5", keys},
       {"robot:laser\"", "robot:" + robot + "\""},
       {"device:laser:laser", "device:" + robot + ":laser"}});
  auto traces = fresh_directory("arena-laser-test");
  auto run = run_world(world, duration, false, "--trace '" + traces.string() + "'");
  LaserRun result;
  result.exit_code = run.exit_code;
  result.errors = run.errors;
  if (run.exit_code == 0) result.trace = read_json_lines(traces / (robot + ".jsonl"));
  std::filesystem::remove_all(traces);
  return result;
}

struct WallCase {
  const char* name;
  double x, y, yaw;  // the robot's pose: metres, degrees
  int rays;
  double field_of_view, min_range, max_range;
  double first_angle, last_angle;  // where rays 0 and rays - 1 point, radians from ahead
  friend void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }
};

class LaserAgainstWalls : public ::testing::TestWithParam<WallCase> {};

// Without noise every ray reads the geometric distance to the wall it points at, along the angle
// laser_get_ray_angle gives for it, held within the laser's limits; its own box, around it, is
// never seen. The end rays point where the fan's rule puts them: a full circle's last ray one
// step short of its first.
TEST_P(LaserAgainstWalls, EachRayReadsTheDistanceToTheWallItPointsAt) {
  const WallCase& c = GetParam();
  std::string keys = "rays=" + std::to_string(c.rays) +
                     " field_of_view=" + decimal(c.field_of_view) +
                     " min_range=" + decimal(c.min_range) + " max_range=" + decimal(c.max_range);
  LaserRun run = run_laser_room(c.x, c.y, c.yaw, keys);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto scans = run.scans();
  ASSERT_EQ(scans.size(), 4u);  // before the first step, then at steps 1, 2, 3
  // Before the first scan every ray reads the maximum range.
  EXPECT_EQ(scans[0], std::vector<double>(c.rays, c.max_range));
  std::map<int, double> angles = run.ray_angles();
  ASSERT_EQ(angles.size(), static_cast<std::size_t>(c.rays) + 2);
  EXPECT_EQ(angles[-1], 0);
  EXPECT_EQ(angles[c.rays], 0);
  EXPECT_NEAR(angles[0], c.first_angle, 1e-6);
  EXPECT_NEAR(angles[c.rays - 1], c.last_angle, 1e-6);
  int clamped = 0;
  for (std::size_t k = 1; k < scans.size(); ++k) {
    ASSERT_EQ(scans[k].size(), static_cast<std::size_t>(c.rays));
    for (int i = 0; i < c.rays; ++i) {
      double angle = c.yaw * pi / 180 + angles[i];
      double distance = distance_to_room_walls(c.x, c.y, angle);
      double expected = std::clamp(distance, c.min_range, c.max_range);
      clamped += expected != distance;
      EXPECT_NEAR(scans[k][i], expected, 2e-6 * std::max(1.0, expected))
          << "ray " << i << " at " << angle * 180 / pi << " degrees, scan " << k;
    }
  }
  if (c.min_range > 0.3 || c.max_range < 1) {
    EXPECT_GT(clamped, 0) << "no ray met a limit";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaserAgainstWalls,
    ::testing::Values(
        // A full circle of 36 rays from an off-centre, turned pose; 2 pi in six decimals, or
        // within 0.01 % of it, is the full circle too.
        WallCase{"full_circle", 0.2, 0.1, 30, 36, 2 * pi, 0.05, 5, -pi, pi - 2 * pi / 36},
        WallCase{"full_circle_in_digits", -0.5, -0.2, 100, 36, 6.283185, 0.05, 5, -pi,
                 pi - 2 * pi / 36},
        WallCase{"full_circle_within_its_margin", 0.1, -0.1, -20, 36, 6.283, 0.05, 5, -pi,
                 pi - 2 * pi / 36},
        // Short of the margin, a fan: its two end rays point half the field either side.
        WallCase{"fan_short_of_a_circle", 0.1, 0.1, 15, 5, 6.2, 0.05, 5, -3.1, 3.1},
        // A quarter fan: its two edge rays point exactly 45 degrees either side of ahead.
        WallCase{"fov_edges", -0.3, 0.2, -60, 7, pi / 2, 0.05, 5, -pi / 4, pi / 4},
        WallCase{"two_rays", 0.3, -0.2, 70, 2, 2.5, 0.05, 5, -1.25, 1.25},
        // Walls beyond 0.7 m read 0.7.
        WallCase{"max_range", 0.1, 0, 10, 24, 2 * pi, 0.05, 0.7, -pi, pi - 2 * pi / 24},
        // Walls nearer than 0.45 m read 0.45.
        WallCase{"min_range", 0.7, 0.25, 0, 24, 2 * pi, 0.45, 5, -pi, pi - 2 * pi / 24},
        // One ray, straight ahead, whatever the field.
        WallCase{"single_ray", 0, 0, 45, 1, 1, 0.05, 5, 0, 0},
        WallCase{"single_ray_of_a_circle", 0.2, 0.2, -45, 1, 2 * pi, 0.05, 5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Laser, NoiseIsGaussianWithTheDeviationItsBindingGives) {
  LaserRun run = run_laser_room(0, 0, 0, "rays=360 noise=0.01", 0.64);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto scans = run.scans();
  std::map<int, double> angles = run.ray_angles();
  ASSERT_GE(scans.size(), 10u);
  double sum = 0, squares = 0;
  int count = 0;
  for (std::size_t k = 1; k < scans.size(); ++k) {
    for (int i = 0; i < 360; ++i) {
      double error = scans[k][i] - distance_to_room_walls(0, 0, angles[i]);
      sum += error;
      squares += error * error;
      ++count;
    }
  }
  double mean = sum / count;
  double deviation = std::sqrt(squares / count - mean * mean);
  // Over 3600 draws: the mean within 3.5 standard errors of 0, the deviation within 5 %.
  EXPECT_NEAR(mean, 0, 3.5 * 0.01 / std::sqrt(count));
  EXPECT_NEAR(deviation, 0.01, 0.0005);
  // Successive scans of a still robot differ: each has noise of its own.
  EXPECT_NE(scans[1], scans[2]);
}

// The probe reads "no_laser" too, which the robot lacks: tag 0 gives nothing, harmlessly. A
// laser never enabled keeps reading its maximum range, its shape known all along.
TEST(Laser, TagZeroReadsNothingAndADisabledLaserReadsItsMaximumRange) {
  LaserRun run = run_laser_room(0, 0, 0, "rays=12 max_range=3", 0.2, "laser_off");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  int tag_zero_calls = 0, laser_calls = 0;
  for (const json& record : run.trace) {
    std::string call = record.value("call", "");
    if (call.rfind("laser_get_", 0) != 0) continue;
    bool tag_zero = record["args"][0] == 0;
    (tag_zero ? tag_zero_calls : laser_calls) += 1;
    if (call == "laser_get_ranges") {
      EXPECT_EQ(record["ranges"], tag_zero ? json::array() : json(std::vector<double>(12, 3.0)));
    } else if (tag_zero) {
      EXPECT_EQ(record["ret"], 0) << record;
    }
    if (call == "laser_get_ray_count" && !tag_zero) {
      EXPECT_EQ(record["ret"], 12);
    }
    if (call == "laser_get_max_range" && !tag_zero) {
      EXPECT_EQ(record["ret"], 3.0);
    }
  }
  // Five calls at each of its reads (three of tag 0, four of the laser), then the count again and
  // the angles of rays -1 to 12 of the laser, and one angle of tag 0.
  EXPECT_EQ(tag_zero_calls, 3 * 5 + 1);
  EXPECT_EQ(laser_calls, 4 * 5 + 1 + 14);
}

struct BadLaser {
  const char* name;
  std::string keys;
  std::string problem;
  friend void PrintTo(const BadLaser& c, std::ostream* out) { *out << c.name; }
};

class LaserBinding : public ::testing::TestWithParam<BadLaser> {};

TEST_P(LaserBinding, IsRefusedNamingTheBindingAndTheProblem) {
  LaserRun run = run_laser_room(0, 0, 0, GetParam().keys);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("device:laser:laser"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(GetParam().problem), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaserBinding,
    ::testing::Values(BadLaser{"no_rays", "rays=0",
                               "key 'rays': 0; expected a whole number from 1 to 4096"},
                      BadLaser{"too_many_rays", "rays=4097",
                               "key 'rays': 4097; expected a whole number from 1 to 4096"},
                      BadLaser{"wide_field", "field_of_view=7",
                               "key 'field_of_view': 7 radians; expected more than 0 up to 2 pi"},
                      BadLaser{"ranges_crossed", "min_range=2 max_range=1",
                               "min_range 2 m is not below max_range 1 m"},
                      BadLaser{"unknown_key", "range=3", "range"},
                      // What the program reads as a 32-bit float must be one.
                      BadLaser{"range_of_1e300", "max_range=1e300",
                               "key 'max_range': '1e300' is beyond the largest 32-bit float "
                               "(3.4028235e+38)"},
                      BadLaser{"range_just_beyond_a_float", "max_range=3.4028236e38",
                               "key 'max_range': '3.4028236e38' is beyond the largest 32-bit "
                               "float"},
                      BadLaser{"minimum_beyond_a_float", "min_range=1e39 max_range=1e40",
                               "key 'min_range': '1e39' is beyond the largest 32-bit float"},
                      BadLaser{"ranges_one_as_floats", "min_range=1.00000001 max_range=1.00000002",
                               "min_range 1.00000001 m is not below max_range 1.00000002 m as "
                               "32-bit floats"},
                      BadLaser{"range_that_is_zero_as_a_float", "min_range=0 max_range=1e-46",
                               "min_range 0 m is not below max_range 1e-46 m as 32-bit floats"},
                      BadLaser{"noise_of_1e300", "max_range=5 noise=1e300",
                               "key 'noise': '1e300' is more than 1e+37"}),
    [](const auto& info) { return std::string(info.param.name); });

// A scenario serves a laser as the world does: the ranges of each step (the last holding on),
// their count, and the laser's shape, which holds for the whole run (a list of one value for
// every step is that value).
TEST(LaserScenario, ServesTheRangesOfEachStepAndTheShape) {
  json scenario = {{"program", "world_probe"},
                   {"robot_name", "laser"},
                   {"steps", 3},
                   {"devices", {"laser"}},
                   {"ranges", {{"laser", {{1, 2, 3}, {0.5, 0.25, 4}}}}},
                   {"fields_of_view", {{"laser", 1.5}}},
                   {"min_ranges", {{"laser", 0.1}}},
                   {"max_ranges", {{"laser", {4, 4}}}}};
  auto run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto ranges = run.calls("laser_get_ranges");
  std::vector<json> laser;
  for (const json& record : ranges)
    if (record["args"][0] != 0) laser.push_back(record["ranges"]);
  ASSERT_EQ(laser.size(), 4u);
  EXPECT_EQ(laser[0], json({1, 2, 3}));
  EXPECT_EQ(laser[1], json({0.5, 0.25, 4}));
  EXPECT_EQ(laser[3], json({0.5, 0.25, 4}));
  for (const json& record : run.calls("laser_get_ray_count"))
    EXPECT_EQ(record["ret"], record["args"][0] == 0 ? 0 : 3);
  auto max_ranges = run.calls("laser_get_max_range");
  EXPECT_EQ(max_ranges[0]["ret"], 4.0);
  EXPECT_EQ(max_ranges[1]["ret"], 4.0);
  EXPECT_EQ(run.calls("laser_get_field_of_view")[0]["ret"], 1.5);
  // The library works the rays' angles out from the shape, as the world casts them: three rays
  // over 1.5 radians, and 0 outside the rays and for tag 0.
  std::vector<std::pair<json, json>> angles;
  for (const json& record : run.calls("laser_get_ray_angle"))
    angles.emplace_back(record["args"], record["ret"]);
  EXPECT_EQ(
      angles,
      (std::vector<std::pair<json, json>>{
          {{1, -1}, 0}, {{1, 0}, -0.75}, {{1, 1}, 0}, {{1, 2}, 0.75}, {{1, 3}, 0}, {{0, 0}, 0}}));
  // Tag 0 reads nothing in a scenario too.
  EXPECT_EQ(ranges[2]["args"][0], 0);
  EXPECT_EQ(ranges[2]["ranges"], json::array());
}

// A laser's shape is told once, in the greeting: a scenario whose scans change their count, or
// whose field of view or range limits change from step to step, is refused naming the field.
struct ChangingShape {
  const char* name;
  json fields;
  std::string problem;
  friend void PrintTo(const ChangingShape& c, std::ostream* out) { *out << c.name; }
};

class LaserScenarioShape : public ::testing::TestWithParam<ChangingShape> {};

TEST_P(LaserScenarioShape, ThatChangesDuringTheRunIsRefused) {
  json scenario = {{"program", "world_probe"}, {"steps", 2}, {"devices", {"laser"}}};
  scenario.update(GetParam().fields);
  auto run = run_script(scenario);
  EXPECT_EQ(run.exit_code, 2) << run.console;
  EXPECT_NE(run.console.find(GetParam().problem), std::string::npos) << run.console;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaserScenarioShape,
    ::testing::Values(
        ChangingShape{"ray_count",
                      {{"ranges", {{"laser", {{1, 2, 3}, {1, 2}}}}}},
                      "field 'ranges.laser[1]': expected 3 ranges, as many as the first scan"},
        ChangingShape{"field_of_view",
                      {{"fields_of_view", {{"laser", {1.5, 3}}}}},
                      "field 'fields_of_view.laser': expected one value for every step"},
        ChangingShape{"min_range",
                      {{"min_ranges", {{"laser", {0.1, 0.1, 0.2}}}}},
                      "field 'min_ranges.laser': expected one value for every step"},
        ChangingShape{"max_range",
                      {{"max_ranges", {{"laser", {4, 8}}}}},
                      "field 'max_ranges.laser': expected one value for every step"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaserScenario, RangesThatAreNotListsOfNumbersAreRefused) {
  for (const json& ranges :
       {json{{"laser", 3}}, json{{"laser", {1, "far"}}}, json{{"laser", {{1, 2}, 5}}}}) {
    json scenario = {{"program", "world_probe"}, {"steps", 1}, {"ranges", ranges}};
    auto run = run_script(scenario);
    EXPECT_EQ(run.exit_code, 2) << ranges;
    EXPECT_NE(run.console.find("ranges.laser"), std::string::npos) << run.console;
  }
}

// What a trace shows of a laser becomes the scenario's fields: each step's ranges as read (the
// steps before the first read take the first), the shape as read; a program that read only the
// ray count gets ranges of that count.
TEST(LaserScenario, ATraceGivesTheRangesAndShapeItShows) {
  auto convert = [](const std::string& calls) {
    std::istringstream trace(R"({"step":0,"call":"robot_get_device","args":["laser"],"ret":1})"
                             "\n" +
                             calls +
                             R"({"end":"ended","steps":3,"program":"world_probe","robot":"laser"})"
                             "\n");
    return arena::script::scenario_from_trace(trace, "laser.jsonl", nullptr);
  };
  auto read = convert(R"({"step":1,"call":"laser_get_ranges","args":[1],"ranges":[1.5,2.0]})"
                      "\n"
                      R"({"step":1,"call":"laser_get_field_of_view","args":[1],"ret":3.0})"
                      "\n"
                      R"({"step":3,"call":"laser_get_ranges","args":[1],"ranges":[0.25,2.0]})"
                      "\n"
                      R"({"step":3,"call":"laser_get_ranges","args":[0],"ranges":[]})"
                      "\n");
  EXPECT_EQ(read["ranges"], json::parse(R"({"laser":[[1.5,2.0],[1.5,2.0],[1.5,2.0],[0.25,2.0]]})"));
  EXPECT_EQ(read["fields_of_view"], json::parse(R"({"laser":[3.0,3.0]})"));
  auto counted = convert(R"({"step":2,"call":"laser_get_ray_count","args":[1],"ret":4})"
                         "\n");
  EXPECT_EQ(counted["ranges"], json::parse(R"({"laser":[0.0,0.0,0.0,0.0]})"));
}

// A trace's ray angles follow from the laser's shape: trace-to-scenario gives the scenario a field
// of view that makes them again when the program read none (its replay reads the same angles),
// and refuses a trace whose angles no field of view, or not the one it read, gives.
struct AngleTrace {
  const char* name;
  std::string calls;    // after robot_get_device("laser") -> 1
  json fields_of_view;  // the scenario's, when it is written
  std::string problem;  // else what the refusal says
  friend void PrintTo(const AngleTrace& c, std::ostream* out) { *out << c.name; }
};

class LaserAngleTrace : public ::testing::TestWithParam<AngleTrace> {};

TEST_P(LaserAngleTrace, GivesAFieldOfViewThatMakesTheAnglesOrIsRefused) {
  const AngleTrace& c = GetParam();
  std::istringstream trace(R"({"step":0,"call":"robot_get_device","args":["laser"],"ret":1})"
                           "\n" +
                           c.calls +
                           R"({"end":"ended","steps":1,"program":"world_probe","robot":"laser"})"
                           "\n");
  if (c.problem.empty()) {
    auto scenario = arena::script::scenario_from_trace(trace, "laser.jsonl", nullptr);
    EXPECT_EQ(scenario["fields_of_view"], c.fields_of_view) << scenario.dump();
    return;
  }
  try {
    arena::script::scenario_from_trace(trace, "laser.jsonl", nullptr);
    ADD_FAILURE() << "the trace was taken";
  } catch (const arena::script::TraceError& error) {
    EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
  }
}

// A record of ray I's angle and of the count.
std::string angle_record(int i, const char* angle) {
  return R"({"step":0,"call":"laser_get_ray_angle","args":[1,)" + std::to_string(i) +
         R"(],"ret":)" + angle + "}\n";
}
const std::string five_rays = R"({"step":0,"call":"laser_get_ray_count","args":[1],"ret":5})"
                              "\n";

INSTANTIATE_TEST_SUITE_P(
    Table, LaserAngleTrace,
    ::testing::Values(
        AngleTrace{"fan_from_its_first_ray",
                   five_rays + angle_record(0, "-1.25") + angle_record(1, "-0.625"),
                   json::parse(R"({"laser":[2.5]})"), ""},
        AngleTrace{"fan_from_a_ray_inside", five_rays + angle_record(3, "0.4000000059604645"),
                   json::parse(R"({"laser":[1.600000023841858]})"), ""},
        // -pi + 2 pi * 1 / 5.
        AngleTrace{"full_circle", five_rays + angle_record(1, "-1.8849555921538759"),
                   json::parse(R"({"laser":[6.2831854820251465]})"), ""},
        AngleTrace{"middle_ray_only", five_rays + angle_record(2, "0") + angle_record(5, "0"),
                   json::parse(R"({"laser":[3.1415927410125732]})"), ""},
        AngleTrace{"angle_no_fan_gives", five_rays + angle_record(0, "-4"), json(nullptr),
                   "line 3: the program read -4 radians as the angle of ray 0 of "
                   "laser 'laser', which no field of view of a laser of 5 rays gives"},
        AngleTrace{"angles_of_two_fans", five_rays + angle_record(0, "-1") + angle_record(4, "0.5"),
                   json(nullptr), "as the angle of ray"},
        AngleTrace{"angle_the_field_read_does_not_give",
                   five_rays +
                       R"({"step":0,"call":"laser_get_field_of_view","args":[1],"ret":2})"
                       "\n" +
                       angle_record(0, "-1.25"),
                   json(nullptr),
                   "line 4: the program read -1.25 radians as the angle of ray 0 of "
                   "laser 'laser', which a laser of 5 rays and the field of view it "
                   "read (2 radians) does not give"},
        AngleTrace{"angle_of_a_laser_of_no_known_count", angle_record(1, "0.5"), json(nullptr),
                   "which no field of view of a laser of 0 rays gives"}),
    [](const auto& info) { return std::string(info.param.name); });

// The distance from (x, y) to the nearest wall of the wall follower's room: the walls' inner
// faces at x = +-1, y = +-0.7, and the block from x = -0.2 to 0.2 down to y = 0.35.
double distance_to_follower_walls(double x, double y) {
  double walls = std::min({1 - x, 1 + x, 0.7 - y, 0.7 + y});
  double dx = std::max({-0.2 - x, 0.0, x - 0.2});
  double dy = std::max(0.35 - y, 0.0);
  return std::min(walls, std::hypot(dx, dy));
}

// After settling, the follower stays 25 cm from the wall on its right, within 7 cm (the corners
// take most of that), and goes once all the way round the room: its heading turns a full circle
// and it comes back to where it started.
TEST(LaserWallFollower, KeepsItsDistanceFromTheWallAllTheWayRound) {
  auto run = run_world(source_directory() / "worlds/laser_wall_follower.xml", 31);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto robot = run.robot("robot");
  ASSERT_GT(robot.size(), 900u);
  double turned = 0, farthest = 0;
  double start_x = robot[0]["x"], start_y = robot[0]["y"];
  for (std::size_t t = 1; t < robot.size(); ++t) {
    double x = robot[t]["x"], y = robot[t]["y"];
    double turn = robot[t]["yaw"].get<double>() - robot[t - 1]["yaw"].get<double>();
    turned += std::remainder(turn, 2 * pi);
    farthest = std::max(farthest, std::hypot(x - start_x, y - start_y));
    if (robot[t]["time"].get<double>() < 2) continue;
    EXPECT_NEAR(distance_to_follower_walls(x, y), 0.25, 0.07)
        << "at " << robot[t]["time"] << " s, at " << x << ", " << y;
    // The recording's nearest range is what the laser saw of the same walls.
    EXPECT_NEAR(robot[t]["laser_nearest"]["laser"].get<double>(), distance_to_follower_walls(x, y),
                0.06)
        << "at " << robot[t]["time"] << " s";
  }
  EXPECT_GT(turned, 2 * pi - 0.3);
  EXPECT_GT(farthest, 1.3);
  double end_x = robot.back()["x"], end_y = robot.back()["y"];
  EXPECT_LT(std::hypot(end_x - start_x, end_y - start_y), 0.3);
}

// Many lasers scan side by side on worker threads: a crowd of wall followers, each seeing the
// others, reads and does the same on one core (no helper threads) as on all of them, trace for
// trace and line for line of the recording.
TEST(LaserCrowd, ScansTheSameOnOneCoreAsOnSeveral) {
  auto world = write_temporary("laser_crowd.xml",
                               arena::testing::robot_grid_world(
                                   source_directory() / "worlds/laser_wall_follower.xml", 16, 0.4));
  auto run_on = [&](const std::vector<int>& cores) {
    cpu_set_t all, chosen;
    sched_getaffinity(0, sizeof(all), &all);
    CPU_ZERO(&chosen);
    for (int core = 0, found = 0; core < CPU_SETSIZE && found < static_cast<int>(cores.size());
         ++core)
      if (CPU_ISSET(core, &all)) {
        if (std::find(cores.begin(), cores.end(), found) != cores.end()) CPU_SET(core, &chosen);
        ++found;
      }
    // arena, started by the test, keeps the test's cores.
    sched_setaffinity(0, sizeof(chosen), &chosen);
    auto traces = fresh_directory("arena-laser-crowd");
    auto run = run_world(world, 1.5, false, "--trace '" + traces.string() + "'");
    sched_setaffinity(0, sizeof(all), &all);
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(traces))
      files[entry.path().filename().string()] = arena::testing::read_file(entry.path());
    std::filesystem::remove_all(traces);
    return std::make_pair(run, files);
  };
  auto [alone, alone_traces] = run_on({0});
  auto [together, together_traces] = run_on({0, 1, 2, 3});
  ASSERT_EQ(alone.exit_code, 0) << alone.errors;
  ASSERT_EQ(together.exit_code, 0) << together.errors;
  ASSERT_EQ(alone_traces.size(), 16u);
  EXPECT_EQ(alone.recording, together.recording);
  for (const auto& [name, trace] : alone_traces) {
    EXPECT_EQ(trace, together_traces[name]) << name;
    EXPECT_NE(trace.find("\"ranges\""), std::string::npos) << name << " read no ranges";
  }
}

}  // namespace
