// worlds/soccer.xml: the referee's field state drives both teams: field players run their
// 100-step cycles, goalkeepers follow the ball within their band, and goals are counted and
// followed by a kick-off that the recording shows.

#include <gtest/gtest.h>

#include <cmath>

#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::Replacements;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::WorldRun;

std::filesystem::path world_file() {
  return source_directory() / "worlds/soccer.xml";
}

std::filesystem::path variant(const std::string& name, const Replacements& replacements) {
  return world_variant(world_file(), name, replacements);
}

std::pair<std::string, std::string> ball_at(double x, double y) {
  return {"<body name=\"BALL\" pos=\"0 0 0.021\">",
          "<body name=\"BALL\" pos=\"" + std::to_string(x) + " " + std::to_string(y) + " 0.021\">"};
}

// The field players are taken out of the game (their bodies stay where they stand).
Replacements without_field_players() {
  Replacements changes;
  for (const char* name : {"b1", "b2", "y1", "y2"}) {
    changes.push_back(
        {std::string("name=\"robot:") + name + "\"", std::string("name=\"benched:") + name + "\""});
    changes.push_back({std::string("name=\"device:") + name + ":receiver\"",
                       std::string("name=\"benched:") + name + ":receiver\""});
  }
  return changes;
}

double largest_step(const std::vector<nlohmann::json>& lines, const char* coordinate) {
  double largest = 0;
  for (std::size_t i = 1; i < lines.size(); ++i)
    largest = std::max(largest, std::fabs(lines[i][coordinate].get<double>() -
                                          lines[i - 1][coordinate].get<double>()));
  return largest;
}

TEST(SoccerWorld, FieldPlayersDriveTheirFirstCycle) {
  auto run = run_world(world_file(), 10);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const char* name : {"b1", "b2", "y1", "y2"}) {
    auto lines = run.robot(name);
    std::size_t first = 0;  // steps before the first field state stand still
    while (first < lines.size() && lines[first]["wheels"] == nlohmann::json::array({0, 0})) ++first;
    ASSERT_GE(first, 1u) << name;
    ASSERT_LE(first + 100, lines.size()) << name;
    for (std::size_t k = 0; k < 100; ++k) {
      auto expected = k < 49 ? nlohmann::json::array({100, 100}) : nlohmann::json::array({-40, 40});
      ASSERT_EQ(lines[first + k]["wheels"], expected) << name << " message step " << k + 1;
    }
  }
}

struct KeeperCase {
  const char* name;
  double ball_y;
  double expected_y;  // where each goalkeeper should end, within 0.01 plus a step
  friend void PrintTo(const KeeperCase& c, std::ostream* out) { *out << c.name; }
};

class SoccerGoalkeeper : public ::testing::TestWithParam<KeeperCase> {};

// With the ball resting at a known coordinate, each goalkeeper drives to it, or to its band's
// limit, and stays there. The field state it acts on is one step old when it arrives (a message
// reaches a receiver at its next step), and the command it gives then acts for a step: so it may
// pass the band's limit by two steps of its own motion, never more.
TEST_P(SoccerGoalkeeper, FollowsTheRestingBallWithinItsBand) {
  const KeeperCase& c = GetParam();
  auto changes = without_field_players();
  changes.push_back(ball_at(0, c.ball_y));
  auto run = run_world(variant(std::string(c.name) + ".xml", changes), 12);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const char* name : {"b3", "y3"}) {
    auto lines = run.robot(name);
    ASSERT_EQ(lines.size(), 187u);
    double step = largest_step(lines, "y");
    EXPECT_GT(step, 0.003) << name << " should move";
    for (const auto& line : lines)
      EXPECT_LE(std::fabs(line["y"].get<double>()), 0.16 + 2 * step) << name << line.dump();
    EXPECT_NEAR(lines.back()["y"].get<double>(), c.expected_y, 0.01 + step) << name;
    EXPECT_LT(std::fabs(lines.back()["x"].get<double>()) - 0.8, 0.02) << name << " stays in goal";
  }
}

INSTANTIATE_TEST_SUITE_P(SoccerWorld, SoccerGoalkeeper,
                         ::testing::Values(KeeperCase{"ball_inside_band", 0.1, 0.1},
                                           KeeperCase{"ball_below_band", -0.12, -0.12},
                                           KeeperCase{"ball_beyond_band", 0.4, 0.16},
                                           KeeperCase{"ball_far_below_band", -0.45, -0.16}),
                         [](const auto& info) { return std::string(info.param.name); });

