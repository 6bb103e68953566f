// worlds/pen_wanderer.xml: the robot wanders the arena, turning away from what its sensors see,
// and its pen's ink changes colour at every step, so the trail changes colour as it goes.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using nlohmann::json;

TEST(PenWandererWorld, TheTrailChangesColourEveryStepAsTheRobotWanders) {
  auto run = run_world(source_directory() / "worlds/pen_wanderer.xml", 60, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.console_lines("robot"), std::vector<std::string>{"ds0=1 ds1=2 pen=3"});
  auto robot = run.robot("robot");
  ASSERT_EQ(robot.size(), 937u);

  std::set<std::vector<double>> colours;
  double travelled = 0;
  int turning = 0;
  for (std::size_t i = 1; i < robot.size(); ++i) {
    ASSERT_TRUE(robot[i].contains("ink"));
    EXPECT_EQ(robot[i]["ink"][3], 1.0);
    EXPECT_NE(robot[i]["ink"], robot[i - 1]["ink"]) << "at " << robot[i]["time"];
    colours.insert(robot[i]["ink"].get<std::vector<double>>());
    travelled += std::hypot(robot[i]["x"].get<double>() - robot[i - 1]["x"].get<double>(),
                            robot[i]["y"].get<double>() - robot[i - 1]["y"].get<double>());
    if (robot[i]["wheels"] != json::array({50, 50})) ++turning;
  }
  EXPECT_GT(colours.size(), 900u);
  EXPECT_GT(travelled, 3.0);  // metres: it wanders, it does not circle on the spot
  // It meets the walls: some turns, each of twenty steps, but mostly it cruises.
  EXPECT_GE(turning, 40);
  EXPECT_LT(turning, 600);
}

}  // namespace
