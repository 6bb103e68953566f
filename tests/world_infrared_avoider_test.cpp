// worlds/infrared_avoider.xml: the satellite broadcasts the robot's true position every step; the
// robot prints each record it receives, and what it prints is where the recording has it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;

// %g keeps six significant digits.
void expect_printed(double printed, double recorded, const std::string& where) {
  EXPECT_NEAR(printed, recorded, 2e-6 + 1e-5 * std::fabs(recorded)) << where;
}

TEST(InfraredAvoiderWorld, PrintedPositionsAreTheRecordedTruePositions) {
  auto run = run_world(source_directory() / "worlds/infrared_avoider.xml", 60, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("robot");
  auto robot = run.robot("robot");
  ASSERT_EQ(robot.size(), 937u);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "reset: robot name is robot");
  EXPECT_EQ(lines[1], "device tags are 1 2 3");

  // The first record reaches the robot at its second step; from then on one arrives every step,
  // holding the position of the step before.
  std::vector<std::string> positions(lines.begin() + 2, lines.end());
  ASSERT_EQ(positions.size(), robot.size() - 1);
  for (std::size_t j = 0; j < positions.size(); ++j) {
    double x, y, z;
    ASSERT_EQ(std::sscanf(positions[j].c_str(), "Position is: (%lf,%lf,%lf)", &x, &y, &z), 3)
        << positions[j];
    std::string where = positions[j] + " against the recording at " + robot[j]["time"].dump();
    expect_printed(x, robot[j]["x"], where);
    expect_printed(y, robot[j]["y"], where);
    expect_printed(z, robot[j]["z"], where);
  }

  // The robot moves, and it avoids: it never stays pressed against anything.
  double start_x = robot[0]["x"], start_y = robot[0]["y"];
  double farthest = 0;
  int touching = 0;
  for (const auto& step : robot) {
    farthest = std::max(
        farthest, std::hypot(step["x"].get<double>() - start_x, step["y"].get<double>() - start_y));
    if (!step["contacts"].empty()) ++touching;
  }
  EXPECT_GT(farthest, 0.5);
  EXPECT_LT(touching, 20);
}

}  // namespace
