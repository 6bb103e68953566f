// proximity_stop: drives at 10 while every reading is 10 or less, stands still otherwise.

#include <gtest/gtest.h>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;

// One row of the table. The length of speeds also sets how many steps the run takes, so adding an
// expected speed lengthens the run as well.
struct SpeedCase {
  const char* name;
  // A list starts with step 0, which the program does not read, so it is one longer than speeds:
  // in "obstacle_disappears", {0, 200, 200, 3} gives steps 1 to 3 the readings 200, 200 and 3,
  // hence the speeds 0, 0 and 10.
  json readings;            // device name -> readings per step
  std::vector<int> speeds;  // the speed given to both wheels in steps 1, 2, ...
  // GoogleTest finds this by argument-dependent lookup and shows the case's name where it would
  // otherwise dump the whole struct.
  friend void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }
};

class ProximityStopSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(ProximityStopSpeeds, BothWheelsFollowThatStepsReadings) {
  const SpeedCase& c = GetParam();
  auto run = run_script(
      {{"program", "proximity_stop"}, {"steps", c.speeds.size()}, {"readings", c.readings}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto sets = run.calls("differential_wheels_set_speed");
  // This has to stop the test on a mismatch, because the loop below indexes speeds by the position
  // of the call. It also catches a step that sets the speed twice or not at all.
  ASSERT_EQ(sets.size(), c.speeds.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    EXPECT_EQ(sets[i]["step"], i + 1);
    EXPECT_EQ(sets[i]["args"], json::array({c.speeds[i], c.speeds[i]})) << "step " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProximityStopSpeeds,
    ::testing::Values(SpeedCase{"nothing_near", json::object(), {10, 10}},
                      SpeedCase{"all_at_threshold", {{"ds0", 10}, {"ds1", 10}, {"ds2", 10}}, {10}},
                      SpeedCase{"one_above_threshold", {{"ds1", 11}}, {0}},
                      SpeedCase{"each_sensor_alone",
                                {{"ds0", {0, 50, 0, 0}}, {"ds2", {0, 0, 0, 65535}}},
                                {0, 10, 0}},
                      // The obstacle goes away: the very next pass drives on at full speed.
                      SpeedCase{"obstacle_disappears", {{"ds1", {0, 200, 200, 3}}}, {0, 0, 10}},
                      SpeedCase{"no_hysteresis", {{"ds0", {0, 11, 10, 11, 10}}}, {0, 10, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProximityStop, StepsFirstAndLooksUpThreeSensors) {
  // The readings of step 0 are never read: the first readings follow one step.
  auto run =
      run_script({{"program", "proximity_stop"}, {"steps", 1}, {"readings", {{"ds0", {99, 0}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Tags count up from 1 in the order of the lookups. The second robot_step is the call in which
  // the one-step run ends, so no readings follow it.
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(ds0)",
      "robot_get_device(ds1)",
      "robot_get_device(ds2)",
      "distance_sensor_enable(1, 64)",
      "distance_sensor_enable(2, 64)",
      "distance_sensor_enable(3, 64)",
      "robot_step(64)",
      "distance_sensor_get_value(1)",
      "distance_sensor_get_value(2)",
      "distance_sensor_get_value(3)",
      "differential_wheels_set_speed(10, 10)",
      "robot_step(64)",
  };
  EXPECT_EQ(run.call_texts(), expected);
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 1},
                             {"status", 0},
                             {"program", "proximity_stop"},
                             {"robot", "robot"}}));
  EXPECT_TRUE(run.console_texts().empty());
}

// The empty device list makes the lookups give 0. The reading of 500 listed for ds0 is above the
// threshold of 10, so the robot would stand still if it got through.
TEST(ProximityStop, MissingSensorsGiveTagZeroAndTheRobotDrives) {
  auto run = run_script({{"program", "proximity_stop"},
                         {"steps", 2},
                         {"devices", json::array()},
                         {"readings", {{"ds0", 500}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (const auto& lookup : run.calls("robot_get_device")) EXPECT_EQ(lookup["ret"], 0);
  for (const auto& reading : run.calls("distance_sensor_get_value")) {
    EXPECT_EQ(reading["args"], json::array({0}));
    EXPECT_EQ(reading["ret"], 0);
  }
  for (const auto& set : run.calls("differential_wheels_set_speed"))
    EXPECT_EQ(set["args"], json::array({10, 10}));
}

}  // namespace
