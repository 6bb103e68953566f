// led_state_avoider: the state number (L * 2) | R picks wheel speeds and LEDs from four rows; any
// other number stops both wheels with both LEDs off. Nothing ever reaches the console.

#include <gtest/gtest.h>

#include "support/script_run.h"

namespace {

using arena::testing::call_text;
using arena::testing::json;
using arena::testing::run_script;

// Tags in order of lookup: "lds" 1, "rds" 2, "lls" 3, "rls" 4, "left_led" 5, "right_led" 6.
const std::string left_led_on = "led_set(5, 1)";
// Both strings must match the text call_text gives a record, since whole calls are compared as
// strings: name, then arguments in parentheses, parted by a comma and a space.
const std::string right_led_on = "led_set(6, 1)";

// One row of the table: the two distance readings and what a step must do with them. The name also
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct StateCase {
  const char* name;
  int left_reading;
  int right_reading;
  int left_speed;
  int right_speed;
  std::vector<std::string> leds_on;  // led_set calls with 1, in order
  // gtest finds this by argument lookup and prints the row's name in messages instead of the
  // struct's bytes.
  friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
};

class LedStateAvoiderStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(LedStateAvoiderStates, StateNumberPicksSpeedsAndLeds) {
  const StateCase& c = GetParam();
  // The light sensors read 777 and 888, values far from any distance reading in the low rows, so a
  // light reading that slipped into the state number would change the speeds or LEDs.
  auto run = run_script(
      {{"program", "led_state_avoider"},
       {"steps", 2},
       {"readings",
        {{"lds", c.left_reading}, {"rds", c.right_reading}, {"lls", 777}, {"rls", 888}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // Steps 1 and 2 hold only run's calls (step 0 also holds reset's).
  for (int step = 1; step <= 2; ++step) {
    // The whole step is compared, so a further call, a missing one or a change of order fails. The
    // light sensors belong here because they are read each step, though their values decide
    // nothing.
    std::vector<std::string> expected = {
        "distance_sensor_get_value(1)",
        "distance_sensor_get_value(2)",
        "light_sensor_get_value(3)",
        "light_sensor_get_value(4)",
        "led_set(5, 0)",
        "led_set(6, 0)",
    };
    expected.insert(expected.end(), c.leds_on.begin(), c.leds_on.end());
    expected.push_back("differential_wheels_set_speed(" + std::to_string(c.left_speed) + ", " +
                       std::to_string(c.right_speed) + ")");
    expected.push_back("robot_step(64)");
    std::vector<std::string> texts;
    for (const auto& record : run.step_calls(step)) texts.push_back(call_text(record));
    EXPECT_EQ(texts, expected) << "step " << step;
  }
}

// Traced: left 1 and right 0 give (1 * 2) | 0 = 2. Left 1 and right 2 give 2 | 2 = 2 as well,
// because the OR merges equal bits where a sum would give 4. Left 1 and right 3 give 2 | 3 = 3.
// The highest readings give 131070 | 65535 = 131071, which has no row.
INSTANTIATE_TEST_SUITE_P(
    Table, LedStateAvoiderStates,
    ::testing::Values(
        StateCase{"state_0", 0, 0, -10, -20, {left_led_on, right_led_on}},
        StateCase{"state_1", 0, 1, 10, -10, {left_led_on}},
        StateCase{"state_2", 1, 0, -10, 10, {right_led_on}}, StateCase{"state_3", 1, 1, 8, 8, {}},
        // Readings other than 0 and 1 go through the formula unchecked.
        StateCase{"l0_r2_is_state_2", 0, 2, -10, 10, {right_led_on}},
        StateCase{"l1_r2_is_state_2", 1, 2, -10, 10, {right_led_on}},
        StateCase{"l1_r3_is_state_3", 1, 3, 8, 8, {}},
        StateCase{"l2_r0_is_state_4", 2, 0, 0, 0, {}},
        StateCase{"l0_r4_is_state_4", 0, 4, 0, 0, {}},
        StateCase{"l0_r5_is_state_5", 0, 5, 0, 0, {}},
        // 32768 * 2 needs more than 16 bits: state 65537, which a 16-bit product would wrap to 1.
        StateCase{"l32768_r1_is_state_65537", 32768, 1, 0, 0, {}},
        StateCase{"highest_readings", 65535, 65535, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The readings are lists with one value per step, starting at step 0, so five steps need six
// values. The last pair, 2 and 0, gives state 4, which must still switch off the LEDs that state 0
// lit the step before.
TEST(LedStateAvoider, LedsAreSwitchedOffEveryStepBeforeTheStatesOnes) {
  // States 0, 3, 1, 2, 0, 4 in turn: each step sets both LEDs off, then lights its own.
  auto run = run_script({{"program", "led_state_avoider"},
                         {"steps", 5},
                         {"readings", {{"lds", {0, 1, 0, 1, 0, 2}}, {"rds", {0, 1, 1, 0, 0, 0}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::vector<std::string>> expected = {
      {"led_set(5, 0)", "led_set(6, 0)", left_led_on, right_led_on},
      {"led_set(5, 0)", "led_set(6, 0)"},
      {"led_set(5, 0)", "led_set(6, 0)", left_led_on},
      {"led_set(5, 0)", "led_set(6, 0)", right_led_on},
      {"led_set(5, 0)", "led_set(6, 0)", left_led_on, right_led_on},
      {"led_set(5, 0)", "led_set(6, 0)"},
  };
  for (int step = 0; step <= 5; ++step) {
    std::vector<std::string> leds;
    // Only led_set calls are kept, so step 0 can be compared like the others although it also
    // holds the calls of reset.
    for (const auto& record : run.step_calls(step))
      if (record["call"] == "led_set") leds.push_back(call_text(record));
    EXPECT_EQ(leds, expected[step]) << "step " << step;
  }
}

// The order of the lookups fixes the tags 1 to 6 that the other tests expect. With no steps asked
// for, the start of the trace is reset's calls followed by the first robot_run.
TEST(LedStateAvoider, ResetLooksUpSixDevicesAndEnablesTheFourSensors) {
  auto run = run_script({{"program", "led_state_avoider"}, {"steps", 0}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(lds)",
      "robot_get_device(rds)",
      "robot_get_device(lls)",
      "robot_get_device(rls)",
      "robot_get_device(left_led)",
      "robot_get_device(right_led)",
      "distance_sensor_enable(1, 64)",
      "distance_sensor_enable(2, 64)",
      "light_sensor_enable(3, 64)",
      "light_sensor_enable(4, 64)",
      "robot_run()",
  };
  auto texts = run.call_texts();
  // This has to stop the test on a short trace, because the next line takes expected.size()
  // elements from the front without a check of its own. Calls after the first robot_run are left
  // open.
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);
}

// The six pairs of readings give states 0, 2, 1, 3, 4 and (9 * 2) | 9 = 27, so all four rows and
// two numbers without a row are passed through.
TEST(LedStateAvoider, ShowsNothingOnTheConsoleOverAWholeRun) {
  auto run = run_script({{"program", "led_state_avoider"},
                         {"robot_name", "boebot"},
                         {"steps", 12},
                         {"readings", {{"lds", {0, 1, 0, 1, 2, 9}}, {"rds", {0, 0, 1, 1, 0, 9}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 12},
                             {"status", 0},
                             {"program", "led_state_avoider"},
                             {"robot", "boebot"}}));
  EXPECT_TRUE(run.calls("robot_console_print").empty());
  // The trace lines are formatted in the program's own buffers, not the library's.
  EXPECT_TRUE(run.calls("robot_get_formated_string").empty());
  // Looks for the robot's name in brackets in the captured output too, so text that reached the
  // console without a recorded print call would also be noticed.
  EXPECT_EQ(run.console.find("[boebot]"), std::string::npos) << run.console;
}

// The readings are set to 1 for both sensors on purpose: if they still reached the program, the
// state would be 3 and the speeds 8 and 8. Speeds of -10 and -20 show that tag 0 was read instead.
TEST(LedStateAvoider, MissingDevicesAreTagZeroAndTheTableStillDrives) {
  auto run = run_script({{"program", "led_state_avoider"},
                         {"steps", 1},
                         {"devices", json::array()},
                         {"readings", {{"lds", 1}, {"rds", 1}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (const auto& record : run.calls())
    if (record["call"] == "led_set" || record["call"] == "distance_sensor_get_value") {
      EXPECT_EQ(record["args"][0], 0) << record;
    }
  // Tag 0 reads 0, so both readings are 0: state 0.
  for (const auto& set : run.calls("differential_wheels_set_speed"))
    EXPECT_EQ(set["args"], json::array({-10, -20}));
  EXPECT_TRUE(run.calls("robot_console_print").empty());
}

// The speeds stand for states 0, 1, 2, 3, one without a row, and 0 again. A change to the
// scenario's readings or number of steps has to be matched in this list.
TEST(LedStateAvoider, ShippedScenarioGoesThroughTheStatesSilently) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/led_state_avoider.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<json> speeds;
  for (const auto& set : run.calls("differential_wheels_set_speed")) speeds.push_back(set["args"]);
  std::vector<json> expected = {{-10, -20}, {10, -10}, {-10, 10}, {8, 8}, {0, 0}, {-10, -20}};
  EXPECT_EQ(speeds, expected);
  EXPECT_TRUE(run.console_texts().empty());
}

}  // namespace
