/*
 * Splits bodies among parallel strips of the floor. choose_strips fixes the count, axis and width
 * from a set of origins, and strip_of maps a coordinate to its strip. For each step, assign starts
 * from the bodies' home strips, sweeps the boxes near each border and joins meeting pairs through
 * find and join. parent_ and band_ are scratch space refilled by assign, so one assigner cannot
 * serve two threads at once.
 */
#include "planar_regions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace arena::world {

int RegionStrips::strip_of(double coordinate) const {
  // The negated test also sends NaN to strip 0.
  if (count == 1 || !(coordinate >= low)) return 0;
  double at = std::floor((coordinate - low) / width);
  // Compared as a double first, so a huge or infinite coordinate never reaches the cast to int.
  return at >= count - 1 ? count - 1 : static_cast<int>(at);
}

RegionStrips choose_strips(const std::vector<std::array<double, 2>>& origins, int forced) {
  RegionStrips strips;
  int bodies = static_cast<int>(origins.size());
  // The division rounds to nearest: 2000 bodies give 2625 / 1250 = 2 strips, 3125 give 3. A forced
  // count is not capped by max_regions.
  strips.count = forced > 0 ? forced
                 : bodies < min_bodies_for_regions
                     ? 1
                     : std::min(max_regions, (bodies + bodies_per_region / 2) / bodies_per_region);
  if (strips.count <= 1 || origins.empty()) {
    strips.count = 1;
    return strips;
  }
  double low[2] = {std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity()};
  double high[2] = {-low[0], -low[1]};
  for (const auto& origin : origins)
    for (int axis = 0; axis < 2; ++axis) {
      low[axis] = std::min(low[axis], origin[axis]);
      high[axis] = std::max(high[axis], origin[axis]);
    }
  strips.axis = high[1] - low[1] > high[0] - low[0] ? 1 : 0;
  strips.low = low[strips.axis];
  // The last origin falls inside the last strip, not on its far border.
  double extent = std::max(high[strips.axis] - low[strips.axis], 1e-6);
  // The floor of 1e-6 on the extent keeps the width above zero when all origins coincide, since
  // strip_of divides by it.
  strips.width = extent * (1 + 1e-9) / strips.count;
  return strips;
}

// Halves the path as it climbs, pointing visited bodies at their grandparents, so later searches
// are shorter.
int RegionAssigner::find(int body) {
  while (parent_[body] != body) body = parent_[body] = parent_[parent_[body]];
  return body;
}

// The root of a group is its lowest-numbered body.
void RegionAssigner::join(int a, int b) {
  a = find(a);
  b = find(b);
  if (a == b) return;
  if (b < a) std::swap(a, b);
  parent_[b] = a;
}

void RegionAssigner::assign(const RegionStrips& strips, const std::vector<int>& home,
                            const std::vector<RegionBox>& boxes, std::vector<int>& region) {
  const int bodies = static_cast<int>(home.size());
  region = home;
  if (strips.count == 1) return;
  const int along = strips.axis, across = 1 - strips.axis;
  double widest = 0;
  for (const RegionBox& box : boxes) widest = std::max(widest, box[2 + along] - box[along]);
  parent_.resize(static_cast<std::size_t>(bodies));
  for (int body = 0; body < bodies; ++body) parent_[body] = body;
  bool joined = false;
  for (int strip = 1; strip < strips.count; ++strip) {
    // With a border at 2 and a widest box of 0.4, the band takes boxes that reach into 1.6 to 2.4.
    const double border = strips.border(strip);
    band_.clear();
    for (int body = 0; body < bodies; ++body)
      if (boxes[body][2 + along] >= border - widest && boxes[body][along] <= border + widest)
        band_.push_back(body);
    std::sort(band_.begin(), band_.end(), [&](int a, int b) {
      return boxes[a][across] < boxes[b][across] || (boxes[a][across] == boxes[b][across] && a < b);
    });
    for (std::size_t i = 0; i < band_.size(); ++i) {
      const RegionBox& first = boxes[band_[i]];
      // Sorted by low edge, so the first box starting past this one's high edge ends the search.
      for (std::size_t j = i + 1; j < band_.size() && boxes[band_[j]][across] <= first[2 + across];
           ++j) {
        const RegionBox& second = boxes[band_[j]];
        if (home[band_[i]] == home[band_[j]] || second[along] > first[2 + along] ||
            first[along] > second[2 + along])
          continue;
        join(band_[i], band_[j]);
        joined = true;
      }
    }
  }
  if (!joined) return;
  // If body 3 of strip 1 is joined with body 7 of strip 0, the root is 3 and both get strip 1.
  for (int body = 0; body < bodies; ++body) region[body] = home[find(body)];
}

}  // namespace arena::world
