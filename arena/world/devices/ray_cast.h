// The one way that ray devices (distance and light sensors, the laser scanner, ...) look along a
// line through the world: through the world's index of where its geoms are (physics/ray_index.h),
// so that a ray tests the geoms near it, not every geom of the model, with the answer of mj_ray.
// A fan of rays in a plane (a laser's scan) is looked along all at once, with each ray's answer
// the same as cast alone.

#ifndef ARENA_WORLD_DEVICES_RAY_CAST_H
#define ARENA_WORLD_DEVICES_RAY_CAST_H

#include <mujoco/mujoco.h>

#include <array>
#include <span>

#include "device.h"

namespace arena::world {

// The first geom that a ray from origin along the unit direction meets within max_distance
// metres (infinity: no limit), skipping the geoms of exclude_body; distance -1 when none.
struct RayHit {
  double distance = -1;
  int geom = -1;
};
RayHit cast_ray(const DeviceContext& context, const mjtNum origin[3], const mjtNum direction[3],
                double max_distance, int exclude_body);

// The rays from origin in the x-y plane of frame (a site's xmat), ray i along directions[i] (a
// unit x, y in that frame): each one's distance in distances[i] (-1: none) and geom in geoms[i].
void cast_fan(const DeviceContext& context, const mjtNum origin[3], const mjtNum frame[9],
              std::span<const std::array<double, 2>> directions, double max_distance,
              int exclude_body, std::span<mjtNum> distances, std::span<int> geoms);

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_RAY_CAST_H
