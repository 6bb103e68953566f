// worlds/proximity_stop.xml: the robot drives at the obstacle, stops short of it without ever
// touching it, drives on once the supervisor has taken it away, and stops again when it is back.

#include <gtest/gtest.h>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using nlohmann::json;

const std::filesystem::path world = source_directory() / "worlds/proximity_stop.xml";

TEST(ProximityStopWorld, StopsShortOfTheObstacleAndDrivesOnOnceItIsGone) {
  auto run = run_world(world, 60);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto robot = run.robot("robot");
  ASSERT_EQ(robot.size(), 937u);  // 60 s of 64 ms steps

  // Stretches of standing still (both wheels 0) and of driving (both 10), in order.
  std::vector<std::pair<bool, std::size_t>> stretches;  // driving?, first step index
  for (std::size_t i = 0; i < robot.size(); ++i) {
    EXPECT_TRUE(robot[i]["contacts"].empty())
        << "touches " << robot[i]["contacts"] << " at " << robot[i]["time"];
    bool driving = robot[i]["wheels"] == json::array({10, 10});
    if (!driving) {
      EXPECT_EQ(robot[i]["wheels"], json::array({0, 0}));
    }
    if (stretches.empty() || stretches.back().first != driving) stretches.emplace_back(driving, i);
  }
  // Drive, stop, and at least twice more: drive on, stop again.
  ASSERT_GE(stretches.size(), 5u);
  EXPECT_TRUE(stretches[0].first);

  for (std::size_t k = 0; k + 1 < stretches.size(); ++k) {
    std::size_t begin = stretches[k].second, end = stretches[k + 1].second;
    double moved = robot[end]["x"].get<double>() - robot[begin]["x"].get<double>();
    if (stretches[k].first) {
      EXPECT_GT(moved, 0.1) << "driving from step " << begin;
    } else {
      // Standing: the robot holds still, and stands for more than a moment (the supervisor keeps
      // the obstacle there for seconds).
      EXPECT_NEAR(moved, 0, 1e-3) << "standing from step " << begin;
      EXPECT_GT(end - begin, 20u);
    }
  }
}

TEST(ProximityStopWorld, TheSameWorldTwiceGivesTheSameRecordingAndConsole) {
  auto first = run_world(world, 20, true);
  auto second = run_world(world, 20, true);
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  EXPECT_EQ(first.console, second.console);
  ASSERT_EQ(first.records.size(), second.records.size());
  for (std::size_t i = 0; i < first.records.size(); ++i)
    ASSERT_EQ(first.records[i], second.records[i]) << "line " << i;
}

}  // namespace
