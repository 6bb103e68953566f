#include "copy_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

#include "load_stop.h"

namespace arena::world {
namespace {

// Lengths that differ by less than this are the same (a grid of spacing 0.1 fits 0.3 m in 4).
constexpr double slack = 1e-9;
// Random places: draws for one copy before the layout is given up as too crowded.
constexpr int draws_per_copy = 10000;

// The rectangle that the copies' centres may take: the region less a footprint at every side.
struct Centres {
  double x0, y0, across, high;
};

Centres centres_of(const CopyLayout& layout) {
  return {layout.x0 + layout.footprint, layout.y0 + layout.footprint,
          layout.x1 - layout.x0 - 2 * layout.footprint,
          layout.y1 - layout.y0 - 2 * layout.footprint};
}

// Grid points of the spacing along a length: one at 0, then one per spacing. A whole number, kept
// as a double: a spacing tiny beside the length gives more than any integer holds.
double grid_points(double length, double spacing) {
  if (length < -slack) return 0;
  return std::floor(std::max(length, 0.0) / spacing + slack) + 1;
}

int clamp_count(double count) {
  return static_cast<int>(std::min(count, 2e9));
}

// A uniform draw in [0, 1) from the top 53 bits: the same on every standard library, as the
// generator's sequence is (std::uniform_real_distribution's algorithm is not fixed).
double uniform(std::mt19937_64& generator) {
  return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

// The places taken so far, by square cells of the spacing: a new place need only be compared with
// those of its own cell and the eight around it.
class TakenPlaces {
 public:
  // Cells are at least the spacing across, and few enough along the region's longer side that
  // their numbers stay small whatever the spacing.
  TakenPlaces(const Centres& centres, double spacing)
      : x0_(centres.x0),
        y0_(centres.y0),
        spacing_(spacing),
        cell_(std::max(spacing, std::max(centres.across, centres.high) / cells_along)) {}

  bool has_room(double x, double y) const {
    long long cx = cell_x(x), cy = cell_y(y);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto found = cells_.find(key(cx + dx, cy + dy));
        if (found == cells_.end()) continue;
        for (const CopyPlace& other : found->second)
          if (std::hypot(other.x - x, other.y - y) < spacing_ - slack) return false;
      }
    return true;
  }
  void take(const CopyPlace& place) {
    cells_[key(cell_x(place.x), cell_y(place.y))].push_back(place);
  }

 private:
  static constexpr long long cells_along = 1 << 20;  // at most, along a side

  // A place's cell, counted from the region's low corner: from -1 to cells_along + 1 with the
  // cells around.
  long long cell_x(double x) const { return static_cast<long long>(std::floor((x - x0_) / cell_)); }
  long long cell_y(double y) const { return static_cast<long long>(std::floor((y - y0_) / cell_)); }
  static long long key(long long cx, long long cy) { return cx * (cells_along + 3) + cy; }

  double x0_, y0_;
  double spacing_;
  double cell_;
  std::unordered_map<long long, std::vector<CopyPlace>> cells_;
};

std::string too_small(const CopyLayout& layout, const std::string& robot) {
  return fmt::format(
      "region {:g} by {:g} m holds at most {} copies of {} ({} layout, footprint {:g} m across, "
      "spacing {:g} m), not {}",
      layout.x1 - layout.x0, layout.y1 - layout.y0, copy_capacity(layout), robot,
      layout.random ? "random" : "grid", 2 * layout.footprint, layout.spacing, layout.count);
}

std::vector<CopyPlace> grid_places(const CopyLayout& layout, const std::filesystem::path& world) {
  Centres centres = centres_of(layout);
  double columns = grid_points(centres.across, layout.spacing);
  double rows = grid_points(centres.high, layout.spacing);
  // The whole grid the region holds, centred in it; the copies fill it row by row (a row of more
  // columns than copies holds them all).
  double x = centres.x0 + (std::max(centres.across, 0.0) - (columns - 1) * layout.spacing) / 2;
  double y = centres.y0 + (std::max(centres.high, 0.0) - (rows - 1) * layout.spacing) / 2;
  int row = static_cast<int>(std::min(columns, static_cast<double>(layout.count)));
  std::vector<CopyPlace> places;
  places.reserve(static_cast<std::size_t>(layout.count));
  for (int k = 0; k < layout.count; ++k) {
    if (k % row == 0) end_load_if_stopped(world);
    places.push_back({x + static_cast<double>(k % row) * layout.spacing,
                      y + static_cast<double>(k / row) * layout.spacing, 0});
  }
  return places;
}

std::vector<CopyPlace> random_places(const CopyLayout& layout, const std::string& robot,
                                     const std::filesystem::path& world, std::string& problem) {
  Centres centres = centres_of(layout);
  std::mt19937_64 generator(layout.seed);
  TakenPlaces taken(centres, layout.spacing);
  std::vector<CopyPlace> places;
  places.reserve(static_cast<std::size_t>(layout.count));
  for (int k = 0; k < layout.count; ++k) {
    end_load_if_stopped(world);
    bool placed = false;
    for (int draw = 0; draw < draws_per_copy && !placed; ++draw) {
      CopyPlace place{centres.x0 + uniform(generator) * std::max(centres.across, 0.0),
                      centres.y0 + uniform(generator) * std::max(centres.high, 0.0), 0};
      if (!taken.has_room(place.x, place.y)) continue;
      place.yaw = 2 * M_PI * uniform(generator);
      taken.take(place);
      places.push_back(place);
      placed = true;
    }
    if (!placed) {
      problem = fmt::format(
          "random places: {} of {} copies of {} found room in region {:g} by {:g} m, and the next "
          "found none in {} draws (a larger region, fewer copies, a smaller spacing, or "
          "layout=grid, which fits more)",
          k, layout.count, robot, layout.x1 - layout.x0, layout.y1 - layout.y0, draws_per_copy);
      return {};
    }
  }
  return places;
}

}  // namespace

int copy_capacity(const CopyLayout& layout) {
  Centres centres = centres_of(layout);
  double grid =
      grid_points(centres.across, layout.spacing) * grid_points(centres.high, layout.spacing);
  if (!layout.random || grid == 0) return clamp_count(grid);
  // No packing of disks of diameter s covers more than pi / sqrt(12) of the plane; the disks
  // around centres in the rectangle lie in it grown by s / 2 at every side.
  double area = (std::max(centres.across, 0.0) + layout.spacing) *
                (std::max(centres.high, 0.0) + layout.spacing);
  double densest = std::floor(2 / std::sqrt(3.0) * area / (layout.spacing * layout.spacing));
  return clamp_count(std::max(densest, grid));
}

std::vector<CopyPlace> place_copies(const CopyLayout& layout, const std::string& robot,
                                    const std::filesystem::path& world, std::string& problem) {
  if (layout.count > copy_capacity(layout)) {
    problem = too_small(layout, robot);
    return {};
  }
  return layout.random ? random_places(layout, robot, world, problem) : grid_places(layout, world);
}

}  // namespace arena::world
