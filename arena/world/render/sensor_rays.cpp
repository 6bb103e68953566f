#include "sensor_rays.h"

#include <algorithm>

namespace arena::world {
namespace {

constexpr double ray_pixels = 1.5;    // the least width of a ray, in pixels
constexpr double fan_ray_pixels = 1;  // a laser's hundreds of rays, thinner to stay apart
// Just short of opaque: MuJoCo casts no shadow of a transparent geom, and a ray's shadow on the
// floor would read as a second ray.
constexpr float ray_opacity = 0.99f;

struct Stop {
  double at;
  std::array<float, 3> colour;
};
constexpr std::array<Stop, 3> ray_scale = {{
    {0, {0.95f, 0.10f, 0.05f}},
    {0.5, {0.95f, 0.80f, 0.05f}},
    {1, {0.10f, 0.75f, 0.15f}},
}};

}  // namespace

std::array<float, 3> ray_colour(double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  std::size_t k = fraction <= ray_scale[1].at ? 0 : 1;
  const Stop& low = ray_scale[k];
  const Stop& high = ray_scale[k + 1];
  float along = static_cast<float>((fraction - low.at) / (high.at - low.at));
  std::array<float, 3> colour;
  for (int c = 0; c < 3; ++c) colour[c] = low.colour[c] + along * (high.colour[c] - low.colour[c]);
  return colour;
}

std::size_t sensor_ray_geoms(const World& world) {
  std::size_t geoms = 0;
  for (int i = 0; i < world.robot_count(); ++i)
    for (const auto& device : world.robot(i).devices)
      if (std::optional<SensorRays> rays = device->rays()) geoms += rays->lengths.size();
  return geoms;
}

void add_sensor_rays(const World& world, const mjData* shown, mjvScene& scene, double pixel) {
  for (int i = 0; i < world.robot_count(); ++i)
    for (const auto& device : world.robot(i).devices) {
      std::optional<SensorRays> rays = device->rays();
      if (!rays) continue;
      const double width = (rays->fan ? fan_ray_pixels : ray_pixels) * pixel;
      const mjtNum* from = shown->site_xpos + 3 * rays->site;
      const mjtNum* frame = shown->site_xmat + 9 * rays->site;  // row-major: site -> world
      for (std::size_t k = 0; k < rays->lengths.size(); ++k) {
        double length = rays->lengths[k];
        if (length <= 0) continue;
        if (scene.ngeom >= scene.maxgeom) return;
        const std::array<double, 3>& d = rays->directions[k];
        mjtNum to[3];
        for (int row = 0; row < 3; ++row)
          to[row] = from[row] + length * (frame[3 * row] * d[0] + frame[3 * row + 1] * d[1] +
                                          frame[3 * row + 2] * d[2]);
        std::array<float, 3> colour = ray_colour(rays->range > 0 ? length / rays->range : 1);
        const float rgba[4] = {colour[0], colour[1], colour[2], ray_opacity};
        mjvGeom* geom = scene.geoms + scene.ngeom;
        mjv_initGeom(geom, mjGEOM_CAPSULE, nullptr, nullptr, nullptr, rgba);
        mjv_makeConnector(geom, mjGEOM_CAPSULE, width / 2, from[0], from[1], from[2], to[0], to[1],
                          to[2]);
        // Its own colour whatever the light.
        geom->emission = 1;
        geom->category = mjCAT_DECOR;
        ++scene.ngeom;
      }
    }
}

}  // namespace arena::world
