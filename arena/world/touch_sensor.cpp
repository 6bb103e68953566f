// Touch sensor (a bumper): its touch zone is a geom of the robot; the sensor reads 1 while any
// contact involves that geom and 0 otherwise. Contacts are those of the current state, found by
// MuJoCo's collision detection in mj_step1.

#include "devices.h"

namespace arena::world {

std::uint16_t touch_reading(const mjModel*, const mjData* data, const DeviceBinding& device) {
  for (int i = 0; i < data->ncon; ++i) {
    const mjContact& contact = data->contact[i];
    if (contact.geom1 == device.geom || contact.geom2 == device.geom) return 1;
  }
  return 0;
}

}  // namespace arena::world
