// judo_supervisor: records the poses of two judokas and their 22 servo nodes during a first step of
// 128 ms, then stands judoka N up on the text "stand me up N X Z ANGLE": the robot node upright at
// (X, recorded height, Z) turned by ANGLE about y, its servo nodes as recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;
using arena::testing::ScriptRun;

const std::vector<std::string> servo_names = {
    "back_1",           "back_2",       "left_hip_1",    "left_hip_2",      "left_hip_3",
    "left_knee",        "left_ankle_1", "left_ankle_2",  "left_shoulder_1", "left_shoulder_2",
    "left_elbow",       "neck",         "neck_tilt",     "right_hip_1",     "right_hip_2",
    "right_hip_3",      "right_knee",   "right_ankle_1", "right_ankle_2",   "right_shoulder_1",
    "right_shoulder_2", "right_elbow"};

using Pose = std::vector<double>;  // translation x, y, z; rotation axis x, y, z; angle

// The scene: judoka 0 lies on its side, judoka 1 on its back; each servo node has a pose of its
// own, so a set with the wrong slot shows.
Pose judoka_pose(int judoka) {
  return judoka == 0 ? Pose{-1.0, 0.3, 0.2, 1.0, 0.0, 0.0, 1.5}
                     : Pose{1.0, 0.25, -0.5, 0.0, 0.0, 1.0, 0.75};
}
Pose servo_pose(int judoka, int servo) {
  return {0.5 + judoka, 0.3 + 0.01 * servo, 0.25 * judoka, 0.0, 0.6, 0.8, 0.1 * servo - 1.0};
}
const Pose nothing_recorded = {0, 0, 0, 0, 0, 0, 0};

std::string servo_def_name(int judoka, int servo) {
  return servo_names[servo] + "_" + std::to_string(judoka);
}

json world(const std::set<std::string>& missing = {}) {
  json nodes = json::object();
  for (int judoka = 0; judoka < 2; ++judoka) {
    std::string name = "JUDOKA_" + std::to_string(judoka);
    if (!missing.count(name)) nodes[name] = judoka_pose(judoka);
    for (int servo = 0; servo < 22; ++servo)
      if (!missing.count(servo_def_name(judoka, servo)))
        nodes[servo_def_name(judoka, servo)] = servo_pose(judoka, servo);
  }
  return nodes;
}

json scenario(int steps, const std::vector<json>& messages,
              const std::set<std::string>& missing = {}) {
  json result = {{"program", "judo_supervisor"},
                 {"robot_name", "supervisor"},
                 {"steps", steps},
                 {"nodes", world(missing)}};
  if (!messages.empty()) result["messages"] = {{"receiver", json(messages)}};
  return result;
}

// Node numbers, from the lookups, by DEF name.
std::map<std::string, int> node_numbers(const ScriptRun& run) {
  std::map<std::string, int> numbers;
  for (const json& lookup : run.calls("supervisor_node_get_from_def"))
    numbers[lookup["args"][0]] = lookup["ret"];
  return numbers;
}

// A pose as the trace shows it: 7 floats, each read back as the same 32-bit value.
std::vector<float> as_floats(const json& list) {
  std::vector<float> floats;
  for (const json& number : list) floats.push_back(static_cast<float>(number.get<double>()));
  return floats;
}
std::vector<float> as_floats(const Pose& pose) {
  std::vector<float> floats;
  for (double value : pose) floats.push_back(static_cast<float>(value));
  return floats;
}

// One request that was acted on: during `step`, judoka `robot` was given `pose`.
struct Stand {
  int step;
  int robot;
  Pose pose;
};

// The field sets that the stands give: the robot node first, then its 22 servo nodes in table
// order with their recorded poses (nothing_recorded for the servos named in `missing`).
void expect_sets(const ScriptRun& run, const std::vector<Stand>& stands,
                 const std::set<std::string>& missing = {}) {
  auto numbers = node_numbers(run);
  struct Set {
    int step;
    int node;
    std::vector<float> pose;
    bool operator==(const Set&) const = default;
  };
  std::vector<Set> expected, actual;
  for (const Stand& stand : stands) {
    expected.push_back(
        {stand.step, numbers.at("JUDOKA_" + std::to_string(stand.robot)), as_floats(stand.pose)});
    for (int servo = 0; servo < 22; ++servo) {
      std::string name = servo_def_name(stand.robot, servo);
      expected.push_back(
          {stand.step, numbers.at(name),
           as_floats(missing.count(name) ? nothing_recorded : servo_pose(stand.robot, servo))});
    }
  }
  for (const json& set : run.calls("supervisor_field_set")) {
    EXPECT_EQ(set["args"][1], 127);
    actual.push_back({set["step"], set["args"][0], as_floats(set["args"][2])});
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].step, expected[i].step) << "set " << i;
    EXPECT_EQ(actual[i].node, expected[i].node) << "set " << i;
    EXPECT_EQ(actual[i].pose, expected[i].pose) << "set " << i;
  }
}

