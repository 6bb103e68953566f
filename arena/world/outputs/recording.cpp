#include "recording.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "arena/text/rounded.h"
#include "arena/world/outputs/recording_fields.h"
#include "arena/world/physics/body_parts.h"
#include "arena/world/physics/loose_bodies.h"

namespace arena::world {
namespace {

using text::rounded;

// Loose bodies by their label, so that tools can follow what the robots push and carry.
void record_loose_bodies(const World& world, nlohmann::ordered_json& line) {
  const mjModel* model = world.model();
  for (int body : world.loose_bodies()) {
    const mjtNum* position = world.data()->xpos + 3 * body;
    line[recording_field::bodies][body_label(model, body)] = {
        rounded(position[0]), rounded(position[1]), rounded(position[2])};
  }
}

// The pose in the world of each of the robot's parts, [x, y, z, qw, qx, qy, qz], so that a replay
// draws every moving body where it was: a fallen robot lying, a servo's arm turned.
void record_poses(const World& world, int robot_body, nlohmann::ordered_json& line) {
  const mjModel* model = world.model();
  const mjData* data = world.data();
  nlohmann::ordered_json& poses = line[recording_field::poses];
  for (int part : robot_parts(model, robot_body)) {
    const mjtNum* position = data->xpos + 3 * part;
    const mjtNum* turn = data->xquat + 4 * part;
    poses[body_label(model, part)] = {
        rounded(position[0]), rounded(position[1]), rounded(position[2]), rounded(turn[0]),
        rounded(turn[1]),     rounded(turn[2]),     rounded(turn[3])};
  }
}

// Metres to the tenth of a millimetre: a ray is drawn from it, and a laser's scan of 360 rays
// stays a short part of its line.
double ray_length(double metres) {
  return std::round(metres * 1e4) / 1e4;
}

// The length of each ray sensor's rays, on the line of the step at which it sampled them (a laser
// scans at its own period): one number for a distance sensor, a laser's one per ray. Readers keep
// a sensor's last lengths until its next.
void record_ray_lengths(const World& world, const RobotBinding& binding,
                        nlohmann::ordered_json& line) {
  for (const auto& device : binding.devices) {
    std::optional<SensorRays> rays = device->rays();
    if (!rays || rays->lengths.empty() || rays->sampled_at != world.physics_step()) continue;
    nlohmann::ordered_json& entry = line[recording_field::ray_lengths][device->name()];
    if (!rays->fan) {
      entry = ray_length(rays->lengths.front());
      continue;
    }
    entry = nlohmann::ordered_json::array();
    for (double length : rays->lengths) entry.push_back(ray_length(length));
  }
}

}  // namespace

std::string recording_line(const World& world, int index, const std::vector<std::string>& console) {
  const RobotBinding& binding = world.robot(index);
  const RobotRuntime& robot = world.runtime(index);
  const mjData* data = world.data();
  const mjtNum* position = data->xpos + 3 * binding.body;
  // Heading: the angle of the body's x axis in the world's x-y plane.
  const mjtNum* rotation = data->xmat + 9 * binding.body;
  double yaw = std::atan2(rotation[3], rotation[0]);
  // Tilt: the angle between the body's z axis and the world's, 0 for a body that stands upright.
  double tilt = std::acos(std::clamp(rotation[8], -1.0, 1.0));

  nlohmann::ordered_json line;
  line[recording_field::time] = rounded(world.time());
  line[recording_field::robot] = binding.name;
  line[recording_field::step] = robot.steps;
  line[recording_field::x] = rounded(position[0]);
  line[recording_field::y] = rounded(position[1]);
  line[recording_field::z] = rounded(position[2]);
  line[recording_field::yaw] = rounded(yaw);
  line[recording_field::tilt] = rounded(tilt);
  line[recording_field::wheels] = {robot.left_speed, robot.right_speed};
  for (const auto& device : binding.devices) device->record(line);
  record_ray_lengths(world, binding, line);
  record_loose_bodies(world, line);
  record_poses(world, binding.body, line);
  if (!console.empty()) line[recording_field::console] = console;
  line[recording_field::contacts] = world.contacts(index);
  if (robot.controller_ended) line[recording_field::stopped] = true;
  if (robot.controller_failed)
    line[recording_field::end] = {{"how", robot.failure.how},
                                  {"step", robot.failure.step},
                                  {"time", rounded(robot.failure.time)}};
  // Names come from the world file as bytes: one that is not UTF-8 is written with U+FFFD in
  // place of each byte that does not fit, so that every line stays JSON that tools can read.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace arena::world
