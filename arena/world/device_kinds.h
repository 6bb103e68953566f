// The table of device kinds: the name a binding's key 'kind' gives, and the factory that reads the
// binding and makes the device.

#ifndef ARENA_WORLD_DEVICE_KINDS_H
#define ARENA_WORLD_DEVICE_KINDS_H

#include <string>

#include "device.h"

namespace arena::world {

// The factory of the kind called name; nullptr when there is none.
DeviceFactory device_factory(const std::string& name);

// Every kind's name, for messages: "distance, light, ... or receiver".
std::string device_kind_names();

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICE_KINDS_H
