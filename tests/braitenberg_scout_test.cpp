// braitenberg_scout: each wheel starts at 10 and adds reading x weight / 1000 sensor by sensor,
// truncated toward zero after every term; eleven stalled steps in a row (both speeds in -1..1)
// start an escape of five BACKWARD and four TURN steps; only a robot named "scout2" looks its
// sensors up.

#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/script_run.h"

namespace {

using arena::testing::call_text;
using arena::testing::json;
using arena::testing::run_script;

// Builds a run under the one name that gets its sensors looked up. Passes are numbered from 0, so
// a script of N steps yields N + 1 of them: scout(31, ...) gives steps 0 to 31. A sensor left out
// of the readings reads 0.
json scout(int steps, const json& readings) {
  return {{"program", "braitenberg_scout"},
          {"robot_name", "scout2"},
          {"steps", steps},
          {"readings", readings}};
}

json all_sensors(int value) {
  json readings = json::object();
  for (int i = 0; i < 16; ++i) readings["ds" + std::to_string(i)] = value;
  return readings;
}

// The line break is part of the result, so comparing a whole step's text with it also fails when
// the step prints anything more.
std::string line(const char* state, int left, int right) {
  return std::string(state) + ": " + std::to_string(left) + " " + std::to_string(right) + "\n";
}

// The console text and the wheel speeds of each step, in order (the name line left out).
struct StepOutput {
  // Every kept print of the step joined together, not just the last one.
  std::string text;
  // Arguments of the step's last speed call; stays a null json when the step makes none, which
  // matches no expected pair.
  json speeds;
  // Has no initializer of its own: it starts at 0 because the vector in step_outputs
  // value-initializes its elements. A plain local StepOutput would hold an indeterminate count.
  std::size_t sensor_reads;
};

// Sorts the recorded calls into one slot per step, indexed by step number, so a test can look at a
// single pass of the controller.
std::vector<StepOutput> step_outputs(const arena::testing::ScriptRun& run) {
  // One slot more than the step count, because records start at step 0. The at() below throws on a
  // record beyond the last slot instead of writing past the end.
  std::vector<StepOutput> outputs(run.end()["steps"].get<std::size_t>() + 1);
  for (const auto& record : run.calls()) {
    StepOutput& output = outputs.at(record["step"].get<std::size_t>());
    // rfind with position 0 can match only at the very start, so this is a prefix test. Without it
    // the name line would be added to a step's text and spoil the comparison there.
    if (record["call"] == "robot_console_print" &&
        record["args"][0].get<std::string>().rfind("reset:", 0) != 0)
      output.text += record["args"][0];
    if (record["call"] == "differential_wheels_set_speed") output.speeds = record["args"];
    if (record["call"] == "distance_sensor_get_value") ++output.sensor_reads;
  }
  return outputs;
}

struct SpeedCase {
  const char* name;
  json readings;
  int left;
  int right;
  // GoogleTest finds this through argument-dependent lookup and uses it to show a failing case by
  // its name alone.
  friend void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }
};

class BraitenbergSpeeds : public ::testing::TestWithParam<SpeedCase> {};

// Runs two steps on constant readings and expects the same result from both, so a sum carried over
// from the first step, instead of starting at 10 again, would fail the second.
TEST_P(BraitenbergSpeeds, PrintsAndDrivesTheTruncatedSums) {
  const SpeedCase& c = GetParam();
  auto run = run_script(scout(1, c.readings));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (const StepOutput& output : step_outputs(run)) {
    EXPECT_EQ(output.text, line("BRAITENBERG", c.left, c.right));
    EXPECT_EQ(output.speeds, json::array({c.left, c.right}));
    // The count holds for the empty readings too: a sensor that adds nothing is still read, once
    // per step.
    EXPECT_EQ(output.sensor_reads, 16u);
  }
}

