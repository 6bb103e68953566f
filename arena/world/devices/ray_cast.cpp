#include "ray_cast.h"

#include "arena/world/physics/world.h"

namespace arena::world {

RayHit cast_ray(const DeviceContext& context, const mjtNum origin[3], const mjtNum direction[3],
                double max_distance, int exclude_body) {
  RayHit hit;
  hit.distance = context.world.ray_index().cast(context.model, context.data, origin, direction,
                                                max_distance, exclude_body, &hit.geom);
  return hit;
}

}  // namespace arena::world
