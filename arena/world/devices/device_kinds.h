// The table of device kinds: the name a binding's key 'kind' gives, and the factory that reads the
// binding and makes the device.

#ifndef ARENA_WORLD_DEVICES_DEVICE_KINDS_H
#define ARENA_WORLD_DEVICES_DEVICE_KINDS_H

#include <string>

#include "device.h"

namespace arena::world {

// The factory of the kind called name; nullptr when there is none.
DeviceFactory device_factory(const std::string& name);

// Every kind's name, for messages: "distance, light, ... or receiver".
std::string device_kind_names();

// A camera's image is at most this many pixels wide and high, and a robot's cameras together
// hold at most max_robot_camera_pixels, so that the images of one step (3 bytes a pixel) fit in
// one link frame.
inline constexpr int max_camera_side = 4096;
inline constexpr long long max_robot_camera_pixels = 4096LL * 4096;

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_DEVICE_KINDS_H
