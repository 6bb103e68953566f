// What a run says at its end of the ray sensors that saw nothing: a distance sensor or a laser
// whose every sample, of all its controller took, met nothing within its range (its far value),
// one line each naming the robot, the device and how long it was sampled, with a hint where the
// model shows why; a crowd's in one line, with their count and the first few names. A sensor
// never sampled (never enabled) is not blind, and a touch sensor that touched nothing is no ray
// sensor.

#ifndef ARENA_WORLD_OUTPUTS_BLIND_SENSORS_H
#define ARENA_WORLD_OUTPUTS_BLIND_SENSORS_H

#include <string>
#include <vector>

#include "arena/world/world.h"

namespace arena::world {

// Blind sensors of more robots than this are said in one line.
inline constexpr int blind_robots_listed = 3;

// The lines, without their line ends; none when every ray sensor saw something.
std::vector<std::string> blind_sensor_lines(const World& world);

}  // namespace arena::world

#endif  // ARENA_WORLD_OUTPUTS_BLIND_SENSORS_H
