#include "recording.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace arena::world {
namespace {

// Poses to the micrometre and the microradian: enough for any plot, and lines stay short.
double rounded(double value) {
  return std::round(value * 1e6) / 1e6;
}

// A 32-bit float as the shortest decimal that reads back as it (0.3, not 0.30000001192092896).
double shortest(float value) {
  return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

}  // namespace

std::string recording_line(const World& world, int index) {
  const RobotBinding& binding = world.robot(index);
  const RobotRuntime& robot = world.runtime(index);
  const mjData* data = world.data();
  const mjtNum* position = data->xpos + 3 * binding.body;
  // Heading: the angle of the body's x axis in the world's x-y plane.
  const mjtNum* rotation = data->xmat + 9 * binding.body;
  double yaw = std::atan2(rotation[3], rotation[0]);

  nlohmann::ordered_json line;
  line["time"] = rounded(world.time());
  line["robot"] = binding.name;
  line["step"] = robot.steps;
  line["x"] = rounded(position[0]);
  line["y"] = rounded(position[1]);
  line["z"] = rounded(position[2]);
  line["yaw"] = rounded(yaw);
  line["wheels"] = {robot.left_speed, robot.right_speed};
  nlohmann::ordered_json leds = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < binding.devices.size(); ++i) {
    const DeviceBinding& device = binding.devices[i];
    if (device.kind == DeviceKind::led) leds[device.name] = robot.devices[i].led_on ? 1 : 0;
    if (device.kind == DeviceKind::pen && !line.contains("ink")) {
      const auto& ink = robot.devices[i].ink;
      line["ink"] = {shortest(ink[0]), shortest(ink[1]), shortest(ink[2]), shortest(ink[3])};
    }
  }
  if (!leds.empty()) line["leds"] = leds;
  line["contacts"] = world.contacts(index);
  if (robot.controller_ended) line["stopped"] = true;
  // Names come from the world file as bytes: one that is not UTF-8 is written with U+FFFD in
  // place of each byte that does not fit, so that every line stays JSON that tools can read.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace arena::world
