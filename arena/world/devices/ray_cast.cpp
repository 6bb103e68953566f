// Rays through MuJoCo's own mj_ray, which tests every geom of the model: static geoms included,
// every geom group, the excluded body's geoms left out.

#include "ray_cast.h"

namespace arena::world {

RayHit cast_ray(const DeviceContext& context, const mjtNum origin[3], const mjtNum direction[3],
                double max_distance, int exclude_body) {
  int geom = -1;
  mjtNum distance =
      mj_ray(context.model, context.data, origin, direction, nullptr, 1, exclude_body, &geom);
  if (distance < 0 || geom < 0 || distance > max_distance) return {};
  return {distance, geom};
}

}  // namespace arena::world
