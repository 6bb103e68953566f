#include "scan_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace arena::view {

std::vector<PlotDot> scan_dots(const std::vector<float>& scan,
                               const std::vector<std::array<double, 3>>& directions,
                               const std::array<double, 3>& origin, double range) {
  // The plot's edge is as far from the body as the laser can see from where it sits.
  double reach = range + std::hypot(origin[0], origin[1]);
  std::vector<PlotDot> dots;
  if (reach <= 0) return dots;
  std::size_t count = std::min(scan.size(), directions.size());
  for (std::size_t k = 0; k < count; ++k) {
    double r = std::clamp(static_cast<double>(scan[k]), 0.0, range);
    double x = (origin[0] + r * directions[k][0]) / reach;
    double y = (origin[1] + r * directions[k][1]) / reach;
    dots.push_back({std::clamp(-y, -1.0, 1.0), std::clamp(x, -1.0, 1.0)});
  }
  return dots;
}

ScanPlot robot_scan_plot(const world::World& world, int robot,
                         const std::map<std::string, std::vector<float>>& scans) {
  ScanPlot plot;
  const world::RobotBinding& binding = world.robot(robot);
  for (const auto& device : binding.devices) {
    std::optional<world::SensorRays> rays = device->rays();
    if (!rays || !rays->fan || rays->site < 0 || binding.body < 0) continue;
    plot.shown = true;
    auto scan = scans.find(device->name());
    if (scan == scans.end()) return plot;
    // The rays lie in the laser's frame; the plot is the robot's: ahead is its body's +x.
    const mjData* data = world.data();
    const mjtNum* site_turn = data->site_xmat + 9 * rays->site;
    const mjtNum* body_turn = data->xmat + 9 * binding.body;
    auto in_body = [&](const mjtNum world_vector[3]) {
      std::array<double, 3> local{};
      mju_mulMatTVec(local.data(), body_turn, world_vector, 3, 3);
      return local;
    };
    mjtNum offset[3];
    mju_sub3(offset, data->site_xpos + 3 * rays->site, data->xpos + 3 * binding.body);
    std::vector<std::array<double, 3>> directions;
    for (const auto& direction : rays->directions) {
      mjtNum turned[3];
      mju_mulMatVec(turned, site_turn, direction.data(), 3, 3);
      directions.push_back(in_body(turned));
    }
    plot.dots = scan_dots(scan->second, directions, in_body(offset), rays->range);
    return plot;
  }
  return plot;
}

mjrRect scan_plot_area(int width, int height, const mjrRect& above, const mjrRect& below) {
  int top = above.height > 0 ? above.bottom - scan_plot_gap : height - scan_plot_gap;
  int bottom = below.height > 0 ? below.bottom + below.height + scan_plot_gap : scan_plot_gap;
  int side = std::min({scan_plot_max_side, width / 4, top - bottom});
  if (side < scan_plot_min_side) return {0, 0, 0, 0};
  return {width - side, top - side, side, side};
}

std::array<int, 2> dot_pixel(const mjrRect& area, const PlotDot& dot) {
  // The centre pixel, and half the side less a pixel each way, so that a dot at the edge is in.
  double half = (area.width - 1) / 2.0;
  return {area.left + static_cast<int>(std::lround(half + dot.right * half)),
          area.bottom + static_cast<int>(std::lround(half + dot.ahead * half))};
}

}  // namespace arena::view
