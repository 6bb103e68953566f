// pen_wanderer: cruises at 50, 50; a reading above 10 starts a 20-step turn ("ds1" first: 10, -10;
// else "ds0": -10, 10) during which nothing is read; a new ink colour from the framework's
// generator every pass; the step comes last in each pass.

#include <gtest/gtest.h>

#include <cmath>

#include "support/script_run.h"
#include "support/wheel_phases.h"

namespace {

using arena::testing::call_text;
using arena::testing::json;
using arena::testing::Phase;
using arena::testing::run_script;
using arena::testing::speeds_of;

Phase cruising(int steps) {
  return {steps, 50, 50};
}
Phase turning_for_ds0(int steps) {
  return {steps, -10, 10};
}
Phase turning_for_ds1(int steps) {
  return {steps, 10, -10};
}

// The pass that belongs to step k runs before the k-th robot_step; `steps` passes more follow
// the first, so a scenario of n - 1 steps makes n passes.
arena::testing::ScriptRun run_passes(std::size_t passes, const json& readings) {
  return run_script({{"program", "pen_wanderer"}, {"steps", passes - 1}, {"readings", readings}});
}

// Readings of a sensor: `value` during the given steps, 0 otherwise, for `length` steps.
json reading_during(std::size_t length, std::size_t first, std::size_t last, int value) {
  json readings = json::array();
  for (std::size_t k = 0; k < length; ++k) readings.push_back(k >= first && k <= last ? value : 0);
  return readings;
}

struct WanderCase {
  const char* name;
  json readings;
  std::vector<Phase> phases;
  friend void PrintTo(const WanderCase& c, std::ostream* out) { *out << c.name; }
};

class PenWandererSpeeds : public ::testing::TestWithParam<WanderCase> {};

TEST_P(PenWandererSpeeds, WheelsFollowTheTurnCounters) {
  const WanderCase& c = GetParam();
  auto expected = speeds_of(c.phases);
  auto run = run_passes(expected.size(), c.readings);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto sets = run.calls("differential_wheels_set_speed");
  ASSERT_EQ(sets.size(), expected.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    EXPECT_EQ(sets[i]["step"], i);
    EXPECT_EQ(sets[i]["args"], expected[i]) << "pass " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PenWandererSpeeds,
    ::testing::Values(
        WanderCase{"nothing_near", json::object(), {cruising(4)}},
        WanderCase{"readings_of_exactly_ten", {{"ds0", 10}, {"ds1", 10}}, {cruising(4)}},
        // The first pass reads and acts before any step: a turn can start in pass 0.
        WanderCase{
            "ds0_fires_in_first_pass", {{"ds0", {11, 0}}}, {turning_for_ds0(20), cruising(2)}},
        WanderCase{
            "ds1_fires", {{"ds1", {0, 0, 11, 0}}}, {cruising(2), turning_for_ds1(20), cruising(2)}},
        WanderCase{"both_fire_ds1_wins",
                   {{"ds0", {500, 0}}, {"ds1", {500, 0}}},
                   {turning_for_ds1(20), cruising(1)}},
        WanderCase{"highest_reading", {{"ds0", {65535, 0}}}, {turning_for_ds0(20), cruising(1)}},
        // Still there when the turn ends: a new turn at once, no cruising step between.
        WanderCase{"obstacle_stays", {{"ds0", 200}}, {turning_for_ds0(40), turning_for_ds0(1)}},
        // Seen only during the turn's passes 1..19: never noticed, the robot cruises after.
        WanderCase{"obstacle_during_turn_unseen",
                   {{"ds0", {11, 0}}, {"ds1", reading_during(21, 1, 19, 900)}},
                   {turning_for_ds0(20), cruising(2)}},
        // Still there in pass 20, the first one that looks again: a turn for "ds1" starts then.
        WanderCase{"obstacle_during_turn_seen_after",
                   {{"ds0", {11, 0}}, {"ds1", reading_during(22, 1, 20, 900)}},
                   {turning_for_ds0(20), turning_for_ds1(20), cruising(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PenWanderer, SensorsAreReadOnlyBetweenTurns) {
  auto run = run_passes(23, {{"ds1", {11, 0}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (int step = 0; step < 23; ++step) {
    std::vector<std::string> reads;
    for (const auto& record : run.step_calls(step))
      if (record["call"] == "distance_sensor_get_value") reads.push_back(call_text(record));
    // Pass 0 starts the turn, passes 1..19 finish it, pass 20 on looks again each pass.
    if (step >= 1 && step <= 19)
      EXPECT_TRUE(reads.empty()) << "step " << step;
    else
      EXPECT_EQ(reads, std::vector<std::string>(
                           {"distance_sensor_get_value(1)", "distance_sensor_get_value(2)"}))
          << "step " << step;
  }
}

TEST(PenWanderer, PrintsTagsEnablesInEntryAndStepsLast) {
  auto run = run_passes(2, {{"ds0", {11, 0}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> texts;
  for (const auto& text : run.call_texts())
    if (text.rfind("pen_set_ink_color", 0) != 0 && text != "robot_get_formated_string()")
      texts.push_back(text);
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(ds0)",
      "robot_get_device(ds1)",
      "robot_get_device(pen)",
      "robot_console_print(ds0=1 ds1=2 pen=3\n)",
      "distance_sensor_enable(1, 64)",
      "distance_sensor_enable(2, 64)",
      "distance_sensor_get_value(1)",
      "distance_sensor_get_value(2)",
      "differential_wheels_set_speed(-10, 10)",
      "robot_step(64)",
      "differential_wheels_set_speed(-10, 10)",
      "robot_step(64)",
  };
  EXPECT_EQ(texts, expected);
  // The colour of each pass is set between its sensing and its wheel speeds.
  auto step0 = run.step_calls(0);
  std::vector<std::string> tail;
  for (std::size_t i = step0.size() - 3; i < step0.size(); ++i) tail.push_back(step0[i]["call"]);
  EXPECT_EQ(tail, std::vector<std::string>(
                      {"pen_set_ink_color", "differential_wheels_set_speed", "robot_step"}));
  EXPECT_EQ(run.console_texts(), std::vector<std::string>({"ds0=1 ds1=2 pen=3\n"}));
}

TEST(PenWanderer, MissingDevicesShowAsZeroAndAreUsedUnchanged) {
  auto run = run_script({{"program", "pen_wanderer"},
                         {"steps", 1},
                         {"devices", json::array({"ds1"})},
                         {"readings", {{"ds0", 99}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(), std::vector<std::string>({"ds0=0 ds1=1 pen=0\n"}));
  for (const auto& set : run.calls("pen_set_ink_color")) EXPECT_EQ(set["args"][0], 0);
  // "ds0" is missing, so its reading is 0 and the robot cruises.
  for (const auto& set : run.calls("differential_wheels_set_speed"))
    EXPECT_EQ(set["args"], json::array({50, 50}));
}

std::vector<json> ink_colours(std::size_t passes) {
  auto run = run_passes(passes, json::object());
  EXPECT_EQ(run.exit_code, 0) << run.console;
  std::vector<json> colours;
  for (const auto& set : run.calls("pen_set_ink_color")) colours.push_back(set["args"]);
  EXPECT_EQ(colours.size(), passes);
  return colours;
}

TEST(PenWandererColours, TwoRunsDrawTheSameColours) {
  auto first = ink_colours(30);
  auto second = ink_colours(30);
  EXPECT_EQ(first, second);
  // And the colour does change from pass to pass.
  std::size_t changes = 0;
  for (std::size_t i = 1; i < first.size(); ++i) changes += first[i] != first[i - 1];
  EXPECT_GT(changes, 0u);
}

TEST(PenWandererColours, EachComponentIsAWholeNumberOf32767thsAndTheLevelIsOne) {
  for (const json& colour : ink_colours(100)) {
    ASSERT_EQ(colour.size(), 5u);
    for (int component = 1; component <= 3; ++component) {
      double value = colour[component];
      EXPECT_GE(value, 0.0) << colour;
      EXPECT_LE(value, 1.0) << colour;
      // q / 32767 rounded to a 32-bit float is off by at most 2^-24 of 1, so scaled back it lies
      // within 32767 * 2^-24 (about 0.002) of the whole number q.
      double scaled = value * 32767.0;
      EXPECT_NEAR(scaled, std::round(scaled), 32767.0 * std::ldexp(1.0, -24)) << colour;
    }
    EXPECT_EQ(colour[4], 1.0) << colour;
  }
}

// The first 60 draws of the framework's generator from its state before any seeding (that of seed
// 1), worked out once from its definition: the state steps by state * 1103515245 + 12345 at each
// draw, which gives bits 16 to 30 of it.
const int first_draws[60] = {16838, 5758,  10113, 17515, 31051, 5627,  23010, 7419,  16212, 4086,
                             2749,  12767, 9084,  12060, 32225, 17543, 25089, 21183, 25137, 25566,
                             26966, 4978,  20495, 10311, 11367, 30054, 17031, 13145, 19882, 25736,
                             30524, 28505, 28394, 22102, 24851, 19067, 12754, 11653, 6561,  27096,
                             13628, 15188, 32085, 4143,  6967,  31406, 24165, 13403, 25562, 24834,
                             31353, 920,   10444, 24803, 7962,  19318, 1422,  31327, 10457, 1945};

TEST(PenWandererColours, ThirdDrawIsRedSecondGreenFirstBlue) {
  auto colours = ink_colours(20);
  ASSERT_EQ(colours.size(), 20u);
  auto component = [](int draw) { return static_cast<float>(draw / 32767.0); };
  for (std::size_t pass = 0; pass < colours.size(); ++pass) {
    const json& colour = colours[pass];
    EXPECT_EQ(colour[1].get<float>(), component(first_draws[3 * pass + 2])) << colour;
    EXPECT_EQ(colour[2].get<float>(), component(first_draws[3 * pass + 1])) << colour;
    EXPECT_EQ(colour[3].get<float>(), component(first_draws[3 * pass])) << colour;
  }
}

TEST(PenWanderer, ShippedScenarioTurnsForDs1AndIgnoresWhatItSeesMeanwhile) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/pen_wanderer.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<json> speeds;
  for (const auto& set : run.calls("differential_wheels_set_speed")) speeds.push_back(set["args"]);
  EXPECT_EQ(speeds, speeds_of({cruising(3), turning_for_ds1(20), cruising(4)}));
  EXPECT_EQ(run.calls("pen_set_ink_color").size(), speeds.size());
}

}  // namespace
