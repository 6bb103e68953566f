// The followed robot's latest laser scan as a small polar plot below its panel: each ray's end
// (range r along its direction) as a dot, the robot at the plot's centre and its heading (its
// body's +x) up, its left (+y) to the left, scaled so that the laser's range (and the laser's
// offset from the body) reaches the plot's edge. Where the plot goes and where each dot lands are
// worked out here, apart from drawing, so that they can be checked without a window.

#ifndef ARENA_VIEW_SCAN_PLOT_H
#define ARENA_VIEW_SCAN_PLOT_H

#include <mujoco/mujoco.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "arena/world/world.h"

namespace arena::view {

// A dot of the plot: -1 .. 1 across (+ to the robot's right) and up (+ ahead of the robot).
struct PlotDot {
  double right = 0, ahead = 0;
};

// What a frame shows of a laser scan: on only when the followed robot has a laser.
struct ScanPlot {
  bool shown = false;
  std::vector<PlotDot> dots;
};

// The plot of the robot's first laser (by the file's order) with its latest scan (scans: by
// device, as the robot's watch keeps them); not shown when the robot has no laser. Before its
// first scan the plot is shown empty.
ScanPlot robot_scan_plot(const world::World& world, int robot,
                         const std::map<std::string, std::vector<float>>& scans);

// The dots of a scan whose rays start at origin and point along directions (both in the robot's
// frame, x ahead and y to the left; only x and y count), each to its range, for a laser that looks
// range metres far. Rays without a range (a short scan) make no dot; a dot beyond the edge (a
// range longer than the laser's) stays on it.
std::vector<PlotDot> scan_dots(const std::vector<float>& scan,
                               const std::vector<std::array<double, 3>>& directions,
                               const std::array<double, 3>& origin, double range);

// Where the plot goes in a window of width x height pixels: a square at the right edge just below
// the top right panel (above: left, bottom, width, height from the window's bottom left corner;
// all 0 for none), clear of the bottom right panel (below), at most a quarter of the window's
// width wide and max_side pixels. A square smaller than min_side pixels is not drawn: all 0.
inline constexpr int scan_plot_max_side = 200, scan_plot_min_side = 60, scan_plot_gap = 6;
mjrRect scan_plot_area(int width, int height, const mjrRect& above, const mjrRect& below);

// The dots' colour: light cyan, apart from the rays' red to green and the panels' greys.
inline constexpr std::array<float, 3> scan_dot_rgb = {0.3f, 0.9f, 1.0f};

// The pixel of a dot in the plot's square (left, bottom from the window's bottom left corner).
std::array<int, 2> dot_pixel(const mjrRect& area, const PlotDot& dot);

}  // namespace arena::view

#endif  // ARENA_VIEW_SCAN_PLOT_H
