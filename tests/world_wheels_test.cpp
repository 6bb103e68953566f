// Wheels roll like a differential drive: with equal speeds the robot keeps its heading and covers
// wheel speed x radius x time; with opposite speeds it turns on the spot at wheel speed x radius
// x 2 / wheel separation. Checked on tests/worlds/wheels.xml, a robot built as the shipped worlds
// build theirs, driven by wheel_probe at constant speeds for ten seconds.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;
using nlohmann::json;

// The fixture robot, as tests/worlds/wheels.xml builds it.
constexpr double speed_unit = 0.08;  // rad/s of wheel rotation per program speed unit
constexpr double wheel_radius = 0.02;
constexpr double wheel_separation = 0.084;
constexpr double start_x = 0, start_y = 0, start_z = 0.03;
constexpr double start_yaw = 30 * std::numbers::pi / 180;

constexpr double duration = 10;
constexpr double degree = std::numbers::pi / 180;
// Recorded positions are rounded to the micrometre.
constexpr double recording_resolution = 1e-6;
// Resting on the floor, the robot sinks about 0.15 mm below its start height; a
// robot that rises more than this above it has left the floor.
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

// The fixture world with its robot named after the speeds that wheel_probe reads from the name.
std::string robot_name(const Drive& drive) {
  return "wheels_" + std::to_string(drive.left) + "_" + std::to_string(drive.right);
}

std::vector<json> drive(const Drive& drive) {
  std::ifstream input(source_directory() / "tests/worlds/wheels.xml");
  std::stringstream text;
  text << input.rdbuf();
  std::string world = text.str();
  std::string name = robot_name(drive);
  for (auto at = world.find("NAME"); at != std::string::npos; at = world.find("NAME"))
    world.replace(at, 4, name);
  auto run = run_world(write_temporary("wheels.xml", world), duration);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  auto records = run.robot(name);
  EXPECT_EQ(records.size(), 156u) << run.errors;
  return records;
}

double angle_between(double from, double to) {
  return std::remainder(to - from, 2 * std::numbers::pi);
}

// How far the robot has come along its starting heading.
double along_start_heading(const json& record) {
  return (record["x"].get<double>() - start_x) * std::cos(start_yaw) +
         (record["y"].get<double>() - start_y) * std::sin(start_yaw);
}

class StraightDrive : public ::testing::TestWithParam<Drive> {};

TEST_P(StraightDrive, KeepsItsHeadingAndCoversWheelSpeedTimesRadius) {
  const Drive& c = GetParam();
  auto records = drive(c);
  ASSERT_FALSE(records.empty());
  double direction = c.left > 0 ? 1 : -1;
  // The worst of each along the way, with the record where it happened.
  Worst heading_error, backward, height;
  double previous = 0;
  for (const auto& record : records) {
    heading_error.take(std::abs(angle_between(start_yaw, record["yaw"].get<double>())), record);
    double travelled = along_start_heading(record);
    backward.take(-direction * (travelled - previous), record);
    height.take(record["z"].get<double>(), record);
    previous = travelled;
  }
  EXPECT_LE(heading_error.value, 0.2 * degree) << heading_error.where;
  // It never moves against its wheels, nor leaves the floor.
  EXPECT_LE(backward.value, recording_resolution) << backward.where;
  EXPECT_LT(height.value, start_z + lift_tolerance) << height.where;
  const json& last = records.back();
  double expected = c.left * speed_unit * wheel_radius * last["time"].get<double>();
  EXPECT_NEAR(along_start_heading(last), expected, 0.02 * std::abs(expected)) << last.dump();
}

INSTANTIATE_TEST_SUITE_P(Speeds, StraightDrive,
                         ::testing::Values(Drive{"forward_slow", 10, 10},
                                           Drive{"forward_fast", 100, 100},
                                           Drive{"backward_slow", -10, -10},
                                           Drive{"backward_fast", -100, -100}),
                         [](const auto& info) { return std::string(info.param.name); });

class SpinOnTheSpot : public ::testing::TestWithParam<Drive> {};

TEST_P(SpinOnTheSpot, TurnsAtTheRateTheWheelBaseGives) {
  const Drive& c = GetParam();
  auto records = drive(c);
  ASSERT_FALSE(records.empty());
  double direction = c.right > c.left ? 1 : -1;  // counterclockwise seen from above
  double turned = 0, heading = start_yaw;
  Worst turned_back, off_the_spot, height;
  for (const auto& record : records) {
    double step_turn = angle_between(heading, record["yaw"].get<double>());
    turned_back.take(-direction * step_turn, record);
    turned += step_turn;
    heading = record["yaw"].get<double>();
    off_the_spot.take(
        std::hypot(record["x"].get<double>() - start_x, record["y"].get<double>() - start_y),
        record);
    height.take(record["z"].get<double>(), record);
  }
  EXPECT_LE(turned_back.value, 0) << turned_back.where;
  EXPECT_LT(off_the_spot.value, 0.002) << off_the_spot.where;
  EXPECT_LT(height.value, start_z + lift_tolerance) << height.where;
  const json& last = records.back();
  double expected = (c.right - c.left) * speed_unit * wheel_radius / wheel_separation *
                    last["time"].get<double>();
  EXPECT_NEAR(turned, expected, 0.02 * std::abs(expected)) << last.dump();
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpinOnTheSpot,
                         ::testing::Values(Drive{"left_slow", -10, 10},
                                           Drive{"left_fast", -100, 100},
                                           Drive{"right_slow", 10, -10},
                                           Drive{"right_fast", 100, -100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
