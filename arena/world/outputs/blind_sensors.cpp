#include "blind_sensors.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>

namespace arena::world {
namespace {

constexpr double level = 1e-9;  // a ray this little downward counts as level
constexpr int names_in_summary = 3;
// A start this near a geom's surface, inside, is a site on the robot's skin, not in its body.
constexpr double skin = 0.001;  // metres

struct BlindSensor {
  int robot;
  const Device* device;
  const RaySight* sight;
};

// The robot's own geoms: those of its body and every body below it.
bool robots_own(const mjModel* model, int geom, int robot_body) {
  return model->body_rootid[model->geom_bodyid[geom]] == robot_body;
}

// A geom that rays pass through, as they do by mj_ray's rule: made invisible by its alpha.
bool transparent(const mjModel* model, int geom) {
  int material = model->geom_matid[geom];
  return (material < 0 ? model->geom_rgba[4 * geom + 3] : model->mat_rgba[4 * material + 3]) == 0;
}

// The highest point of any geom outside the robot's own that a ray could meet: a level plane (a
// floor) at its height, and a tilted plane anywhere (infinity).
double highest_other_top(const mjModel* model, const mjData* data, int robot_body) {
  const double up[3] = {0, 0, 1};
  double highest = -std::numeric_limits<double>::infinity();
  for (int geom = 0; geom < model->ngeom; ++geom) {
    if (robots_own(model, geom, robot_body) || transparent(model, geom)) continue;
    double top = data->geom_xpos[3 * geom + 2];
    if (model->geom_type[geom] == mjGEOM_PLANE) {
      if (data->geom_xmat[9 * geom + 8] < 1 - level) return std::numeric_limits<double>::infinity();
    } else {
      top += reach_along(model, data, geom, up);
    }
    highest = std::max(highest, top);
  }
  return highest;
}

// Whether the point lies inside the geom, deeper than its skin, for the shapes whose inside is
// plain (not a mesh's or a height field's).
bool inside(const mjModel* model, const mjData* data, int geom, const mjtNum point[3]) {
  const mjtNum* centre = data->geom_xpos + 3 * geom;
  const mjtNum* frame = data->geom_xmat + 9 * geom;
  double p[3];  // the point along the geom's axes (column i of its xmat is axis i)
  for (int i = 0; i < 3; ++i)
    p[i] = frame[i] * (point[0] - centre[0]) + frame[3 + i] * (point[1] - centre[1]) +
           frame[6 + i] * (point[2] - centre[2]);
  double size[3];  // the geom's own, less its skin
  for (int i = 0; i < 3; ++i) size[i] = model->geom_size[3 * geom + i] - skin;
  double across = std::sqrt(p[0] * p[0] + p[1] * p[1]);
  switch (model->geom_type[geom]) {
    case mjGEOM_SPHERE:
      return std::sqrt(across * across + p[2] * p[2]) < size[0];
    case mjGEOM_BOX:
      return std::fabs(p[0]) < size[0] && std::fabs(p[1]) < size[1] && std::fabs(p[2]) < size[2];
    case mjGEOM_CYLINDER:
      return across < size[0] && std::fabs(p[2]) < size[1];
    case mjGEOM_CAPSULE: {
      double along = std::max(0.0, std::fabs(p[2]) - size[1] - skin);  // the length has no skin
      return std::sqrt(across * across + along * along) < size[0];
    }
    case mjGEOM_ELLIPSOID:
      return size[0] > 0 && size[1] > 0 && size[2] > 0 &&
             std::pow(p[0] / size[0], 2) + std::pow(p[1] / size[1], 2) +
                     std::pow(p[2] / size[2], 2) <
                 1;
    default:
      return false;
  }
}

// Why the sensor may see nothing, where the model shows it; empty when it does not.
std::string hint(const World& world, const BlindSensor& blind) {
  const mjModel* model = world.model();
  const mjData* data = world.data();
  int robot_body = world.robot(blind.robot).body;
  const mjtNum* start = data->site_xpos + 3 * blind.sight->site;
  const mjtNum* frame = data->site_xmat + 9 * blind.sight->site;
  // The most downward a ray goes: one along the site's z axis, or a fan in its x-y plane.
  double lowest =
      blind.sight->fan ? -std::sqrt(frame[6] * frame[6] + frame[7] * frame[7]) : frame[8];
  std::vector<std::string> hints;
  if (lowest >= -level && start[2] > highest_other_top(model, data, robot_body))
    hints.emplace_back("its ray starts above every other geom it could meet");
  for (int geom = 0; geom < model->ngeom; ++geom)
    if (robots_own(model, geom, robot_body) && inside(model, data, geom, start)) {
      hints.emplace_back("it starts inside its own body");
      break;
    }
  std::string text;
  for (const std::string& one : hints) text += (text.empty() ? "" : "; ") + one;
  return text;
}

std::string kind(const RaySight& sight) {
  return sight.fan ? "laser" : "distance sensor";
}

std::string sampled(const RaySight& sight) {
  return fmt::format("{} sample{} from {:.3f} s to {:.3f} s", sight.samples,
                     sight.samples == 1 ? "" : "s", sight.first, sight.last);
}

std::vector<BlindSensor> blind_sensors(const World& world) {
  std::vector<BlindSensor> blind;
  for (int robot = 0; robot < world.robot_count(); ++robot)
    for (const auto& device : world.robot(robot).devices) {
      const RaySight* sight = device->ray_sight();
      if (sight && sight->samples > 0 && !sight->met_anything)
        blind.push_back({robot, device.get(), sight});
    }
  return blind;
}

}  // namespace

std::vector<std::string> blind_sensor_lines(const World& world) {
  std::vector<BlindSensor> blind = blind_sensors(world);
  std::vector<std::string> lines;
  if (blind.empty()) return lines;
  std::set<int> robots;
  for (const BlindSensor& sensor : blind) robots.insert(sensor.robot);
  if (static_cast<int>(robots.size()) <= blind_robots_listed) {
    for (const BlindSensor& sensor : blind) {
      std::string why = hint(world, sensor);
      lines.push_back(
          fmt::format("robot '{}': {} '{}' saw nothing within its range in any of its {}{}",
                      world.robot(sensor.robot).name, kind(*sensor.sight), sensor.device->name(),
                      sampled(*sensor.sight), why.empty() ? "" : ": " + why));
    }
    return lines;
  }
  std::string names;
  for (std::size_t i = 0; i < blind.size() && i < names_in_summary; ++i)
    names += fmt::format("{}{} '{}'", i ? ", " : "", world.robot(blind[i].robot).name,
                         blind[i].device->name());
  double longest = 0;
  for (const BlindSensor& sensor : blind)
    longest = std::max(longest, sensor.sight->last - sensor.sight->first);
  std::string why = hint(world, blind.front());
  lines.push_back(fmt::format(
      "{} ray sensors of {} robots saw nothing within their range in any of their samples (over "
      "up to {:.3f} s): {}{}{}",
      blind.size(), robots.size(), longest, names,
      blind.size() > names_in_summary ? fmt::format(" and {} more", blind.size() - names_in_summary)
                                      : "",
      why.empty() ? "" : "; the first: " + why));
  return lines;
}

}  // namespace arena::world
