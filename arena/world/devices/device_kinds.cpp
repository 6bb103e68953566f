/*
 * Maps the kind named in a binding to the function that builds the device, through one constant
 * table that both the lookup and the list of names for messages read. A kind is known only once it
 * has a row there.
 */
#include "device_kinds.h"

#include <utility>

namespace arena::world {

// Each kind's factory, in the kind's own file.
std::unique_ptr<Device> make_distance_sensor(DeviceBindingReader& reader);
std::unique_ptr<Device> make_light_sensor(DeviceBindingReader& reader);
std::unique_ptr<Device> make_touch_sensor(DeviceBindingReader& reader);
std::unique_ptr<Device> make_led(DeviceBindingReader& reader);
std::unique_ptr<Device> make_pen(DeviceBindingReader& reader);
std::unique_ptr<Device> make_gps(DeviceBindingReader& reader);
std::unique_ptr<Device> make_emitter(DeviceBindingReader& reader);
std::unique_ptr<Device> make_receiver(DeviceBindingReader& reader);
std::unique_ptr<Device> make_servo(DeviceBindingReader& reader);
std::unique_ptr<Device> make_gripper(DeviceBindingReader& reader);
std::unique_ptr<Device> make_camera(DeviceBindingReader& reader);
std::unique_ptr<Device> make_laser(DeviceBindingReader& reader);

namespace {

// The order of the rows is the order of the names in messages. The factories are declared outside
// this unnamed namespace, since inside it they would be different functions from those the kinds'
// own files define.
const std::pair<const char*, DeviceFactory> kinds[] = {
    {"distance", make_distance_sensor},
    {"light", make_light_sensor},
    {"touch", make_touch_sensor},
    {"led", make_led},
    {"pen", make_pen},
    {"gps", make_gps},
    {"emitter", make_emitter},
    {"receiver", make_receiver},
    {"servo", make_servo},
    {"gripper", make_gripper},
    {"camera", make_camera},
    {"laser", make_laser},
};

}  // namespace

DeviceFactory device_factory(const std::string& name) {
  // The match is exact, including case: "led" is found, "LED" gives nullptr.
  for (const auto& [kind, factory] : kinds)
    if (name == kind) return factory;
  return nullptr;
}

std::string device_kind_names() {
  std::string names;
  constexpr std::size_t count = std::size(kinds);
  // The separator goes before each name but the first: with twelve rows, i = 1 adds ", light" and
  // i = 11 adds " or laser".
  for (std::size_t i = 0; i < count; ++i)
    names += std::string(i == 0 ? "" : i + 1 == count ? " or " : ", ") + kinds[i].first;
  return names;
}

}  // namespace arena::world
