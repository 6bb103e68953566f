// Ray casting for the devices that measure along rays (the laser scanner): one function that every
// such device calls, so that how the world finds the first geom along a ray is decided in one
// place.

#ifndef ARENA_WORLD_DEVICES_RAY_CAST_H
#define ARENA_WORLD_DEVICES_RAY_CAST_H

#include <mujoco/mujoco.h>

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

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_RAY_CAST_H