// The single-sensor rows expose the weights: sensor 0 at 1000 moves the wheels from 10, 10 to 11,
// -5, so it weighs 1 and -15; sensor 15 weighs -10 and 1. One unit matters at 999: the left sum is
// 10 - 9.99 = 0.01, cut to 0, and the right is 10 + 0.999 = 10.999, cut to 10, where 1000 gives
// 11.
INSTANTIATE_TEST_SUITE_P(
    Table, BraitenbergSpeeds,
    ::testing::Values(
        SpeedCase{"all_zero", json::object(), 10, 10},
        // Truncating once at the end would give 9 and 9.
        SpeedCase{"all_sixteen_at_100", all_sensors(100), 5, 4},
        // The right speed passes through -0.5, which truncates to 0 before sensor 15 adds 1.
        SpeedCase{"ds0_700_ds15_1000", {{"ds0", 700}, {"ds15", 1000}}, 0, 1},
        SpeedCase{"ds0_1000_alone", {{"ds0", 1000}}, 11, -5},
        SpeedCase{"ds15_1000_alone", {{"ds15", 1000}}, 0, 11},
        SpeedCase{"ds15_999_alone", {{"ds15", 999}}, 0, 10},
        // The rows are not mirror images: sensor 11 weighs -5 on the left and 4 on the right.
        SpeedCase{"ds11_1500_alone", {{"ds11", 1500}}, 2, 16},
        SpeedCase{"all_sixteen_at_2000", all_sensors(2000), 8, -10},
        // Readings are signed 16-bit: 65535 is -1, 40000 is -25536.
        SpeedCase{"ds0_reads_minus_one", {{"ds0", 65535}}, 9, 10},
        SpeedCase{"ds15_reads_40000", {{"ds15", 40000}}, 265, -15},
        // Sixteen small negative terms: toward zero, not down (rounding down would give -1, -1).
        SpeedCase{"all_sixteen_read_minus_one", all_sensors(65535), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two readings are enough to place both speeds. With 650 and 950 the left goes 10.65 to 10, then
// 0.5 to 0; the right goes 0.25 to 0, then 0.95 to 0.
struct StallCase {
  const char* name;
  int ds0;
  int ds15;
  int left;
  int right;
  // Must agree with left and right: true exactly when both lie in -1..1. It selects the line
  // expected of the twelfth step.
  bool stalled;
  friend void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }
};

class BraitenbergStall : public ::testing::TestWithParam<StallCase> {};

// Eleven scripted steps give twelve passes: 0 to 10 build up the count and 11 shows its outcome.
TEST_P(BraitenbergStall, BothSpeedsWithinMinusOneToOneCountAsStalled) {
  const StallCase& c = GetParam();
  auto run = run_script(scout(11, {{"ds0", c.ds0}, {"ds15", c.ds15}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto outputs = step_outputs(run);
  for (int step = 0; step <= 10; ++step)
    EXPECT_EQ(outputs[step].text, line("BRAITENBERG", c.left, c.right)) << "step " << step;
  // The twelfth step backs up only if each of the eleven before it was stalled.
  EXPECT_EQ(outputs[11].text,
            c.stalled ? line("BACKWARD", -10, -10) : line("BRAITENBERG", c.left, c.right));
}

// The stalled rows cover the corners and the centre of the -1..1 square. The others put one speed
// at 2 or -2 while the other stays inside, so a check of only one wheel, or of only one sign,
// would fail a row.
INSTANTIATE_TEST_SUITE_P(Table, BraitenbergStall,
                         ::testing::Values(StallCase{"zero_one", 700, 1000, 0, 1, true},
                                           StallCase{"zero_zero", 650, 950, 0, 0, true},
                                           StallCase{"one_one", 550, 850, 1, 1, true},
                                           StallCase{"minus_one_minus_one", 900, 1100, -1, -1,
                                                     true},
                                           StallCase{"one_minus_one", 800, 850, 1, -1, true},
                                           StallCase{"minus_one_one", 650, 1100, -1, 1, true},
                                           StallCase{"left_two", 650, 750, 2, 0, false},
                                           StallCase{"right_two", 500, 950, 0, 2, false},
                                           StallCase{"left_minus_two", 750, 1200, -2, 0, false},
                                           StallCase{"right_minus_two", 900, 950, 0, -2, false},
                                           StallCase{"right_two_left_one", 500, 850, 1, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BraitenbergScout, EleventhStalledStepStartsANineStepEscape) {
  // Stalled throughout: steps 0..10 count, 11..15 back up, 16..19 turn, 20..30 count again from 0,
  // and 31 backs up once more.
  auto run = run_script(scout(31, {{"ds0", 700}, {"ds15", 1000}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto outputs = step_outputs(run);
  // Stops here on a wrong count, since the indexing below is unchecked.
  ASSERT_EQ(outputs.size(), 32u);
  for (int step = 0; step <= 31; ++step) {
    const StepOutput& output = outputs[step];
    // A full round is 11 + 5 + 4 = 20 steps, so the second round starts at 20 and its escape at 20
    // + 11 = 31. Were the count not cleared by the escape, step 21 would already back up.
    if (step <= 10 || (step >= 20 && step <= 30)) {
      EXPECT_EQ(output.text, line("BRAITENBERG", 0, 1)) << "step " << step;
      EXPECT_EQ(output.speeds, json::array({0, 1})) << "step " << step;
      EXPECT_EQ(output.sensor_reads, 16u) << "step " << step;
    } else if ((step >= 11 && step <= 15) || step == 31) {
      EXPECT_EQ(output.text, line("BACKWARD", -10, -10)) << "step " << step;
      EXPECT_EQ(output.speeds, json::array({-10, -10})) << "step " << step;
      // Escape steps read no sensor at all, so no reading can cut an escape short.
      EXPECT_EQ(output.sensor_reads, 0u) << "step " << step;
    } else {
      EXPECT_EQ(output.text, line("TURN", -5, 5)) << "step " << step;
      EXPECT_EQ(output.speeds, json::array({-5, 5})) << "step " << step;
      EXPECT_EQ(output.sensor_reads, 0u) << "step " << step;
    }
  }
}

// Step 12 is the second BACKWARD step, so the order is checked inside the escape and not on the
// step that starts it.
TEST(BraitenbergScout, EscapeStepsPrintThenDriveThenReturn) {
  auto run = run_script(scout(12, {{"ds0", 700}, {"ds15", 1000}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> texts;
  // Formatting calls are recorded as well; they are left out so that only the calls that print,
  // drive or step are compared.
  for (const auto& record : run.step_calls(12))
    if (record["call"] != "robot_get_formated_string") texts.push_back(call_text(record));
  std::vector<std::string> expected = {
      "robot_console_print(BACKWARD: -10 -10\n)",
      "differential_wheels_set_speed(-10, -10)",
      "robot_step(64)",
  };
  EXPECT_EQ(texts, expected);
}

// If the count merely paused at the unstalled step, step 11 would be the eleventh stalled one and
// step 12 would back up; the loop below expects ordinary steering there.
TEST(BraitenbergScout, OneUnstalledStepStartsTheCountAgain) {
  // Ten stalled, one not (0, 11), ten stalled: no escape. The last reading holds, so step 21 is the
  // eleventh stalled step of the second run and step 22 backs up.
  json ds0 = json::array();
  for (int k = 0; k < 10; ++k) ds0.push_back(700);
  ds0.push_back(0);
  for (int k = 0; k < 10; ++k) ds0.push_back(700);
  auto run = run_script(scout(22, {{"ds0", ds0}, {"ds15", 1000}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto outputs = step_outputs(run);
  for (int step = 0; step <= 21; ++step)
    EXPECT_EQ(outputs[step].text, line("BRAITENBERG", 0, step == 10 ? 11 : 1)) << "step " << step;
  EXPECT_EQ(outputs[22].text, line("BACKWARD", -10, -10));
}

// Pins the whole start-up order in a single pass: all lookups, the name line, all enables, and no
// reading before robot_run.
TEST(BraitenbergScout, Scout2LooksUpSixteenSensorsThenPrintsThenEnables) {
  auto run = run_script(scout(0, json::object()));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"robot_live()", "robot_get_name()"};
  for (int i = 0; i < 16; ++i) expected.push_back("robot_get_device(ds" + std::to_string(i) + ")");
  expected.push_back("robot_console_print(reset: robot name is scout2\n)");
  // Tags count up from 1 in lookup order, so sensor i has tag i + 1; tag 0 is left for a device
  // that was not found.
  for (int i = 0; i < 16; ++i)
    expected.push_back("distance_sensor_enable(" + std::to_string(i + 1) + ", 64)");
  expected.push_back("robot_run()");
  for (int i = 0; i < 16; ++i)
    expected.push_back("distance_sensor_get_value(" + std::to_string(i + 1) + ")");
  expected.push_back("robot_console_print(BRAITENBERG: 10 10\n)");
  expected.push_back("differential_wheels_set_speed(10, 10)");
  expected.push_back("robot_step(64)");
  std::vector<std::string> texts;
  for (const auto& text : run.call_texts())
    if (text != "robot_get_formated_string()") texts.push_back(text);
  EXPECT_EQ(texts, expected);
}

class BraitenbergOtherNames : public ::testing::TestWithParam<const char*> {};

// The name must match exactly. Any other name skips the lookups but not the enables or the
// readings, which then all go to tag 0; both speeds stay at 10 although the script gives sensors 0
// and 15 a reading of 1000.
TEST_P(BraitenbergOtherNames, GetNoLookupsAndDriveOnTagZero) {
  std::string name = GetParam();
  auto run = run_script({{"program", "braitenberg_scout"},
                         {"robot_name", name},
                         {"steps", 1},
                         {"readings", {{"ds0", 1000}, {"ds15", 1000}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_TRUE(run.calls("robot_get_device").empty());
  auto enables = run.calls("distance_sensor_enable");
  ASSERT_EQ(enables.size(), 16u);
  for (const auto& enable : enables) EXPECT_EQ(enable["args"], json::array({0, 64}));
  auto reads = run.calls("distance_sensor_get_value");
  // Sixteen readings in each of the two passes, 0 and 1.
  ASSERT_EQ(reads.size(), 32u);
  for (const auto& read : reads) EXPECT_EQ(read["args"], json::array({0}));
  // Tag 0 reads 0, whatever the scenario's readings say.
  std::vector<std::string> lines = {"reset: robot name is " + name + "\n",
                                    line("BRAITENBERG", 10, 10), line("BRAITENBERG", 10, 10)};
  EXPECT_EQ(run.console_texts(), lines);
}

// Near misses of the accepted name: a space before or after, a capital, one character fewer or
// more. A comparison that trims, ignores case or checks only a prefix would fail here.
INSTANTIATE_TEST_SUITE_P(Names, BraitenbergOtherNames,
                         ::testing::Values("scout2 ", "Scout2", "scout", "scout22", " scout2",
                                           "robot", ""),
                         arena::testing::text_name);

// A failed lookup must keep its place: if the found tag moved to slot 0 it would be weighed as
// sensor 0 and give 11 and -5.
TEST(BraitenbergScout, MissingSensorsAreTagZeroInTheirSlots) {
  auto run = run_script({{"program", "braitenberg_scout"},
                         {"robot_name", "scout2"},
                         {"steps", 0},
                         {"devices", json::array({"ds3"})},
                         {"readings", {{"ds0", 1000}, {"ds3", 1000}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto lookups = run.calls("robot_get_device");
  // The loop below indexes both lists up to 15, so their sizes are settled first.
  ASSERT_EQ(lookups.size(), 16u);
  auto enables = run.calls("distance_sensor_enable");
  ASSERT_EQ(enables.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    // Only the device listed in the script gets a non-zero tag; the reading given for "ds0" does
    // not make that sensor exist.
    EXPECT_EQ(lookups[i]["ret"] != 0, i == 3) << "ds" << i;
    EXPECT_EQ(enables[i]["args"][0], lookups[i]["ret"]) << "ds" << i;
  }
  // Only sensor 3 reads: 10 + 1000 * 3 / 1000 and 10 - 1000 * 5 / 1000.
  EXPECT_EQ(run.calls("differential_wheels_set_speed")[0]["args"], json::array({13, 5}));
}

// Checks the console text alone, 25 lines: the name line, then 2 + 11 + 5 + 4 + 2 = 24 steps. A
// change to the scenario's readings or length has to be matched by these counts.
TEST(BraitenbergScout, ShippedScenarioStallsEscapesAndSteersAgain) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/braitenberg_scout.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"reset: robot name is scout2\n"};
  for (int i = 0; i < 2; ++i) expected.push_back(line("BRAITENBERG", 10, 10));
  for (int i = 0; i < 11; ++i) expected.push_back(line("BRAITENBERG", 0, 1));
  for (int i = 0; i < 5; ++i) expected.push_back(line("BACKWARD", -10, -10));
  for (int i = 0; i < 4; ++i) expected.push_back(line("TURN", -5, 5));
  for (int i = 0; i < 2; ++i) expected.push_back(line("BRAITENBERG", 11, 7));
  EXPECT_EQ(run.console_texts(), expected);
}

}  // namespace
