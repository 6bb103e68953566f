// Bounds outside which a binding's scale is most likely a slip of unit (centimetres for metres,
// degrees for radians, a reading range of another sensor): the world loads and runs as it says,
// and the user is told once, with the bound, before the run.
//
//   speed_unit       0.001 .. 10 rad/s per program speed unit (a program's speeds of 10 to 1000
//                    then turn wheels at 0.01 to 10000 rad/s; beyond, a robot crawls or flies)
//   pen width        0.0005 .. 0.2 m
//   response table   its farthest distance 0.005 .. 50 m, its readings 0 .. 65535 (a reading is
//                    kept within that range, so one beyond it is never read)

#ifndef ARENA_WORLD_LOADING_PLAUSIBLE_SCALES_H
#define ARENA_WORLD_LOADING_PLAUSIBLE_SCALES_H

#include <string>
#include <utility>
#include <vector>

namespace arena::world {

struct PlausibleRange {
  double low, high;
  const char* unit;
};

inline constexpr PlausibleRange plausible_speed_unit{0.001, 10, "rad/s per speed unit"};
inline constexpr PlausibleRange plausible_pen_width{0.0005, 0.2, "m"};
inline constexpr PlausibleRange plausible_table_reach{0.005, 50, "m"};
inline constexpr PlausibleRange plausible_reading{0, 65535, ""};

// Why value, the named quantity, looks implausible; empty when it lies within range.
std::string implausible(const char* what, double value, const PlausibleRange& range);

// The same for a response table's points (distance, reading).
std::string implausible_table(const std::vector<std::pair<double, double>>& points);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_PLAUSIBLE_SCALES_H
