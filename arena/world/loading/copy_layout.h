// Where the copies of a robot stand: a grid or random positions in a rectangle, no two closer than
// a spacing, each footprint inside the rectangle (robot_copies.h says how a world asks for them).

#ifndef ARENA_WORLD_LOADING_COPY_LAYOUT_H
#define ARENA_WORLD_LOADING_COPY_LAYOUT_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace arena::world {

struct CopyLayout {
  bool random = false;
  int count = 1;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // metres
  double spacing = 0;                     // metres between neighbours' centres
  double footprint = 0;                   // the robot's radius in x/y, metres
  std::uint64_t seed = 1;
};

struct CopyPlace {
  double x = 0, y = 0;  // metres
  double yaw = 0;       // radians about the vertical, added to the robot's own turn
};

// How many copies the region holds: exactly, for a grid; for random places, the most that any
// placement could fit (disks of the spacing packed as densely as the plane allows).
int copy_capacity(const CopyLayout& layout);

// The places of the layout's copies, in the order of their numbers. A layout that cannot be met
// (more copies than the region holds, or random places not found after a bounded number of draws)
// leaves problem saying why, naming robot, and returns none.
// Throws LoadStopped naming world when a stop is requested while it places them.
std::vector<CopyPlace> place_copies(const CopyLayout& layout, const std::string& robot,
                                    const std::filesystem::path& world, std::string& problem);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_COPY_LAYOUT_H
