// Worlds of many robots for benchmarks and tests: the robot of a shipped world (its body,
// actuators, sensors and bindings) copied onto a square grid, each copy's names prefixed with
// "r<k>_", in a walled arena just big enough, on the shipped world's floor and with its options,
// defaults and assets.

#ifndef ARENA_TESTS_SUPPORT_ROBOT_GRID_H
#define ARENA_TESTS_SUPPORT_ROBOT_GRID_H

#include <filesystem>
#include <string>

namespace arena::testing {

// The MJCF text of the world, with robot_keys (such as "drive=planar") added to every robot's
// binding; throws std::runtime_error naming what the shipped world lacks (a robot binding with a
// body, that body, a floor plane).
std::string robot_grid_world(const std::filesystem::path& shipped_world, int robots,
                             double pitch = 0.3, const std::string& robot_keys = "");

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_ROBOT_GRID_H