// ---- Requests --------------------------------------------------------------------------------

struct RequestCase {
  const char* name;
  std::vector<json> messages;  // {"step": k, "text": ...} for the receiver
  std::vector<Stand> stands;
  std::vector<std::string> lines;  // console lines after start-up
};

void PrintTo(const RequestCase& c, std::ostream* out) {
  *out << c.name;
}

class JudoRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(JudoRequests, StandsUpTheJudokaThatTheTextNames) {
  const RequestCase& c = GetParam();
  auto run = run_script(scenario(4, c.messages));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended");
  EXPECT_EQ(run.console_texts(), c.lines);
  expect_sets(run, c.stands);
}

// The upright versions of the recorded poses: axis (0, 1, 0), translation and angle as recorded.
const Pose judoka_0_upright = {-1.0, 0.3, 0.2, 0.0, 1.0, 0.0, 1.5};
const Pose judoka_1_upright = {1.0, 0.25, -0.5, 0.0, 1.0, 0.0, 0.75};
const char* const judoka_0_upright_line = "setting robot 0 to position -1 0.3 0.2 - 0 1 0 1.5\n";
const char* const judoka_1_upright_line = "setting robot 1 to position 1 0.25 -0.5 - 0 1 0 0.75\n";

json text_at(int step, const std::string& text) {
  return {{"step", step}, {"text", text}};
}

