// motion_player: plays its motion three times, stays idle on a robot named "demo", reports a failed
// load, and frees the motion in its die function.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;
using arena::testing::ScriptRun;

const std::vector<std::string> locators = {
    "PRM:/r1/c1/c2/c3/i1-FbkImageSensor:F1", "PRM:/r1/c1/c2/c3/p1-Sensor:p1",
    "PRM:/r2/c1/c2/c3/c4-Sensor:s4",         "PRM:/r3/c1/c2/c3/c4-Sensor:s4",
    "PRM:/r4/c1/c2/c3/c4-Sensor:s4",         "PRM:/r5/c1/c2/c3/c4-Sensor:s4",
};

// A folder laid out like the project, for a working directory with a motion of the test's own.
struct ProjectCopy {
  std::filesystem::path root;

  ProjectCopy() {
    static std::atomic<int> counter{0};
    root = std::filesystem::temp_directory_path() /
           ("arena-motion-player-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(program_folder());
  }
  ~ProjectCopy() { std::filesystem::remove_all(root); }

  std::filesystem::path program_folder() const { return root / "programs" / "motion_player"; }
  void write_motion(const std::string& text) const {
    auto folder = root / "data" / "mtn" / "ers210";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "WWFWD.MTN") << text;
  }
};

// One joint from 0 to 1 in 128 ms: a play commands the times 0, 64 and 128, three steps.
const char* short_motion = "joints knee\nframe 0 0\nframe 128 1\n";

std::vector<int> steps_of(const std::vector<json>& records) {
  std::vector<int> steps;
  for (const json& record : records) steps.push_back(record["step"]);
  return steps;
}

void expect_every_step_is_64(const ScriptRun& run) {
  for (const json& step : run.calls("robot_step")) EXPECT_EQ(step["args"], json::array({64}));
}

