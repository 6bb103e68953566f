// soccer_robot_a and soccer_robot_b: team and role from the robot's name, field players' random
// 100-step cycles, the goalkeeper's rule on the 80-byte field state.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;
using arena::testing::ScriptRun;

const json stop = {0, 0};
const json straight = {100, 100};
const json turn = {-40, 40};
const json forward = {50, 50};
const json backward = {-50, -50};

// The first draws of the framework's generator for the robots below, worked out once from its
// definition: seeded with the sum of the name's first two characters as signed 8-bit values, the
// state steps by state * 1103515245 + 12345 at each draw, which gives bits 16 to 30 of it.
const std::vector<int> b1_draws = {17631, 5946};  // seed 'b' + '1' = 147
const int y2_first_draw = 28534;                  // seed 'y' + '2' = 171
const int first_draw_of_less_than_1 = 367;        // seed '<' + '1' = 109

int turn_start_of(int draw) {
  return draw / 468 + 30;
}

// A message on each of the given steps.
json messages_on(const std::vector<int>& steps, const json& body) {
  json list = json::array();
  for (int step : steps) {
    json message = body;
    message["step"] = step;
    list.push_back(message);
  }
  return list;
}

std::vector<int> steps_from_to(int first, int last, int stride = 1) {
  std::vector<int> steps;
  for (int step = first; step <= last; step += stride) steps.push_back(step);
  return steps;
}

// The wheel speeds set on each step, checking that every step sets them exactly once and
// returns 64.
std::vector<json> speeds_per_step(const ScriptRun& run, int steps) {
  auto sets = run.calls("differential_wheels_set_speed");
  EXPECT_EQ(sets.size(), static_cast<std::size_t>(steps + 1));
  std::vector<json> speeds;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    EXPECT_EQ(sets[k]["step"], k);
    speeds.push_back(sets[k]["args"]);
  }
  for (const auto& step : run.calls("robot_step")) EXPECT_EQ(step["args"], json::array({64}));
  return speeds;
}

// Little-endian bytes of floats as hex, for messages that hold NaN (which JSON cannot).
std::string floats_hex(const std::vector<float>& values) {
  std::string hex;
  for (float value : values) {
    unsigned char bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2], bytes[3]);
    hex += text;
  }
  return hex;
}

const float nan = std::numeric_limits<float>::quiet_NaN();

// A field state of NaN everywhere but the two goalkeepers' coordinates (floats 7 and 16) and the
// ball's (float 19): a rule that read any other float would see NaN and stand still.
std::vector<float> field_state(float first_goalkeeper, float second_goalkeeper, float ball) {
  std::vector<float> floats(20, nan);
  floats[7] = first_goalkeeper;
  floats[16] = second_goalkeeper;
  floats[19] = ball;
  return floats;
}

ScriptRun run_soccer(const std::string& program, const std::string& name, int steps,
                     const json& messages) {
  return run_script({{"program", program},
                     {"robot_name", name},
                     {"steps", steps},
                     {"messages", {{"receiver", messages}}}});
}

// ---- The program as a whole ---------------------------------------------------------------------

class SoccerPrograms : public ::testing::TestWithParam<std::string> {};

TEST_P(SoccerPrograms, ResetReadsTheNameThenEnablesAndEachStepSetsTheWheels) {
  auto run = run_soccer(GetParam(), "b1", 1, messages_on({1}, {{"hex", "00"}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_name()",
      "robot_get_device(receiver)",
      "robot_get_formated_string()",
      "robot_get_formated_string()",
      "robot_console_print(reset done\n)",
      "receiver_enable(1, 64)",
      "robot_run()",
      "receiver_get_buffer_size(1)",
      "differential_wheels_set_speed(0, 0)",
      "robot_step(64)",
      "receiver_get_buffer_size(1)",
      "receiver_get_buffer(1)",
      "differential_wheels_set_speed(100, 100)",
      "robot_step(64)",
  };
  EXPECT_EQ(run.call_texts(), expected);
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 1},
                             {"status", 0},
                             {"program", GetParam()},
                             {"robot", "b1"}}));
}

