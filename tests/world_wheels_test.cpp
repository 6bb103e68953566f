// Wheels roll like a differential drive: with equal speeds the robot keeps its heading and covers
// wheel speed x radius x time; with opposite speeds it turns on the spot at wheel speed x radius
// x 2 / wheel separation; alike whether MuJoCo's actuators drive the wheels, the world applies
// their motors' laws, or the robot is on the planar drive. Checked on tests/worlds/wheels.xml, a
// robot built as the shipped worlds build theirs, driven by wheel_probe at constant speeds for ten
// seconds; and on the robot of each shipped world, driven straight ahead by wheel_probe for a
// second.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;
using nlohmann::json;

struct Pose {
  double x, y, z, yaw;
};
constexpr double degree = std::numbers::pi / 180;

// The fixture robot, as tests/worlds/wheels.xml builds and places it.
constexpr double speed_unit = 0.08;  // rad/s of wheel rotation per program speed unit
constexpr double wheel_radius = 0.02;
constexpr double wheel_separation = 0.084;
constexpr Pose fixture_start{0, 0, 0.03, 30 * degree};

constexpr double duration = 10;
// Recorded positions are rounded to the micrometre.
constexpr double recording_resolution = 1e-6;
// Resting on the floor, a robot sinks about 0.15 mm below its start height; one that rises more
// than this above it has left the floor.
constexpr double lift_tolerance = 0.0002;

// The largest value seen along a run, and the record where it was seen.
struct Worst {
  double value = -std::numeric_limits<double>::infinity();
  std::string where;
  void take(double candidate, const json& record) {
    if (candidate <= value) return;
    value = candidate;
    where = record.dump();
  }
};

struct Drive {
  const char* name;
  int left;
  int right;
  friend void PrintTo(const Drive& c, std::ostream* out) {
    *out << c.name << " (" << c.left << ", " << c.right << ")";
  }
};

