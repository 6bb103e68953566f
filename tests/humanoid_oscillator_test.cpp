// humanoid_oscillator: 21 oscillators printed at start-up; each step every servo gets
// max(0, amplitude x sin(t)) from its own oscillator, or 0 when none drives it; t grows by 0.1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;
using arena::testing::ScriptRun;

// Each test runs the program through the script runner and compares the calls and console lines it
// leaves with values worked out here. commands_per_call turns the trace into rows of positions,
// one row per call and one column per joint, for the tests of the motion. Most of those tests
// share the single run held by long_run; start-up, missing devices and the shipped scenario get
// runs of their own. A joint is named by its zero-based place in joint_names, and with every
// device present its tag is that place plus one.
const std::vector<std::string> joint_names = {
    "back_1",     "back_2",        "left_hip_1",    "left_hip_2",       "left_hip_3",
    "left_knee",  "left_ankle_1",  "left_ankle_2",  "left_shoulder_1",  "left_shoulder_2",
    "left_elbow", "neck",          "right_hip_1",   "right_hip_2",      "right_hip_3",
    "right_knee", "right_ankle_1", "right_ankle_2", "right_shoulder_1", "right_shoulder_2",
    "right_elbow"};
// Places in joint_names, so the two lists must change together. They are back_1, back_2,
// left_hip_3, left_ankle_2, right_hip_3 and right_ankle_2, the six rows that start-up prints as
// none.
const std::set<int> undriven_joints = {0, 1, 4, 7, 14, 17};
// left_knee and right_knee, the two joints whose amplitude is 2.8 instead of 1.4.
const std::set<int> knees = {5, 15};

// The trace shows a 32-bit float as its shortest decimal, which reads back as the same float.
float as_float(const json& number) {
  // Narrowing back to float is what lets the tests compare positions with exact equality instead
  // of a tolerance.
  return static_cast<float>(number.get<double>());
}

// The positions commanded by each call of run: element k holds the 21 positions of call k, by
// tag. The reset function's own commands come before robot_run and are left out.
std::vector<std::vector<float>> commands_per_call(const ScriptRun& run) {
  std::vector<std::vector<float>> commands;
  // Latched by robot_run. The step number could not separate the two groups, since start-up and
  // the first call both belong to step 0.
  bool running = false;
  for (const json& record : run.calls()) {
    if (record["call"] == "robot_run") running = true;
    if (!running || record["call"] != "servo_set_position") continue;
    std::size_t call = record["step"].get<std::size_t>();
    // A step that commands nothing leaves an empty row, so a test should check a row's size, or
    // rely on the test of the tags, before it indexes a joint.
    if (commands.size() <= call) commands.resize(call + 1);
    // The tag in args[0] is not looked at: a column is the order of arrival. It equals the joint's
    // index only because the servos are commanded in tag order, which
    // EveryServoIsCommandedOnceEveryCallInIndexOrder checks.
    commands[call].push_back(as_float(record["args"][1]));
  }
  return commands;
}

// One run long enough to pass through a whole sine period and into the next.
const ScriptRun& long_run() {
  // Made on first use and then shared, so the program runs once for all callers in the process. 70
  // steps give calls 0 to 70, and t reaches about 7.0, beyond the period of 6.283.
  static const ScriptRun run = run_script({{"program", "humanoid_oscillator"}, {"steps", 70}});
  return run;
}