TEST(MotionPlayer, DemoRobotOnlyLooksUpItsDevicesAndItsName) {
  auto run = run_script({{"program", "motion_player"}, {"robot_name", "demo"}, {"steps", 4}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"robot_live()"};
  for (const std::string& locator : locators)
    expected.push_back("robot_get_device(" + locator + ")");
  expected.insert(expected.end(), {"robot_get_name()", "robot_die()", "robot_run()"});
  for (int step = 0; step <= 4; ++step) expected.push_back("robot_step(64)");
  EXPECT_EQ(run.call_texts(), expected);
  EXPECT_TRUE(run.console.empty()) << run.console;
}

class MotionPlayerNotIdle : public ::testing::TestWithParam<std::string> {};

TEST_P(MotionPlayerNotIdle, EnablesSensorsLoadsAndPlays) {
  auto run = run_script({{"program", "motion_player"}, {"robot_name", GetParam()}, {"steps", 2}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> expected = {"robot_live()"};
  for (const std::string& locator : locators)
    expected.push_back("robot_get_device(" + locator + ")");
  expected.insert(
      expected.end(),
      {"robot_get_name()", "camera_enable(1, 64)", "distance_sensor_enable(2, 64)",
       "touch_sensor_enable(3, 64)", "touch_sensor_enable(4, 64)", "touch_sensor_enable(5, 64)",
       "touch_sensor_enable(6, 64)", "mtn_new(../../data/mtn/ers210/WWFWD.MTN)"});
  auto texts = run.call_texts();
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);
  EXPECT_EQ(run.calls("mtn_play").size(), 1u);
  EXPECT_EQ(run.calls("camera_get_image").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Names, MotionPlayerNotIdle,
                         ::testing::Values("Demo", "demo2", "dem", "DEMO", "demo ", "robot"),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param) name += std::isalnum(c) ? c : '_';
                           return name + "_" + std::to_string(info.index);
                         });

TEST(MotionPlayer, ShippedMotionPlaysThreeTimesBackToBackThenNeverAgain) {
  const int steps = 250;
  auto run = run_script({{"program", "motion_player"}, {"robot_name", "ers210"}, {"steps", steps}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  ASSERT_EQ(run.calls("mtn_new").at(0)["ret"], 1) << run.console;

  // Each play starts on the first step at which mtn_is_over reports the previous one over.
  auto over = run.calls("mtn_is_over");
  ASSERT_EQ(over.size(), static_cast<std::size_t>(steps + 1));
  std::vector<int> expected_plays;
  for (const json& answer : over) {
    EXPECT_EQ(answer["args"], json::array({1}));
    if (answer["ret"] != 0 && expected_plays.size() < 3) expected_plays.push_back(answer["step"]);
  }
  auto plays = run.calls("mtn_play");
  EXPECT_EQ(steps_of(plays), expected_plays);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0]["step"], 0);
  for (const json& play : plays) EXPECT_EQ(play["args"], json::array({1}));

  // Between plays the motion was playing, so each play lasted until the next began.
  for (const json& answer : over) {
    int step = answer["step"];
    bool play_starts =
        std::find(expected_plays.begin(), expected_plays.end(), step) != expected_plays.end();
    if (step > 0 && step < expected_plays.back()) {
      EXPECT_EQ(answer["ret"] != 0, play_starts) << "step " << step;
    }
  }
  // The third play was over before the run ended: the motion stood still from then on.
  EXPECT_EQ(over.back()["ret"], 1);
  int last_commanded = steps_of(run.calls("servo_set_position")).back();
  EXPECT_LT(last_commanded, steps);
  EXPECT_EQ(last_commanded - expected_plays[2], expected_plays[1] - expected_plays[0] - 1);
  expect_every_step_is_64(run);
  EXPECT_TRUE(run.console_texts().empty());
}

TEST(MotionPlayer, ShortMotionPlaysAtSteps0_3_6AndItsJointFollowsIt) {
  ProjectCopy project;
  project.write_motion(short_motion);
  auto run = run_script(
      {{"program", "motion_player"}, {"steps", 12}, {"cwd", project.program_folder().string()}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(steps_of(run.calls("mtn_play")), (std::vector<int>{0, 3, 6}));

  std::vector<float> knee;
  for (const json& command : run.calls("servo_set_position")) {
    EXPECT_EQ(command["internal"], true);
    EXPECT_EQ(command["args"][0], 7);  // the motion's joint, looked up after the six locators
    knee.push_back(command["args"][1].get<float>());
  }
  EXPECT_EQ(knee, (std::vector<float>{0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1}));
  EXPECT_EQ(steps_of(run.calls("servo_set_position")),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

  // A step in the middle of a play: the image, the question, the library's command, the step.
  std::vector<std::string> middle;
  for (const json& record : run.step_calls(4)) middle.push_back(arena::testing::call_text(record));
  EXPECT_EQ(middle, (std::vector<std::string>{"camera_get_image(1)", "mtn_is_over(1)",
                                              "servo_set_position(7, 0.5)", "robot_step(64)"}));
  // After the third play: image and question only.
  std::vector<std::string> done;
  for (const json& record : run.step_calls(10)) done.push_back(arena::testing::call_text(record));
  EXPECT_EQ(done,
            (std::vector<std::string>{"camera_get_image(1)", "mtn_is_over(1)", "robot_step(64)"}));
}

TEST(MotionPlayer, FailedLoadPrintsOneErrorLineAndDieDeletesNothing) {
  ProjectCopy project;  // no data folder: the motion file is missing
  auto run = run_script(
      {{"program", "motion_player"}, {"steps", 5}, {"cwd", project.program_folder().string()}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto printed = run.console_texts();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].rfind("MTN Error: ", 0), 0u) << printed[0];
  EXPECT_EQ(printed[0].back(), '\n');
  EXPECT_EQ(std::count(printed[0].begin(), printed[0].end(), '\n'), 1);
  EXPECT_NE(printed[0].find("../../data/mtn/ers210/WWFWD.MTN"), std::string::npos);
  EXPECT_EQ(printed[0],
            "MTN Error: " + run.calls("mtn_get_error").at(0)["ret"].get<std::string>() + "\n");
  EXPECT_EQ(run.calls("mtn_new").at(0)["ret"], 0);

  // Every step only fetches the image; the die function has nothing to free.
  for (int step = 1; step <= 5; ++step) {
    std::vector<std::string> calls;
    for (const json& record : run.step_calls(step))
      calls.push_back(arena::testing::call_text(record));
    EXPECT_EQ(calls, (std::vector<std::string>{"camera_get_image(1)", "robot_step(64)"}))
        << "step " << step;
  }
  EXPECT_TRUE(run.calls("mtn_delete").empty());
  EXPECT_TRUE(run.calls("mtn_play").empty());
  EXPECT_TRUE(run.calls("mtn_is_over").empty());
}

TEST(MotionPlayer, DieFunctionDeletesTheLoadedMotionAtTheLastStep) {
  auto run = run_script({{"program", "motion_player"}, {"robot_name", "ers210"}, {"steps", 3}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  auto deletes = run.calls("mtn_delete");
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0]["args"], json::array({1}));
  EXPECT_EQ(deletes[0]["step"], 3);
  EXPECT_EQ(run.calls().back(), deletes[0]);  // after the last robot_step: the host ended it
  EXPECT_EQ(run.end()["end"], "ended");
}

TEST(MotionPlayer, MissingSensorsAreEnabledWithTagZero) {
  ProjectCopy project;
  project.write_motion(short_motion);
  auto run = run_script({{"program", "motion_player"},
                         {"steps", 1},
                         {"devices", json::array()},
                         {"cwd", project.program_folder().string()}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (const char* enable : {"camera_enable", "distance_sensor_enable", "touch_sensor_enable"})
    for (const json& call : run.calls(enable)) EXPECT_EQ(call["args"], json::array({0, 64}));
  EXPECT_EQ(run.calls("touch_sensor_enable").size(), 4u);
  // The motion still plays; its joint is missing too, so the library commands nothing.
  EXPECT_EQ(run.calls("mtn_play").size(), 1u);
  EXPECT_TRUE(run.calls("servo_set_position").empty());
}

}  // namespace
