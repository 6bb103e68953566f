// Device models: what a robot's sensors read from the physics state, and where its devices are.
// Each reads mjData as mj_step1 left it, so readings describe the moment the controller is served.

#ifndef ARENA_WORLD_DEVICES_H
#define ARENA_WORLD_DEVICES_H

#include <mujoco/mujoco.h>

#include <array>
#include <cstdint>

#include "world_file.h"

namespace arena::world {

// Distance sensor (distance_sensor.cpp): a rangefinder's distance through the response table.
std::uint16_t distance_reading(const mjModel* model, const mjData* data,
                               const DeviceBinding& device);

// Light sensor (light_sensor.cpp): the nearest unhidden light through the response table.
std::uint16_t light_reading(const mjModel* model, const mjData* data, const DeviceBinding& device);

// Touch sensor (touch_sensor.cpp): 1 while the touch zone geom has a contact, else 0.
std::uint16_t touch_reading(const mjModel* model, const mjData* data, const DeviceBinding& device);

// GPS (gps.cpp): the site's pose as a row-major 4 x 4 homogeneous matrix.
std::array<float, 16> gps_matrix(const mjData* data, const DeviceBinding& device);

// Where a device is in the world: its site, else its robot's body, else the world's origin.
std::array<double, 3> device_position(const mjData* data, const DeviceBinding& device,
                                      int robot_body);

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_H
