// bumper_escape: a touch gives ten steps backing off at -100, -100, then ten turning at -14, 14,
// then 100, 100 again; a touch at any time starts the twenty steps over.

#include <gtest/gtest.h>

#include "support/script_run.h"
#include "support/wheel_phases.h"

namespace {

using arena::testing::json;
using arena::testing::Phase;
using arena::testing::run_script;
using arena::testing::speeds_of;

// Runs the bumper_escape program against scripted bumper readings and compares the wheel speeds it
// sets, step by step, with the expected ones. The table cases write those speeds as runs of equal
// steps built by three small helpers, which speeds_of expands to one entry per step, so the length
// of the expected list also fixes how long the script runs. Separate tests pin the exact order of
// calls, the behaviour when the bumper device does not exist, and the scenario file that ships
// with the project.
Phase forward(int steps) {
  return {steps, 100, 100};
}
Phase backing(int steps) {
  return {steps, -100, -100};
}
Phase turning(int steps) {
  return {steps, -14, 14};
}

struct EscapeCase {
  const char* name;
  json bumper;                // reading per step (the last one holds)
  std::vector<Phase> phases;  // the speeds of steps 0, 1, 2, ... in order
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
  // without it the struct would be shown as raw bytes.
  friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

class BumperEscapeSpeeds : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(BumperEscapeSpeeds, EachStepDrivesAsTheCounterSays) {
  const EscapeCase& c = GetParam();
  // One entry per step, each comparable with a call's recorded arguments: backing(10),
  // turning(10), forward(3) gives 23 entries, so the script is asked for 22 steps.
  std::vector<json> expected = speeds_of(c.phases);

  // Step 0 is the first call of run, before any step; `steps` more follow it.
  auto run = run_script({{"program", "bumper_escape"},
                         {"steps", expected.size() - 1},
                         {"readings", {{"bumper", c.bumper}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto sets = run.calls("differential_wheels_set_speed");
  // Must stop the test on a mismatch, because the loop below indexes expected by the position in
  // sets.
  ASSERT_EQ(sets.size(), expected.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    // With the equal counts, this shows that the speed is set exactly once in each step, with none
    // skipped or doubled.
    EXPECT_EQ(sets[i]["step"], i);
    EXPECT_EQ(sets[i]["args"], expected[i]) << "step " << i;
  }
  EXPECT_TRUE(run.console_texts().empty());
}

// Each case's phases must cover every step to be checked, since their total sets the run length.
// With touch_while_backing_off, the touch at step 5 restarts the count, so backing lasts 5 + 10 =
// 15 steps. The names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BumperEscapeSpeeds,
    ::testing::Values(
        EscapeCase{"never_touched", 0, {forward(5)}},
        // The touch's own step backs off, nine more do, then ten turn; the 21st drives on.
        EscapeCase{"one_touch_at_start", {1, 0}, {backing(10), turning(10), forward(3)}},
        EscapeCase{
            "one_touch_later", {0, 0, 1, 0}, {forward(2), backing(10), turning(10), forward(2)}},
        EscapeCase{"any_nonzero_reading_is_a_touch",
                   {0, 65535, 0},
                   {forward(1), backing(10), turning(10), forward(1)}},
        // Held for five steps: every one backs off, then nine more after the last touch.
        EscapeCase{"bumper_held", {1, 1, 1, 1, 1, 0}, {backing(14), turning(10), forward(2)}},
        EscapeCase{"bumper_held_throughout", 1, {backing(30)}},
        // A touch in the fourth turning step: back to twenty at once, the touch's step first.
        EscapeCase{"touch_during_turn",
                   {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
                   {backing(10), turning(3), backing(10), turning(10), forward(2)}},
        EscapeCase{"touch_on_last_turning_step",
                   {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
                   {backing(10), turning(9), backing(10), turning(10), forward(1)}},
        EscapeCase{"touch_while_backing_off",
                   {1, 0, 0, 0, 0, 1, 0},
                   {backing(15), turning(10), forward(1)}},
        EscapeCase{"touch_right_after_the_escape",
                   {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
                   {backing(10), turning(10), backing(10), turning(10), forward(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BumperEscape, LooksUpAndEnablesTheBumperThenReadsItEveryStep) {
  auto run =
      run_script({{"program", "bumper_escape"}, {"steps", 1}, {"readings", {{"bumper", {0, 1}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Two rounds of read, set and step: the reading 0 drives on and the reading 1 backs off in the
  // same step. The second robot_step is the one that ends the run, so the end record still counts
  // 1 step.
  std::vector<std::string> expected = {
      "robot_live()",   "robot_get_device(bumper)",  "touch_sensor_enable(1, 64)",
      "robot_run()",    "touch_sensor_get_value(1)", "differential_wheels_set_speed(100, 100)",
      "robot_step(64)", "touch_sensor_get_value(1)", "differential_wheels_set_speed(-100, -100)",
      "robot_step(64)",
  };
  EXPECT_EQ(run.call_texts(), expected);
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 1},
                             {"status", 0},
                             {"program", "bumper_escape"},
                             {"robot", "robot"}}));
}

// The script offers no devices yet gives the bumper a constant reading of 1, so driving on shows
// that this reading does not reach the program through tag 0.
TEST(BumperEscape, MissingBumperGivesTagZeroAndTheRobotDrivesOn) {
  auto run = run_script({{"program", "bumper_escape"},
                         {"steps", 3},
                         {"devices", json::array()},
                         {"readings", {{"bumper", 1}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  ASSERT_EQ(run.calls("robot_get_device").size(), 1u);
  EXPECT_EQ(run.calls("robot_get_device")[0]["ret"], 0);
  EXPECT_EQ(run.calls("touch_sensor_enable")[0]["args"], json::array({0, 64}));
  auto readings = run.calls("touch_sensor_get_value");
  // Three steps plus the first call of run, which reads before any step.
  ASSERT_EQ(readings.size(), 4u);
  for (const auto& reading : readings) EXPECT_EQ(reading["args"], json::array({0}));
  for (const auto& set : run.calls("differential_wheels_set_speed"))
    EXPECT_EQ(set["args"], json::array({100, 100}));
  EXPECT_TRUE(run.console_texts().empty());
}

TEST(BumperEscape, ShippedScenarioBacksOffTurnsAndDrivesOn) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/bumper_escape.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<json> speeds;
  for (const auto& set : run.calls("differential_wheels_set_speed")) speeds.push_back(set["args"]);
  ASSERT_EQ(speeds.size(), 26u);
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    // Steps 0 to 2 drive, 3 to 12 back off, 13 to 22 turn and 23 to 25 drive again: 3 + 10 + 10 +
    // 3 = 26.
    json expected = i < 3 || i >= 23 ? json::array({100, 100})
                    : i < 13         ? json::array({-100, -100})
                                     : json::array({-14, 14});
    EXPECT_EQ(speeds[i], expected) << "step " << i;
  }
}

}  // namespace
