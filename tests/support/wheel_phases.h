// Wheel speeds of a program as stretches of steps: the tables of the wheeled programs' tests say
// "ten steps backing off, then twenty turning" rather than list every step's speeds.

#ifndef ARENA_TESTS_SUPPORT_WHEEL_PHASES_H
#define ARENA_TESTS_SUPPORT_WHEEL_PHASES_H

#include <nlohmann/json.hpp>
#include <vector>

namespace arena::testing {

// A stretch of steps with the same wheel speeds.
struct Phase {
  int steps;
  int left;
  int right;
};

// The speeds of each step in turn, as differential_wheels_set_speed's arguments in the trace.
inline std::vector<nlohmann::json> speeds_of(const std::vector<Phase>& phases) {
  std::vector<nlohmann::json> speeds;
  for (const Phase& phase : phases)
    for (int i = 0; i < phase.steps; ++i)
      speeds.push_back(nlohmann::json::array({phase.left, phase.right}));
  return speeds;
}

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_WHEEL_PHASES_H