TEST_P(SoccerPrograms, FieldPlayerCyclesAreFortyNineStraightThenDrawn) {
  // One-byte messages: a field player counts any message as a tick, whatever its size.
  const int steps = 300;
  const std::string name = "b1";
  auto run =
      run_soccer(GetParam(), name, steps, messages_on(steps_from_to(1, steps), {{"hex", "00"}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto speeds = speeds_per_step(run, steps);

  // The first cycle turns from its 50th step on; each later one from a turn_start drawn at the
  // end of the cycle before it.
  std::vector<int> turn_starts = {50, turn_start_of(b1_draws[0]), turn_start_of(b1_draws[1])};
  ASSERT_EQ(turn_starts, (std::vector<int>{50, 67, 42}));

  EXPECT_EQ(speeds[0], stop);  // no message during step 0
  for (int cycle = 0; cycle < 3; ++cycle) {
    EXPECT_GE(turn_starts[cycle], 30);
    EXPECT_LE(turn_starts[cycle], 100);
    for (int i = 1; i <= 100; ++i) {
      int step = 100 * cycle + i;
      EXPECT_EQ(speeds[step], i < turn_starts[cycle] ? straight : turn)
          << "cycle " << cycle + 1 << ", step " << i << " of it";
    }
  }
}

TEST_P(SoccerPrograms, BothProgramsBehaveAlikeForEveryRole) {
  // Against soccer_robot_a's trace, for a field player, a goalkeeper and a robot without a role.
  auto messages =
      messages_on(steps_from_to(1, 120, 2), {{"hex", floats_hex(field_state(0.0f, 0.5f, 0.3f))}});
  for (const std::string name : {"y2", "y3", "b3", "x4"}) {
    auto expected = run_soccer("soccer_robot_a", name, 120, messages);
    auto run = run_soccer(GetParam(), name, 120, messages);
    ASSERT_EQ(run.exit_code, 0) << run.console;
    EXPECT_EQ(run.call_texts(), expected.call_texts()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Both, SoccerPrograms,
                         ::testing::Values("soccer_robot_a", "soccer_robot_b"),
                         [](const auto& info) { return info.param; });

// ---- Field players ------------------------------------------------------------------------------

TEST(SoccerFieldPlayer, CycleAdvancesOnlyOnStepsWithAMessage) {
  // A message on every third step: the steps between stand still and do not count.
  const int steps = 330;
  auto run = run_soccer("soccer_robot_a", "y2", steps,
                        messages_on(steps_from_to(3, steps, 3), {{"i32", {1}}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto speeds = speeds_per_step(run, steps);

  int second_turn_start = turn_start_of(y2_first_draw);
  for (int step = 0; step <= steps; ++step) {
    if (step == 0 || step % 3 != 0) {
      EXPECT_EQ(speeds[step], stop) << "step " << step;
      continue;
    }
    int tick = step / 3;  // 1, 2, ... counts the messages
    int turn_start = tick <= 100 ? 50 : second_turn_start;
    int in_cycle = tick <= 100 ? tick : tick - 100;
    EXPECT_EQ(speeds[step], in_cycle < turn_start ? straight : turn) << "step " << step;
  }
}

TEST(SoccerFieldPlayer, RobotsWhoseNameSumsMatchDrawTheSameCycles) {
  // b2 and c1 both sum to 148; b1 sums to 147.
  const int steps = 400;
  auto messages = messages_on(steps_from_to(1, steps), {{"hex", "0102"}});
  auto b2 = run_soccer("soccer_robot_a", "b2", steps, messages);
  auto c1 = run_soccer("soccer_robot_b", "c1", steps, messages);
  auto b1 = run_soccer("soccer_robot_a", "b1", steps, messages);
  auto b2_speeds = speeds_per_step(b2, steps);
  EXPECT_EQ(speeds_per_step(c1, steps), b2_speeds);
  EXPECT_NE(speeds_per_step(b1, steps), b2_speeds);

  // Structure of each cycle: turn_start - 1 straight steps, then turning, turn_start in 30..100.
  for (int cycle = 0; cycle < 4; ++cycle) {
    int straight_steps = 0;
    while (straight_steps < 100 && b2_speeds[100 * cycle + straight_steps + 1] == straight)
      ++straight_steps;
    for (int i = straight_steps + 1; i <= 100; ++i) EXPECT_EQ(b2_speeds[100 * cycle + i], turn);
    EXPECT_GE(straight_steps + 1, 30) << "cycle " << cycle + 1;
    EXPECT_LE(straight_steps + 1, 100) << "cycle " << cycle + 1;
    if (cycle == 0) {
      EXPECT_EQ(straight_steps, 49);
    }
  }
}

TEST(SoccerFieldPlayer, TheSmallestDrawGivesTwentyNineStraightSteps) {
  // "<" (60) and "1" (49) seed 109, whose first draw is below 468: turn_start 30.
  const std::string name = "<1";
  ASSERT_LT(first_draw_of_less_than_1, 468);
  auto run =
      run_soccer("soccer_robot_a", name, 200, messages_on(steps_from_to(1, 200), {{"i32", {0}}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto speeds = speeds_per_step(run, 200);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(speeds[100 + i], i <= 29 ? straight : turn) << i;
}

// ---- Names and roles ----------------------------------------------------------------------------

struct NameCase {
  const char* label;
  const char* name;
  json command;  // on a step with a field state in which either goalkeeper would move forward
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }
};

class SoccerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SoccerNames, NameGivesTheRole) {
  const NameCase& c = GetParam();
  auto run = run_soccer("soccer_robot_a", c.name, 3,
                        messages_on({2}, {{"hex", floats_hex(field_state(0.0f, 0.0f, 0.1f))}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.calls("robot_get_name")[0]["ret"], c.name);
  EXPECT_EQ(run.console_texts(), std::vector<std::string>{"reset done\n"});
  auto speeds = speeds_per_step(run, 3);
  EXPECT_EQ(speeds, (std::vector<json>{stop, stop, c.command, stop}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SoccerNames,
    ::testing::Values(NameCase{"second_team_goalkeeper", "y3", forward},
                      NameCase{"first_team_goalkeeper", "b3", forward},
                      NameCase{"goalkeeper_with_a_longer_name", "b3_keeper", forward},
                      NameCase{"field_player_one", "b1", straight},
                      NameCase{"field_player_two", "y2", straight},
                      NameCase{"player_four", "x4", stop}, NameCase{"player_zero", "b0", stop},
                      NameCase{"one_character", "y", stop},
                      NameCase{"a_three_alone_is_a_team_letter", "3", stop},
                      NameCase{"empty", "", stop}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoccerRobot, WithoutAReceiverEveryRobotStandsStill) {
  for (const std::string name : {"y1", "y3"}) {
    auto run = run_script({{"program", "soccer_robot_a"},
                           {"robot_name", name},
                           {"steps", 3},
                           {"devices", json::array()},
                           {"messages", {{"receiver", messages_on({1, 2, 3}, {{"i32", {1}}})}}}});
    ASSERT_EQ(run.exit_code, 0) << run.console;
    EXPECT_EQ(run.calls("receiver_enable")[0]["args"], json::array({0, 64}));
    for (const auto& speed : speeds_per_step(run, 3)) EXPECT_EQ(speed, stop) << name;
  }
}

// ---- The goalkeeper -----------------------------------------------------------------------------

struct GoalieCase {
  const char* label;
  const char* name;
  float own;   // the goalkeeper's coordinate, in its team's record
  float ball;  // float 19
  json command;
  friend void PrintTo(const GoalieCase& c, std::ostream* out) { *out << c.label; }
};

class SoccerGoalkeeper : public ::testing::TestWithParam<GoalieCase> {};

TEST_P(SoccerGoalkeeper, FollowsTheBallWithinItsBand) {
  const GoalieCase& c = GetParam();
  bool second_team = c.name[0] == 'y';
  auto floats = field_state(second_team ? nan : c.own, second_team ? c.own : nan, c.ball);
  auto run =
      run_soccer("soccer_robot_a", c.name, 1, messages_on({1}, {{"hex", floats_hex(floats)}}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto speeds = speeds_per_step(run, 1);
  EXPECT_EQ(speeds[0], stop);
  EXPECT_EQ(speeds[1], c.command);
}

const float near_001 = 0.01f;                         // just below 0.01
const float above_001 = std::nextafter(0.01f, 1.0f);  // just above 0.01
const float near_016 = 0.16f;                         // just below 0.16
const float above_016 = std::nextafter(0.16f, 1.0f);  // just above 0.16

INSTANTIATE_TEST_SUITE_P(
    Table, SoccerGoalkeeper,
    ::testing::Values(
        GoalieCase{"level_with_the_ball", "b3", 0.0f, 0.0f, stop},
        GoalieCase{"ball_ahead", "b3", 0.0f, 0.5f, forward},
        GoalieCase{"ball_behind", "y3", 0.0f, -0.5f, backward},
        // The dead band: the float nearest 0.01 lies below 0.01, its upper neighbour above.
        GoalieCase{"difference_nearest_001", "b3", 0.0f, near_001, stop},
        GoalieCase{"difference_above_001", "b3", 0.0f, above_001, forward},
        GoalieCase{"difference_nearest_minus_001", "y3", 0.0f, -near_001, stop},
        GoalieCase{"difference_below_minus_001", "y3", 0.0f, -above_001, backward},
        // The difference is rounded to single precision before the comparison: 0.01f + 3e-10
        // rounds back to 0.01f, which is not above 0.01, though the exact difference is.
        GoalieCase{"single_precision_difference_up", "b3", -3e-10f, near_001, stop},
        GoalieCase{"single_precision_difference_down", "y3", 3e-10f, -near_001, stop},
        // The band limits, compared in double precision.
        GoalieCase{"own_nearest_016_ball_ahead", "b3", near_016, 0.5f, forward},
        GoalieCase{"own_above_016_ball_ahead", "b3", above_016, 0.5f, stop},
        GoalieCase{"own_nearest_minus_016_ball_behind", "y3", -near_016, -0.5f, backward},
        GoalieCase{"own_below_minus_016_ball_behind", "y3", -above_016, -0.5f, stop},
        GoalieCase{"past_upper_limit_ball_ahead", "b3", 0.2f, 0.5f, stop},
        GoalieCase{"past_upper_limit_ball_behind", "b3", 0.2f, -0.5f, backward},
        GoalieCase{"past_lower_limit_ball_behind", "y3", -0.2f, -0.5f, stop},
        GoalieCase{"past_lower_limit_ball_ahead", "y3", -0.2f, 0.5f, forward},
        GoalieCase{"own_nan", "b3", nan, 0.5f, stop}, GoalieCase{"ball_nan", "y3", 0.0f, nan, stop},
        GoalieCase{"own_minus_infinity", "b3", -std::numeric_limits<float>::infinity(), 0.5f,
                   forward}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoccerGoalkeeperTeams, TeamLetterChoosesFloatSevenOrSixteen) {
  // Float 7 at 0.0 and float 16 at 0.5 with the ball at 0.3: the first team's goalkeeper is behind
  // the ball, the second team's ahead of it.
  auto message = messages_on({1}, {{"hex", floats_hex(field_state(0.0f, 0.5f, 0.3f))}});
  struct {
    const char* name;
    json command;
  } cases[] = {{"y3", backward}, {"b3", forward}, {"Y3", forward}, {"z3", forward}};
  for (const auto& c : cases) {
    auto run = run_soccer("soccer_robot_a", c.name, 1, message);
    ASSERT_EQ(run.exit_code, 0) << run.console;
    EXPECT_EQ(speeds_per_step(run, 1)[1], c.command) << c.name;
  }
}

TEST(SoccerGoalkeeperTeams, AMessageTooShortForTheFieldStateGivesStop) {
  // The same floats cut to various lengths: the ball's coordinate ends at byte 80. With the
  // goalkeeper at -0.5 even a ball coordinate that lost its last byte (and so reads as almost 0)
  // would still send it forward; only the size check stops it.
  std::string full = floats_hex(field_state(-0.5f, -0.5f, 0.5f));
  struct {
    std::string hex;
    json command;
  } cases[] = {{full, forward},
               {full + "ffffffff", forward},  // bytes past the field state are not read
               {full.substr(0, 2 * 79), stop},
               {full.substr(0, 2 * 72), stop},
               {full.substr(0, 2 * 4), stop},
               {"00", stop}};
  for (const std::string name : {"b3", "y3"}) {
    for (const auto& c : cases) {
      auto run = run_soccer("soccer_robot_a", name, 1, messages_on({1}, {{"hex", c.hex}}));
      ASSERT_EQ(run.exit_code, 0) << run.console;
      EXPECT_EQ(speeds_per_step(run, 1)[1], c.command)
          << name << ", " << c.hex.size() / 2 << " bytes";
    }
  }
}

TEST(SoccerGoalkeeperTeams, DecidesFromEachMessageAlone) {
  // Ahead, level, behind, no message, ahead again: no state carries from one step to the next.
  std::vector<float> balls = {0.5f, 0.0f, -0.5f};
  json messages = json::array();
  for (int i = 0; i < 3; ++i)
    messages.push_back({{"step", i + 1}, {"hex", floats_hex(field_state(0.0f, nan, balls[i]))}});
  messages.push_back({{"step", 5}, {"hex", floats_hex(field_state(0.0f, nan, 0.5f))}});
  auto run = run_soccer("soccer_robot_a", "b3", 5, messages);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(speeds_per_step(run, 5),
            (std::vector<json>{stop, forward, stop, backward, stop, forward}));
}

TEST(SoccerRobot, ShippedScenariosRun) {
  auto scenarios = arena::testing::source_directory() / "scenarios";
  // The goalkeeper follows the ball, stops at its band limits and in the dead band.
  auto goalkeeper = arena::testing::run_script_file(scenarios / "soccer_robot_a.json");
  ASSERT_EQ(goalkeeper.exit_code, 0) << goalkeeper.console;
  EXPECT_EQ(speeds_per_step(goalkeeper, 9),
            (std::vector<json>{stop, forward, forward, stop, backward, stop, stop, backward, stop,
                               stop}));
  // The field player turns from the 50th message on.
  auto field_player = arena::testing::run_script_file(scenarios / "soccer_robot_b.json");
  ASSERT_EQ(field_player.exit_code, 0) << field_player.console;
  auto speeds = speeds_per_step(field_player, 60);
  for (int step = 1; step <= 60; ++step)
    EXPECT_EQ(speeds[step], step < 50 ? straight : turn) << step;
}

}  // namespace
