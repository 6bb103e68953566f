// Distance sensor: a MuJoCo rangefinder measures along its site's z axis to the first geom
// outside the robot's own body (-1 when the ray meets nothing); the response table turns metres
// into the reading,
//
//   reading = table(distance)      when the ray meets a geom
//           = table's far value    when it meets nothing
//
// so an infrared sensor can read near 1000 at contact and fall to 0 at its range, and a binary
// sensor read 1 up to a threshold and 0 beyond.

#include "devices.h"

namespace arena::world {

std::uint16_t distance_reading(const mjModel* model, const mjData* data,
                               const DeviceBinding& device) {
  mjtNum distance = data->sensordata[model->sensor_adr[device.sensor]];
  if (distance < 0) return device.response.far_reading();
  return device.response.reading(distance);
}

}  // namespace arena::world
