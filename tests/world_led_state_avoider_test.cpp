// worlds/led_state_avoider.xml: binary distance sensors pick one of four states; the LEDs show the
// state and the wheels follow it, and the program prints nothing.

#include <gtest/gtest.h>

#include <map>

#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using nlohmann::json;

TEST(LedStateAvoiderWorld, TheLedsShowTheStateThatTheWheelsFollow) {
  auto run = run_world(source_directory() / "worlds/led_state_avoider.xml", 60, true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.console, "");
  auto robot = run.robot("robot");
  ASSERT_EQ(robot.size(), 937u);

  // Wheels -> LEDs (left, right), as the state table pairs them.
  const std::map<json, json> leds_for = {{json::array({-10, -20}), json::array({1, 1})},
                                         {json::array({10, -10}), json::array({1, 0})},
                                         {json::array({-10, 10}), json::array({0, 1})},
                                         {json::array({8, 8}), json::array({0, 0})}};
  std::map<json, int> seen;
  for (const auto& step : robot) {
    auto leds = leds_for.find(step["wheels"]);
    ASSERT_NE(leds, leds_for.end()) << step.dump();
    EXPECT_EQ(json::array({step["leds"]["left_led"], step["leds"]["right_led"]}), leds->second)
        << step.dump();
    ++seen[step["wheels"]];
  }
  // Mostly straight ahead, with turns wherever something comes within reach.
  EXPECT_GT(seen[json::array({8, 8})], 500);
  EXPECT_GT(seen[json::array({10, -10})] + seen[json::array({-10, 10})], 10);
}

}  // namespace
