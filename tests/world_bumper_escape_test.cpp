// worlds/bumper_escape.xml: the robot hits the arena's walls and pillars again and again, backs off
// and turns after each touch, and is never stuck; on its wheels as the world has it, with the world
// applying its motors' laws, and on the planar drive.

#include <gtest/gtest.h>

#include <cmath>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using nlohmann::json;

class BumperEscapeWorld : public ::testing::TestWithParam<const char*> {};

TEST_P(BumperEscapeWorld, HitsWallsSeveralTimesBacksOffAfterEachAndIsNeverStuck) {
  auto run = run_world(source_directory() / "worlds/bumper_escape.xml", 60, false, GetParam());
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto robot = run.robot("robot");
  ASSERT_EQ(robot.size(), 937u);

  int touches = 0;
  for (std::size_t i = 0; i + 1 < robot.size(); ++i) {
    bool touching = !robot[i]["contacts"].empty();
    if (!touching || (i > 0 && !robot[i - 1]["contacts"].empty())) continue;
    ++touches;
    // The bumper reads the touch at this step: the robot backs off at once.
    EXPECT_EQ(robot[i]["wheels"], json::array({-100, -100})) << "touch at " << robot[i]["time"];
  }
  EXPECT_GE(touches, 5);

  // Each escape is ten steps back and ten turning, then straight ahead again.
  int escapes = 0;
  for (std::size_t i = 1; i + 21 < robot.size(); ++i) {
    if (robot[i]["wheels"] != json::array({-100, -100}) ||
        robot[i - 1]["wheels"] == json::array({-100, -100}))
      continue;
    std::size_t k = i;
    while (robot[k]["wheels"] == json::array({-100, -100})) ++k;
    if (!robot[k]["contacts"].empty() || !robot[k - 1]["contacts"].empty())
      continue;  // touched again
    EXPECT_GE(k - i, 10u);
    bool clean = true;
    for (std::size_t t = k; t < k + 10 && clean; ++t) clean = robot[t]["contacts"].empty();
    if (!clean) continue;
    for (std::size_t t = k; t < k + 10; ++t)
      EXPECT_EQ(robot[t]["wheels"], json::array({-14, 14})) << "at " << robot[t]["time"];
    EXPECT_EQ(robot[k + 10]["wheels"], json::array({100, 100}));
    ++escapes;
  }
  EXPECT_GE(escapes, 3);

  // Never stuck: in every five seconds the robot gets at least 10 cm from where it was.
  const std::size_t window = 78;  // steps of 64 ms
  for (std::size_t start = 0; start + window < robot.size(); start += window / 2) {
    double farthest = 0;
    for (std::size_t t = start; t < start + window; ++t)
      farthest = std::max(
          farthest, std::hypot(robot[t]["x"].get<double>() - robot[start]["x"].get<double>(),
                               robot[t]["y"].get<double>() - robot[start]["y"].get<double>()));
    EXPECT_GT(farthest, 0.1) << "stuck from " << robot[start]["time"];
  }
}

INSTANTIATE_TEST_SUITE_P(DriveModels, BumperEscapeWorld,
                         ::testing::Values("", "--set robot.wheel_motors=world",
                                           "--set robot.drive=planar"),
                         [](const auto& info) {
                           std::string setting = info.param;
                           if (setting.empty()) return std::string("as_written");
                           return setting.substr(setting.rfind('.') + 1,
                                                 setting.find('=') - setting.rfind('.') - 1) +
                                  "_" + setting.substr(setting.find('=') + 1);
                         });

}  // namespace
