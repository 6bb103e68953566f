/*
 * Looks along rays for the devices by passing their model and data to the ray index of the
 * context's world, and keeps nothing between calls.
 */
#include "ray_cast.h"

#include "arena/world/world.h"

namespace arena::world {

RayHit cast_ray(const DeviceContext& context, const mjtNum origin[3], const mjtNum direction[3],
                double max_distance, int exclude_body) {
  RayHit hit;
  // The index returns the distance and writes the geom through the pointer, so one call fills both
  // fields.
  hit.distance = context.world.ray_index().cast(context.model, context.data, origin, direction,
                                                max_distance, exclude_body, &hit.geom);
  return hit;
}

void cast_fan(const DeviceContext& context, const mjtNum origin[3], const mjtNum frame[9],
              std::span<const std::array<double, 2>> directions, double max_distance,
              int exclude_body, std::span<mjtNum> distances, std::span<int> geoms) {
  context.world.ray_index().fan(context.model, context.data, origin, frame, directions,
                                max_distance, exclude_body, distances, geoms);
}

}  // namespace arena::world