// A kick-off shows in the recording as every robot back on its spot in one step.
int kick_offs(const WorldRun& run) {
  const char* names[] = {"b1", "b2", "b3", "y1", "y2", "y3"};
  const double spots[][2] = {{-0.3, 0.2}, {-0.3, -0.2}, {-0.8, 0},
                             {0.3, 0.2},  {0.3, -0.2},  {0.8, 0}};
  std::vector<std::vector<nlohmann::json>> lines;
  for (const char* name : names) lines.push_back(run.robot(name));
  int count = 0;
  for (std::size_t s = 1; s < lines[0].size(); ++s) {
    bool all_on_spot = true, any_jumped = false;
    for (std::size_t r = 0; r < 6; ++r) {
      double x = lines[r][s]["x"], y = lines[r][s]["y"];
      all_on_spot = all_on_spot && std::hypot(x - spots[r][0], y - spots[r][1]) < 0.002;
      any_jumped = any_jumped || std::hypot(x - lines[r][s - 1]["x"].get<double>(),
                                            y - lines[r][s - 1]["y"].get<double>()) > 0.05;
    }
    if (all_on_spot && any_jumped) ++count;
  }
  return count;
}

TEST(SoccerWorld, RefereeScoresTheGoalsThatTheRecordingShows) {
  // The ball starts in the second team's goal and b1 away from its spot, so the first kick-off
  // moves it visibly.
  auto run = run_world(variant("goal.xml", {ball_at(0.96, 0.05),
                                            {"<body name=\"B1\" pos=\"-0.3 0.2 0.03\"",
                                             "<body name=\"B1\" pos=\"-0.5 0.4 0.03\""}}),
                       8, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> expected = {"goal for b: b 1, y 0"};
  EXPECT_EQ(run.console_lines("referee"), expected);
  EXPECT_EQ(kick_offs(run), 1);

  auto game = run_world(world_file(), 30, true);
  ASSERT_EQ(game.exit_code, 0) << game.errors;
  EXPECT_EQ(static_cast<int>(game.console_lines("referee").size()), kick_offs(game));
}

// A sender of messages too short to be a field state: the goalkeepers stand still, the field
// players still count every message as a tick, and the run goes on to its end.
TEST(SoccerWorld, ShortFieldStatesStopOnlyTheGoalkeepers) {
  auto run = run_world(
      variant("short_states.xml",
              {{"program=referee supervisor=true", "program=beacon_emitter supervisor=true"},
               {"name=\"device:referee:emitter\" data=\"kind=emitter channel=1\"",
                "name=\"device:referee:emitter\" data=\"kind=emitter channel=1\"/>\n"
                "    <text name=\"device:referee:receiver\" data=\"kind=receiver channel=9\""}}),
      6);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const char* name : {"b3", "y3"}) {
    auto lines = run.robot(name);
    ASSERT_EQ(lines.size(), 93u) << name;
    for (const auto& line : lines)
      ASSERT_EQ(line["wheels"], nlohmann::json::array({0, 0})) << name << line.dump();
  }
  auto player = run.robot("b1");
  ASSERT_EQ(player.size(), 93u);
  EXPECT_EQ(player[10]["wheels"], nlohmann::json::array({100, 100}));
  EXPECT_EQ(player[80]["wheels"], nlohmann::json::array({-40, 40}));
  // Each receiver says once that a 4-byte message came where its program expects 80 bytes; the
  // three robots of each team's program, told at the same step, in one line.
  for (const char* robots : {"3 robots of program soccer_robot_a ('b1', 'b2', 'b3')",
                             "3 robots of program soccer_robot_b ('y1', 'y2', 'y3')"}) {
    std::string notice = std::string("arena: ") + robots +
                         ": receiver 'receiver' expects messages of 80 bytes on channel 1 and "
                         "got one of 4";
    auto first = run.errors.find(notice);
    ASSERT_NE(first, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
  }
}

TEST(SoccerWorld, TwoRunsGiveTheSameRecording) {
  auto first = run_world(world_file(), 6, true);
  auto second = run_world(world_file(), 6, true);
  ASSERT_EQ(first.exit_code, 0) << first.errors;
  ASSERT_FALSE(first.records.empty());
  EXPECT_EQ(first.records, second.records);
  EXPECT_EQ(first.console, second.console);
}

}  // namespace