TEST(HumanoidOscillator, StartUpPrintsOneAlignedLinePerOscillator) {
  auto run = run_script({{"program", "humanoid_oscillator"}, {"steps", 0}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // The name and its comma fill a 17-character column; 16-character names leave no padding.
  std::vector<std::string> expected = {
      "joint controlled=none,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=none,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=left_hip_1,       amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=left_hip_2,       amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=none,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=left_knee,        amplitude=2.800, omega=1, fi=0.000\n",
      "joint controlled=left_ankle_1,     amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=none,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=left_shoulder_1,  amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=left_shoulder_2,  amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=left_elbow,       amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=neck,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=right_hip_1,      amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=right_hip_2,      amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=none,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=right_knee,       amplitude=2.800, omega=1, fi=0.000\n",
      "joint controlled=right_ankle_1,    amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=none,             amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=right_shoulder_1, amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=right_shoulder_2, amplitude=1.400, omega=1, fi=0.000\n",
      "joint controlled=right_elbow,      amplitude=1.400, omega=1, fi=0.000\n",
  };
  EXPECT_EQ(run.console_texts(), expected);
  // "neck," and twelve spaces, spelled out, since the column is easy to miscount.
  std::string neck_label = "joint controlled=neck," + std::string(12, ' ') + " amplitude=";
  // Row 11 is the neck. The comparison above does not stop the test when it fails, so at() is used
  // to throw on a short list rather than read past its end.
  EXPECT_EQ(run.console_texts().at(11).substr(0, neck_label.size()), neck_label);
}

TEST(HumanoidOscillator, ResetLooksUpAndZeroesEveryServoBeforeTheOscillatorsArePrinted) {
  auto run = run_script({{"program", "humanoid_oscillator"}, {"steps", 0}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"robot_live()"};
  for (const auto& name : joint_names) expected.push_back("robot_get_device(" + name + ")");
  for (int tag = 1; tag <= 21; ++tag)
    expected.push_back("servo_set_position(" + std::to_string(tag) + ", 0.0)");
  // The expected prefix holds 1 + 21 + 21 = 43 calls: every lookup comes before the first servo is
  // zeroed. The size check keeps the iterator range below within texts.
  auto texts = run.call_texts();
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);

  // The 21 lines come after reset and before the first step is run.
  std::vector<std::string> tail;
  // Formatting and printing calls are dropped, so the first call left must be robot_run; another
  // servo command after the reset would show up here. rfind with position 0 tests only whether the
  // text starts with the prefix.
  for (std::size_t i = expected.size(); i < texts.size(); ++i)
    if (texts[i] != "robot_get_formated_string()" && texts[i].rfind("robot_console_print(", 0) != 0)
      tail.push_back(texts[i]);
  ASSERT_FALSE(tail.empty());
  EXPECT_EQ(tail.front(), "robot_run()");
  EXPECT_EQ(run.console_texts().size(), 21u);
}

TEST(HumanoidOscillator, EveryServoIsCommandedOnceEveryCallInIndexOrder) {
  const ScriptRun& run = long_run();
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<json> steps = run.calls("robot_step");
  // One robot_step closes each of the calls 0 to 70, hence one more than the number of steps.
  ASSERT_EQ(steps.size(), 71u);
  for (const json& step : steps) EXPECT_EQ(step["args"], json::array({64}));

  // Starts at 1 because step 0 also holds the 21 commands of the reset, which would double the
  // list of tags.
  for (int call = 1; call <= 70; ++call) {
    std::vector<int> tags;
    for (const json& record : run.step_calls(call))
      if (record["call"] == "servo_set_position") tags.push_back(record["args"][0].get<int>());
    std::vector<int> expected(21);
    for (int i = 0; i < 21; ++i) expected[i] = i + 1;
    // Comparing whole lists catches a servo left out, commanded twice or out of order.
    EXPECT_EQ(tags, expected) << "call " << call;
  }
  EXPECT_EQ(commands_per_call(run).size(), 71u);
}

TEST(HumanoidOscillator, FirstCallsCommandZeroThenTheSineOfATenth) {
  auto commands = commands_per_call(long_run());
  ASSERT_GE(commands.size(), 2u);
  ASSERT_EQ(commands[0].size(), 21u);
  for (int joint = 0; joint < 21; ++joint) EXPECT_EQ(commands[0][joint], 0.0f) << joint;

  // Multiplied in double and narrowed once, giving about 0.1398 here and 0.2795 for the knees.
  // Multiplying in float could round differently and break the exact comparison.
  const float joint_value = static_cast<float>(1.4 * std::sin(0.1));
  const float knee_value = static_cast<float>(2.8 * std::sin(0.1));
  ASSERT_EQ(commands[1].size(), 21u);
  for (int joint = 0; joint < 21; ++joint) {
    float expected = undriven_joints.count(joint) ? 0.0f
                     : knees.count(joint)         ? knee_value
                                                  : joint_value;
    EXPECT_EQ(commands[1][joint], expected) << joint_names[joint];
  }
}

// Call k runs at t of about k / 10, so calls 32 to 62 cover 3.2 to 6.2, which lies inside the
// negative half between 3.1416 and 6.2832.
TEST(HumanoidOscillator, NegativeHalfPeriodHoldsEveryServoAtZero) {
  auto commands = commands_per_call(long_run());
  ASSERT_EQ(commands.size(), 71u);
  for (int call = 32; call <= 62; ++call)
    for (int joint = 0; joint < 21; ++joint)
      EXPECT_EQ(commands[call][joint], 0.0f) << "call " << call << ", " << joint_names[joint];
  // Either side of it the driven joints are up: sin(3.1) and sin(6.3) are positive.
  for (int call : {31, 63}) {
    for (int joint = 0; joint < 21; ++joint) {
      // These stay at 0 in the positive half too, so the strict comparison would fail for them.
      if (undriven_joints.count(joint)) continue;
      EXPECT_GT(commands[call][joint], 0.0f) << "call " << call << ", " << joint_names[joint];
    }
  }
}

TEST(HumanoidOscillator, DrivenJointsFollowTheSineOfTheSharedTime) {
  auto commands = commands_per_call(long_run());
  ASSERT_EQ(commands.size(), 71u);
  double t = 0.0;  // grows by 0.1 per call, summed as the program sums it
  for (int call = 0; call <= 70; ++call) {
    for (int joint = 0; joint < 21; ++joint) {
      double amplitude = knees.count(joint) ? 2.8 : 1.4;
      // At call 40, t is about 4 and its sine about -0.757, so a hip's product of -1.06 becomes 0.
      float expected = undriven_joints.count(joint)
                           ? 0.0f
                           : static_cast<float>(std::max(0.0, amplitude * std::sin(t)));
      EXPECT_EQ(commands[call][joint], expected) << "call " << call << ", " << joint_names[joint];
    }
    // Added after the row is checked, so call 0 uses t = 0. Computing call x 0.1 instead would not
    // always give the same double: ten additions of 0.1 yield 0.9999999999999999, not 1.
    t += 0.1;
  }
}

// Covers the positive half periods as well, where a servo wrongly tied to an oscillator would
// leave 0.
TEST(HumanoidOscillator, UndrivenJointsAreAlwaysCommandedToZero) {
  auto commands = commands_per_call(long_run());
  ASSERT_EQ(commands.size(), 71u);
  for (std::size_t call = 0; call < commands.size(); ++call)
    for (int joint : undriven_joints)
      EXPECT_EQ(commands[call][joint], 0.0f) << "call " << call << ", " << joint_names[joint];
}

TEST(HumanoidOscillator, MissingServosGetTagZeroAndTheGaitRunsOn) {
  // Only the knees exist: every other servo is commanded through tag 0, every step.
  auto run = run_script(
      {{"program", "humanoid_oscillator"}, {"steps", 2}, {"devices", {"left_knee", "right_knee"}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended");
  std::vector<json> second_call;
  for (const json& record : run.step_calls(1))
    if (record["call"] == "servo_set_position") second_call.push_back(record["args"]);
  ASSERT_EQ(second_call.size(), 21u);
  for (int joint = 0; joint < 21; ++joint) {
    // Tags count only devices that exist, so the left knee gets 1 and the right knee 2 instead of
    // 6 and 16.
    int tag = joint == 5 ? 1 : joint == 15 ? 2 : 0;
    EXPECT_EQ(second_call[joint][0], tag) << joint_names[joint];
  }
  EXPECT_EQ(as_float(second_call[5][1]), static_cast<float>(2.8 * std::sin(0.1)));
  // The printed lines describe the oscillators, not the devices found, so their number does not
  // drop.
  EXPECT_EQ(run.console_texts().size(), 21u);
}

}  // namespace

namespace {

TEST(HumanoidOscillator, ShippedScenarioRunsThroughAHalfPeriodAndRests) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/humanoid_oscillator.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended");
  EXPECT_EQ(run.console_texts().size(), 21u);
  EXPECT_NE(run.console.find("[humanoid] joint controlled=neck,"), std::string::npos);
  auto commands = commands_per_call(run);
  // Row 32 is read below, so at least 33 rows are needed; the scenario may run longer.
  ASSERT_GE(commands.size(), 33u);
  // Column 2 is left_hip_1, a driven joint with amplitude 1.4.
  EXPECT_GT(commands[16][2], 1.39f);  // near the top of the swing: 1.4 sin 1.6
  EXPECT_EQ(commands[32][2], 0.0f);   // the negative half rests at 0
}

}  // namespace