// A text that must change nothing at step 1, then plain requests that show both stand poses as
// they were recorded.
RequestCase ignored(const char* name, json first_message) {
  return {name,
          {first_message, text_at(2, "stand me up 0"), text_at(3, "stand me up 1")},
          {{2, 0, judoka_0_upright}, {3, 1, judoka_1_upright}},
          {judoka_0_upright_line, judoka_1_upright_line}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, JudoRequests,
    ::testing::Values(
        RequestCase{"complete_request_for_robot_1",
                    {text_at(1, "stand me up 1 0.5 -2 3.14")},
                    {{1, 1, {0.5, 0.25, -2.0, 0.0, 1.0, 0.0, 3.14}}},
                    {"setting robot 1 to position 0.5 0.25 -2 - 0 1 0 3.14\n"}},
        RequestCase{"number_alone_gives_the_recorded_pose_upright",
                    {text_at(1, "stand me up 0")},
                    {{1, 0, judoka_0_upright}},
                    {judoka_0_upright_line}},
        RequestCase{"too_few_values_give_the_current_stand_pose",
                    {text_at(1, "stand me up 1 4 5")},
                    {{1, 1, judoka_1_upright}},
                    {judoka_1_upright_line}},
        RequestCase{"a_later_partial_request_repeats_the_last_complete_one",
                    {text_at(1, "stand me up 0 2 3 -1"), text_at(3, "stand me up 0 x")},
                    {{1, 0, {2.0, 0.3, 3.0, 0.0, 1.0, 0.0, -1.0}},
                     {3, 0, {2.0, 0.3, 3.0, 0.0, 1.0, 0.0, -1.0}}},
                    {"setting robot 0 to position 2 0.3 3 - 0 1 0 -1\n",
                     "setting robot 0 to position 2 0.3 3 - 0 1 0 -1\n"}},
        RequestCase{"a_request_leaves_the_other_judoka_alone",
                    {text_at(1, "stand me up 0 2 3 -1"), text_at(2, "stand me up 1")},
                    {{1, 0, {2.0, 0.3, 3.0, 0.0, 1.0, 0.0, -1.0}}, {2, 1, judoka_1_upright}},
                    {"setting robot 0 to position 2 0.3 3 - 0 1 0 -1\n", judoka_1_upright_line}},
        RequestCase{"values_scan_as_floats_and_trailing_words_are_ignored",
                    {text_at(1, "stand me up 1 +5e-1 -2.5 7 please\n")},
                    {{1, 1, {0.5, 0.25, -2.5, 0.0, 1.0, 0.0, 7.0}}},
                    {"setting robot 1 to position 0.5 0.25 -2.5 - 0 1 0 7\n"}},
        RequestCase{
            "one_request_per_step",
            {text_at(1, "stand me up 0"), text_at(2, "stand me up 0"), text_at(4, "stand me up 1")},
            {{1, 0, judoka_0_upright}, {2, 0, judoka_0_upright}, {4, 1, judoka_1_upright}},
            {judoka_0_upright_line, judoka_0_upright_line, judoka_1_upright_line}},
        // Texts that are not requests.
        ignored("prefix_without_its_trailing_space", text_at(1, "stand me up")),
        ignored("leading_space", text_at(1, " stand me up 0 1 2 3")),
        ignored("word_before_the_prefix", text_at(1, "please stand me up 0 1 2 3")),
        ignored("capital_letter", text_at(1, "Stand me up 0 1 2 3")),
        ignored("two_spaces_inside_the_prefix", text_at(1, "stand me  up 0 1 2 3")),
        ignored("empty_text", text_at(1, "")),
        // Robot numbers that name no judoka: nothing is printed, set or changed.
        ignored("robot_number_2", text_at(1, "stand me up 2 1 1 1")),
        ignored("robot_number_minus_1", text_at(1, "stand me up -1 1 1 1")),
        ignored("robot_number_far_out", text_at(1, "stand me up 1000000 1 1 1")),
        ignored("robot_number_that_does_not_scan", text_at(1, "stand me up x 1 1 1")),
        ignored("nothing_after_the_prefix", text_at(1, "stand me up ")),
        // Numbers beyond the range of int do not scan: they must not wrap round to 0 or 1.
        ignored("robot_number_2_to_the_32", text_at(1, "stand me up 4294967296")),
        ignored("robot_number_2_to_the_32_plus_1", text_at(1, "stand me up 4294967297 9 9 9")),
        ignored("robot_number_2_to_the_64_plus_1",
                text_at(1, "stand me up 18446744073709551617 9 9 9")),
        // A value that is not finite would stay in the stand pose: the request is ignored whole.
        ignored("x_that_overflows_a_float", text_at(1, "stand me up 0 1e50 1 1")),
        ignored("z_not_a_number", text_at(1, "stand me up 1 1 nan 1")),
        ignored("angle_infinite", text_at(1, "stand me up 0 1 1 inf")),
        ignored("partial_request_with_infinite_x", text_at(1, "stand me up 1 -inf")),
        // Bytes without a terminating zero are read as far as they go and no further.
        RequestCase{"complete_request_without_terminator",
                    {{{"step", 1}, {"text", "stand me up 1 0.5 -2 3.14"}, {"nul", false}}},
                    {{1, 1, {0.5, 0.25, -2.0, 0.0, 1.0, 0.0, 3.14}}},
                    {"setting robot 1 to position 0.5 0.25 -2 - 0 1 0 3.14\n"}},
        RequestCase{"number_alone_without_terminator",
                    {{{"step", 1}, {"text", "stand me up 0"}, {"nul", false}}},
                    {{1, 0, judoka_0_upright}},
                    {judoka_0_upright_line}},
        ignored("short_prefix_without_terminator",
                {{"step", 1}, {"text", "stand me up"}, {"nul", false}}),
        // A text is read from its first 1023 bytes: values beyond them are not seen, values that
        // end on the last of them are.
        RequestCase{"values_beyond_the_first_1023_bytes",
                    {text_at(1, "stand me up 1" + std::string(1010, ' ') + " 0.5 -2 3.14")},
                    {{1, 1, judoka_1_upright}},
                    {judoka_1_upright_line}},
        RequestCase{"values_just_within_the_first_1023_bytes",
                    {{{"step", 1},
                      {"text", "stand me up 1" + std::string(998, ' ') + " 0.5 -2 3.14"},
                      {"nul", false}}},
                    {{1, 1, {0.5, 0.25, -2.0, 0.0, 1.0, 0.0, 3.14}}},
                    {"setting robot 1 to position 0.5 0.25 -2 - 0 1 0 3.14\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Start-up ------------------------------------------------------------------------------

TEST(JudoSupervisor, LooksUpEveryNodeAndAsksForItsPoseBeforeTheFirstStep) {
  auto run = run_script(scenario(2, {}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"robot_live()", "robot_get_device(receiver)",
                                       "receiver_enable(1, 64)"};
  int node = 0;
  for (int judoka = 0; judoka < 2; ++judoka) {
    expected.push_back("supervisor_node_get_from_def(JUDOKA_" + std::to_string(judoka) + ")");
    expected.push_back("supervisor_field_get(" + std::to_string(++node) + ", 127, 128)");
    for (int servo = 0; servo < 22; ++servo) {
      expected.push_back("supervisor_node_get_from_def(" + servo_def_name(judoka, servo) + ")");
      expected.push_back("supervisor_field_get(" + std::to_string(++node) + ", 127, 128)");
    }
  }
  expected.push_back("robot_step(128)");
  std::vector<std::string> step_0;
  for (const json& record : run.step_calls(0)) step_0.push_back(arena::testing::call_text(record));
  EXPECT_EQ(step_0, expected);
}

TEST(JudoSupervisor, AfterTheFirstStepChecksEveryServoNodeThenListensEachStep) {
  auto run = run_script(scenario(3, {}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto numbers = node_numbers(run);
  std::vector<std::string> expected;
  for (int judoka = 0; judoka < 2; ++judoka)
    for (int servo = 0; servo < 22; ++servo)
      expected.push_back("supervisor_node_was_found(" +
                         std::to_string(numbers.at(servo_def_name(judoka, servo))) + ")");
  expected.push_back("receiver_get_buffer_size(1)");
  expected.push_back("robot_step(64)");
  std::vector<std::string> step_1;
  for (const json& record : run.step_calls(1)) step_1.push_back(arena::testing::call_text(record));
  EXPECT_EQ(step_1, expected);
  for (const json& found : run.calls("supervisor_node_was_found")) EXPECT_EQ(found["ret"], 1);

  // Without a message the buffer itself is never read.
  for (int step = 2; step <= 3; ++step) {
    std::vector<std::string> texts;
    for (const json& record : run.step_calls(step))
      texts.push_back(arena::testing::call_text(record));
    EXPECT_EQ(texts, (std::vector<std::string>{"receiver_get_buffer_size(1)", "robot_step(64)"}));
  }
  EXPECT_TRUE(run.console_texts().empty());
  EXPECT_EQ(run.end(), json({{"end", "ended"},
                             {"steps", 3},
                             {"status", 0},
                             {"program", "judo_supervisor"},
                             {"robot", "supervisor"}}));
}

TEST(JudoSupervisor, MissingServoNodeIsReportedOnceAndStillSet) {
  const std::set<std::string> missing = {"neck_tilt_0"};
  auto run = run_script(
      scenario(3, {text_at(2, "stand me up 0 0.5 -2 3.14"), text_at(3, "stand me up 1")}, missing));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(),
            (std::vector<std::string>{"SUPERVISOR: servo neck_tilt_0 not found\n",
                                      "setting robot 0 to position 0.5 0.3 -2 - 0 1 0 3.14\n",
                                      judoka_1_upright_line}));
  // The line follows the check of that very node, during the first step.
  auto numbers = node_numbers(run);
  std::vector<std::string> texts;
  for (const json& record : run.step_calls(1)) texts.push_back(arena::testing::call_text(record));
  std::string check =
      "supervisor_node_was_found(" + std::to_string(numbers.at("neck_tilt_0")) + ")";
  auto at = std::find(texts.begin(), texts.end(), check);
  ASSERT_NE(at, texts.end());
  ASSERT_LT(at + 3, texts.end());
  EXPECT_EQ(at[3], "robot_console_print(SUPERVISOR: servo neck_tilt_0 not found\n)");
  for (const json& found : run.calls("supervisor_node_was_found"))
    EXPECT_EQ(found["ret"], found["args"][0] == numbers.at("neck_tilt_0") ? 0 : 1);

  // Its slot was never filled: it is set to the zeros it started with.
  expect_sets(run, {{2, 0, {0.5, 0.3, -2.0, 0.0, 1.0, 0.0, 3.14}}, {3, 1, judoka_1_upright}},
              missing);
}

TEST(JudoSupervisor, MissingJudokaNodeIsNotReportedAndStillSet) {
  auto run = run_script(scenario(1, {text_at(1, "stand me up 1 0.5 -2 3.14")}, {"JUDOKA_1"}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // No height was recorded, so the judoka stands at 0; the axis is upright all the same.
  EXPECT_EQ(run.console_texts(),
            (std::vector<std::string>{"setting robot 1 to position 0.5 0 -2 - 0 1 0 3.14\n"}));
  expect_sets(run, {{1, 1, {0.5, 0.0, -2.0, 0.0, 1.0, 0.0, 3.14}}});
}

TEST(JudoSupervisor, MissingReceiverListensOnTagZero) {
  json run_scenario = scenario(2, {text_at(1, "stand me up 0")});
  run_scenario["devices"] = json::array();
  auto run = run_script(run_scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.calls("robot_get_device").at(0)["ret"], 0);
  EXPECT_EQ(run.calls("receiver_enable").at(0)["args"], json::array({0, 64}));
  for (const json& size : run.calls("receiver_get_buffer_size")) {
    EXPECT_EQ(size["args"], json::array({0}));
    EXPECT_EQ(size["ret"], 0);
  }
  EXPECT_TRUE(run.calls("supervisor_field_set").empty());
}

// ---- The build with debug_level 2 ----------------------------------------------------------

std::string pose_text(const Pose& pose) {
  char text[200];
  auto f = [&](int i) { return static_cast<double>(static_cast<float>(pose[i])); };
  std::snprintf(text, sizeof text, "T:%g,%g,%g R:%g,%g,%g,%g\n", f(0), f(1), f(2), f(3), f(4), f(5),
                f(6));
  return text;
}

TEST(JudoSupervisorDebug, PrintsEveryRecordedPoseAfterTheFirstStep) {
  json debug_scenario = scenario(1, {text_at(1, "stand me up 0")}, {"neck_tilt_0"});
  debug_scenario["program"] = "judo_supervisor_debug";
  debug_scenario["cwd"] =
      (arena::testing::source_directory() / "programs/judo_supervisor").string();
  auto run = run_script(debug_scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;

  std::vector<std::string> expected;
  for (int judoka = 0; judoka < 2; ++judoka) {
    expected.push_back("SUPERVISOR robot " + std::to_string(judoka) + ": " +
                       pose_text(judoka_pose(judoka)));
    for (int servo = 0; servo < 22; ++servo) {
      bool missing = judoka == 0 && servo_names[servo] == "neck_tilt";
      if (missing) expected.push_back("SUPERVISOR: servo neck_tilt_0 not found\n");
      expected.push_back("SUPERVISOR  servo " + servo_names[servo] + ": " +
                         pose_text(missing ? nothing_recorded : servo_pose(judoka, servo)));
    }
  }
  expected.push_back(judoka_0_upright_line);
  EXPECT_EQ(run.console_texts(), expected);
  ASSERT_GE(run.console_texts().size(), 2u);
  EXPECT_EQ(run.console_texts()[0], "SUPERVISOR robot 0: T:-1,0.3,0.2 R:1,0,0,1.5\n");
  EXPECT_EQ(run.console_texts()[1], "SUPERVISOR  servo back_1: T:0.5,0.3,0 R:0,0.6,0.8,-1\n");
  // The poses are printed once they have arrived, never before the first step.
  for (const json& print : run.calls("robot_console_print")) EXPECT_EQ(print["step"], 1);
}

}  // namespace

namespace {

TEST(JudoSupervisor, ShippedScenarioStandsBothJudokasUp) {
  auto run = arena::testing::run_script_file(arena::testing::source_directory() /
                                             "scenarios/judo_supervisor.json");
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended");
  EXPECT_EQ(run.console_texts(),
            (std::vector<std::string>{"SUPERVISOR: servo neck_tilt_0 not found\n",
                                      "setting robot 1 to position 0.5 0.1 -2 - 0 1 0 3.14\n",
                                      "setting robot 0 to position -0.5 0.12 0.1 - 0 1 0 1.5708\n",
                                      "setting robot 1 to position 0.5 0.1 -2 - 0 1 0 3.14\n"}));
  EXPECT_EQ(run.calls("supervisor_field_set").size(), 3u * 23u);
}

}  // namespace
