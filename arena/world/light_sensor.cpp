// Light sensor: sees the positional lights of the world (or those it names). A light counts when
// no geom stands between the sensor's site and the light; the sensor reads the nearest such light
// through its response table:
//
//   reading = table(distance to the nearest visible light)
//           = table's far value when no light is visible
//
// so readings fall (or rise, as the table says) with distance to the light.

#include <cmath>

#include "devices.h"

namespace arena::world {

std::uint16_t light_reading(const mjModel* model, const mjData* data, const DeviceBinding& device) {
  const mjtNum* sensor = data->site_xpos + 3 * device.site;
  int own_body = model->site_bodyid[device.site];
  double nearest = -1;
  for (int light : device.lights) {
    if (!model->light_active[light]) continue;
    const mjtNum* position = data->light_xpos + 3 * light;
    mjtNum direction[3] = {position[0] - sensor[0], position[1] - sensor[1],
                           position[2] - sensor[2]};
    mjtNum distance = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                                direction[2] * direction[2]);
    if (distance <= 0) {
      nearest = 0;
      continue;
    }
    for (mjtNum& component : direction) component /= distance;
    int hit_geom = -1;
    mjtNum hit = mj_ray(model, data, sensor, direction, nullptr, 1, own_body, &hit_geom);
    if (hit >= 0 && hit < distance) continue;  // something stands in the way
    if (nearest < 0 || distance < nearest) nearest = distance;
  }
  if (nearest < 0) return device.response.far_reading();
  return device.response.reading(nearest);
}

}  // namespace arena::world
