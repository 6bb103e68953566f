// gripper_routine: the 260-tick routine of gripper, servo and wheel commands, repeated without end.

#include <gtest/gtest.h>

#include <map>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;
using arena::testing::ScriptRun;

// Tags in order of lookup: servo 1, gripper 2, camera 3.
const std::map<int, std::vector<std::string>> routine = {
    {0, {"gripper_set_position(2, 0.058)"}},
    {20, {"servo_set_position(1, 0.0)"}},
    {40, {"gripper_set_position(2, 0.0)"}},
    {80, {"servo_set_position(1, -1.5)"}},
    {100, {"differential_wheels_set_speed(-2, 2)"}},
    {140, {"differential_wheels_set_speed(20, 20)"}},
    {160, {"differential_wheels_set_speed(-2, 2)"}},
    {200, {"differential_wheels_set_speed(0, 0)", "servo_set_position(1, 0.0)"}},
    {220, {"gripper_set_position(2, 0.058)"}},
    {240, {"servo_set_position(1, -1.5)"}},
};

// The calls of one pass: the tick's actions, then the image and the step.
std::vector<std::string> pass_calls(int tick) {
  std::vector<std::string> calls;
  // The modulo folds any pass onto the 260-tick cycle: pass 460 looks up 200 and gets the stop and
  // the servo command. A tick without an entry, such as 201 or 259, leaves the list empty, so only
  // the image and the step follow.
  if (auto actions = routine.find(tick % 260); actions != routine.end()) calls = actions->second;
  calls.push_back("camera_get_image(3)");
  calls.push_back("robot_step(64)");
  return calls;
}

std::vector<std::string> texts_of(const std::vector<json>& records) {
  std::vector<std::string> texts;
  for (const json& record : records) texts.push_back(arena::testing::call_text(record));
  return texts;
}

// Two whole cycles and the first pass of a third: passes 0 to 520.
// Registration, the three lookups and the enables in the entry, before the first pass.
const std::vector<std::string> start_up_calls = {
    "robot_live()",
    "robot_get_device(servo)",
    "robot_get_device(gripper)",
    "robot_get_device(camera)",
    "gripper_enable_resistivity(2, 64)",
    "gripper_enable_position(2, 64)",
    "servo_enable_position(1, 64)",
    "camera_enable(3, 64)",
};

// Passes count from 0, so 520 steps make 521 passes: 0 to 259, 260 to 519, and pass 520, which is
// tick 0 again. A tick case above this number would find no calls in the shared run.
const int long_run_steps = 520;

// The static local is set on the first call and then shared by the tests of this process, which
// saves repeating the long run. It is const, so no test can change what another one sees.
const ScriptRun& long_run() {
  static const ScriptRun run =
      run_script({{"program", "gripper_routine"}, {"steps", long_run_steps}});
  return run;
}

TEST(GripperRoutine, FirstPassOnlyOpensTheGripperThenFetchesTheImageAndSteps) {
  // Even with no steps to complete, the program makes its first pass up to and including the
  // robot_step call, so one step call is expected here.
  auto run = run_script({{"program", "gripper_routine"}, {"steps", 0}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = start_up_calls;
  expected.insert(expected.end(), {
                                      "gripper_set_position(2, 0.058)",
                                      "camera_get_image(3)",
                                      "robot_step(64)",
                                  });
  EXPECT_EQ(run.call_texts(), expected);
  EXPECT_TRUE(run.console_texts().empty());
}

struct TickCase {
  const char* name;
  int tick;  // passes since the start
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TickCase. It makes a failing parameter print as its name and tick.
void PrintTo(const TickCase& c, std::ostream* out) {
  *out << c.name << " (tick " << c.tick << ")";
}

class GripperRoutineTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(GripperRoutineTicks, PassMakesTheRoutinesCallsThenImageAndStep) {
  const ScriptRun& run = long_run();
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto calls = texts_of(run.step_calls(GetParam().tick));
  // Step 0 also holds the calls made before the loop. The 8 has to match the size of
  // start_up_calls, or the comparison starts at the wrong call.
  if (GetParam().tick == 0) calls.erase(calls.begin(), calls.begin() + 8);  // start-up calls
  EXPECT_EQ(calls, pass_calls(GetParam().tick));
}

// The cases take ticks with an action, ticks just after one, and the wrap between cycles: 259 has
// no entry, 260 and 520 fold to 0, and 460 folds to 200.
INSTANTIATE_TEST_SUITE_P(
    Table, GripperRoutineTicks,
    ::testing::Values(TickCase{"open_at_start", 0}, TickCase{"no_action_after_start", 1},
                      TickCase{"servo_a", 20}, TickCase{"close", 40}, TickCase{"servo_b", 80},
                      TickCase{"turn", 100}, TickCase{"drive", 140}, TickCase{"turn_again", 160},
                      TickCase{"stop_before_servo", 200}, TickCase{"no_action_after_stop", 201},
                      TickCase{"open_again", 220}, TickCase{"servo_b_again", 240},
                      TickCase{"last_tick_of_cycle", 259}, TickCase{"second_cycle_opens", 260},
                      TickCase{"second_cycle_stop", 460}, TickCase{"third_cycle_opens", 520}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GripperRoutine, EveryPassOfTwoCyclesFollowsTheRoutine) {
  const ScriptRun& run = long_run();
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = start_up_calls;
  // The bound is inclusive because pass 520 still makes its calls, its robot_step among them,
  // before the run ends.
  for (int tick = 0; tick <= long_run_steps; ++tick)
    for (const std::string& call : pass_calls(tick)) expected.push_back(call);
  EXPECT_EQ(run.call_texts(), expected);
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", long_run_steps},
                             {"status", 0},
                             {"program", "gripper_routine"},
                             {"robot", "robot"}}));
}

TEST(GripperRoutine, WheelsAreNotSetBeforeTick100OfTheFirstCycle) {
  const ScriptRun& run = long_run();
  auto speeds = run.calls("differential_wheels_set_speed");
  ASSERT_FALSE(speeds.empty());
  // The routine's first wheel command is its entry at 100, and the records are in the order of the
  // calls, so the front one is the earliest.
  EXPECT_EQ(speeds.front()["step"], 100);
}

TEST(GripperRoutine, MissingDevicesGetTagZeroAndTheRoutineRunsOn) {
  // The empty device list makes the three lookups fail, which shows as tag 0 in the calls that
  // follow them.
  auto run =
      run_script({{"program", "gripper_routine"}, {"steps", 20}, {"devices", json::array()}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(servo)",
      "robot_get_device(gripper)",
      "robot_get_device(camera)",
      "gripper_enable_resistivity(0, 64)",
      "gripper_enable_position(0, 64)",
      "servo_enable_position(0, 64)",
      "camera_enable(0, 64)",
      "gripper_set_position(0, 0.058)",
      "camera_get_image(0)",
      "robot_step(64)",
  };
  auto texts = run.call_texts();
  // Only the start is compared, since passes 1 to 20 follow it. This check keeps the end iterator
  // below within the list.
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);
  auto servo = run.calls("servo_set_position");
  // Passes 0 to 20 reach the servo entry at 20 but not the next one at 80, so exactly one command
  // is due.
  ASSERT_EQ(servo.size(), 1u);
  EXPECT_EQ(servo[0]["step"], 20);
  EXPECT_EQ(servo[0]["args"], json::array({0, 0.0}));
}

}  // namespace