std::string robot_name(int left, int right) {
  return "wheels_" + std::to_string(left) + "_" + std::to_string(right);
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Runs the world for the given time and returns the recording of the robot with that name.
std::vector<json> records_of(const std::string& world, const std::string& name, double seconds) {
  auto run = run_world(write_temporary("wheels.xml", world), seconds);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  return run.robot(name);
}

// How the fixture robot's wheels move it: the keys added to its binding.
struct DriveModel {
  const char* name;
  const char* keys;
  friend void PrintTo(const DriveModel& c, std::ostream* out) { *out << c.keys; }
};
const auto drive_models = ::testing::Values(DriveModel{"engine_motors", "wheel_motors=engine"},
                                            DriveModel{"world_motors", "wheel_motors=world"},
                                            DriveModel{"planar", "drive=planar"});

// The fixture world with its robot named after the speeds that wheel_probe reads from the name.
std::vector<json> drive(const Drive& drive, const DriveModel& model) {
  std::string name = robot_name(drive.left, drive.right);
  std::string world =
      replace_all(read_file(source_directory() / "tests/worlds/wheels.xml"), "NAME", name);
  world =
      replace_all(world, "speed_unit=0.08\"", "speed_unit=0.08 " + std::string(model.keys) + "\"");
  auto records = records_of(world, name, duration);
  EXPECT_EQ(records.size(), 156u);
  return records;
}

double angle_between(double from, double to) {
  return std::remainder(to - from, 2 * std::numbers::pi);
}

// How far the robot has come along its starting heading.
double along_heading(const Pose& start, const json& record) {
  return (record["x"].get<double>() - start.x) * std::cos(start.yaw) +
         (record["y"].get<double>() - start.y) * std::sin(start.yaw);
}

// A straight run from start with the wheels turning forward (direction 1) or backward (-1): how
// far off its heading it got, how far it moved against its wheels in one step, how high it rose.
struct StraightRun {
  Worst heading_error, backward, height;
};

StraightRun straight_run(const Pose& start, double direction, const std::vector<json>& records) {
  StraightRun run;
  double previous = 0;
  for (const auto& record : records) {
    run.heading_error.take(std::abs(angle_between(start.yaw, record["yaw"].get<double>())), record);
    double travelled = along_heading(start, record);
    run.backward.take(-direction * (travelled - previous), record);
    run.height.take(record["z"].get<double>(), record);
    previous = travelled;
  }
  return run;
}

void expect_straight(const StraightRun& run, const Pose& start) {
  EXPECT_LE(run.heading_error.value, 0.2 * degree) << run.heading_error.where;
  // It never moves against its wheels, nor leaves the floor.
  EXPECT_LE(run.backward.value, recording_resolution) << run.backward.where;
  EXPECT_LT(run.height.value, start.z + lift_tolerance) << run.height.where;
}

std::string case_name(const Drive& drive, const DriveModel& model) {
  return std::string(drive.name) + "_" + model.name;
}

class StraightDrive : public ::testing::TestWithParam<std::tuple<Drive, DriveModel>> {};

TEST_P(StraightDrive, KeepsItsHeadingAndCoversWheelSpeedTimesRadius) {
  const auto& [c, model] = GetParam();
  auto records = drive(c, model);
  ASSERT_FALSE(records.empty());
  expect_straight(straight_run(fixture_start, c.left > 0 ? 1 : -1, records), fixture_start);
  const json& last = records.back();
  double expected = c.left * speed_unit * wheel_radius * last["time"].get<double>();
  EXPECT_NEAR(along_heading(fixture_start, last), expected, 0.02 * std::abs(expected))
      << last.dump();
}

INSTANTIATE_TEST_SUITE_P(Speeds, StraightDrive,
                         ::testing::Combine(::testing::Values(Drive{"forward_slow", 10, 10},
                                                              Drive{"forward_fast", 100, 100},
                                                              Drive{"backward_slow", -10, -10},
                                                              Drive{"backward_fast", -100, -100}),
                                            drive_models),
                         [](const auto& info) {
                           return case_name(std::get<0>(info.param), std::get<1>(info.param));
                         });

class SpinOnTheSpot : public ::testing::TestWithParam<std::tuple<Drive, DriveModel>> {};

TEST_P(SpinOnTheSpot, TurnsAtTheRateTheWheelBaseGives) {
  const auto& [c, model] = GetParam();
  auto records = drive(c, model);
  ASSERT_FALSE(records.empty());
  double direction = c.right > c.left ? 1 : -1;  // counterclockwise seen from above
  double turned = 0, heading = fixture_start.yaw;
  Worst turned_back, off_the_spot, height;
  for (const auto& record : records) {
    double step_turn = angle_between(heading, record["yaw"].get<double>());
    turned_back.take(-direction * step_turn, record);
    turned += step_turn;
    heading = record["yaw"].get<double>();
    off_the_spot.take(std::hypot(record["x"].get<double>() - fixture_start.x,
                                 record["y"].get<double>() - fixture_start.y),
                      record);
    height.take(record["z"].get<double>(), record);
  }
  EXPECT_LE(turned_back.value, 0) << turned_back.where;
  EXPECT_LT(off_the_spot.value, 0.002) << off_the_spot.where;
  EXPECT_LT(height.value, fixture_start.z + lift_tolerance) << height.where;
  const json& last = records.back();
  double expected = (c.right - c.left) * speed_unit * wheel_radius / wheel_separation *
                    last["time"].get<double>();
  EXPECT_NEAR(turned, expected, 0.02 * std::abs(expected)) << last.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SpinOnTheSpot,
    ::testing::Combine(::testing::Values(Drive{"left_slow", -10, 10}, Drive{"left_fast", -100, 100},
                                         Drive{"right_slow", 10, -10},
                                         Drive{"right_fast", 100, -100}),
                       drive_models),
    [](const auto& info) { return case_name(std::get<0>(info.param), std::get<1>(info.param)); });

// A shipped world's robot, its program swapped for wheel_probe at the program's cruising speed.
struct ShippedRobot {
  const char* world;
  const char* robot;
  const char* program;
  int speed;
  Pose start;  // as the world places the robot
  friend void PrintTo(const ShippedRobot& c, std::ostream* out) { *out << c.world; }
};

class ShippedWorld : public ::testing::TestWithParam<ShippedRobot> {};

TEST_P(ShippedWorld, TheRobotDrivesStraightWithoutVeeringOrHopping) {
  const ShippedRobot& c = GetParam();
  std::string name = robot_name(c.speed, c.speed);
  std::string world = read_file(source_directory() / "worlds" / (std::string(c.world) + ".xml"));
  world = replace_all(world, "robot:" + std::string(c.robot) + "\"", "robot:" + name + "\"");
  world = replace_all(world, "device:" + std::string(c.robot) + ":", "device:" + name + ":");
  world = replace_all(world, "program=" + std::string(c.program) + " ", "program=wheel_probe ");
  auto records = records_of(world, name, 1);
  ASSERT_EQ(records.size(), 15u);
  expect_straight(straight_run(c.start, 1, records), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, ShippedWorld,
    ::testing::Values(
        ShippedRobot{"braitenberg_scout",
                     "scout2",
                     "braitenberg_scout",
                     10,
                     {-0.4, 0.28, 0.03, 170 * degree}},
        ShippedRobot{
            "bumper_escape", "robot", "bumper_escape", 100, {-0.3, 0.2, 0.03, 10 * degree}},
        ShippedRobot{
            "infrared_avoider", "robot", "infrared_avoider", 10, {-0.45, 0.2, 0.03, -15 * degree}},
        ShippedRobot{
            "led_state_avoider", "robot", "led_state_avoider", 8, {-0.35, 0.1, 0.03, 10 * degree}},
        ShippedRobot{"pen_wanderer", "robot", "pen_wanderer", 50, {-0.4, 0.3, 0.03, -30 * degree}},
        ShippedRobot{"proximity_stop", "robot", "proximity_stop", 10, {-1.0, 0, 0.03, 0}},
        // Its arm held up by its servo, as it carries a block.
        ShippedRobot{"gripper_routine", "robot", "gripper_routine", 20, {0, 0, 0.03, 0}}),
    [](const auto& info) { return std::string(info.param.world); });

}  // namespace
