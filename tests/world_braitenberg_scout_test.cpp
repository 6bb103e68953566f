// worlds/braitenberg_scout.xml: "scout2" starts in a dead end, stalls there, backs up and turns,
// and then travels the arena; the same world run twice gives the same console and recording.

#include <gtest/gtest.h>

#include <cmath>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;

const std::filesystem::path world = source_directory() / "worlds/braitenberg_scout.xml";

TEST(BraitenbergScoutWorld, EscapesWhenStuckAndTravels) {
  auto run = run_world(world, 60, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.console_lines("scout2");
  auto robot = run.robot("scout2");
  ASSERT_EQ(robot.size(), 937u);
  // Reset, the run before the first step, and one run after each of the 937 steps.
  ASSERT_EQ(lines.size(), 939u);
  EXPECT_EQ(lines[0], "reset: robot name is scout2");

  // The first escape: five steps back, four turning.
  std::size_t first = 0;
  while (first < lines.size() && lines[first].rfind("BACKWARD", 0) != 0) ++first;
  ASSERT_LT(first + 9, lines.size()) << "the scout never got stuck";
  for (std::size_t k = first; k < first + 5; ++k) EXPECT_EQ(lines[k], "BACKWARD: -10 -10");
  for (std::size_t k = first + 5; k < first + 9; ++k) EXPECT_EQ(lines[k], "TURN: -5 5");
  EXPECT_EQ(lines[first + 9].rfind("BRAITENBERG: ", 0), 0u);

  // Line k (k >= 1) is printed by the run after k - 1 steps: the robot's place then is record
  // k - 2. The scout stood where it stalled, and after the escape it travels far from there.
  const auto& stuck = robot[first - 2];
  double farthest = 0;
  for (std::size_t t = first; t < robot.size(); ++t)
    farthest =
        std::max(farthest, std::hypot(robot[t]["x"].get<double>() - stuck["x"].get<double>(),
                                      robot[t]["y"].get<double>() - stuck["y"].get<double>()));
  EXPECT_GT(farthest, 0.8);
}

TEST(BraitenbergScoutWorld, TheSameWorldTwiceGivesTheSameConsoleAndRecording) {
  auto first = run_world(world, 20, true);
  auto second = run_world(world, 20, true);
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  EXPECT_FALSE(first.console.empty());
  EXPECT_EQ(first.console, second.console);
  ASSERT_EQ(first.records.size(), second.records.size());
  for (std::size_t i = 0; i < first.records.size(); ++i)
    ASSERT_EQ(first.records[i], second.records[i]) << "line " << i;
}

}  // namespace
