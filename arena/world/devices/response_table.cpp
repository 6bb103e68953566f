/*
 * Interpolates linearly between table points and vets flat number lists for such tables; the
 * interpolation relies on the strictly increasing distances that the vetting demands.
 */
#include "response_table.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
std::uint16_t ResponseTable::to_reading(double value) {
  return static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0, 65535.0)));
}

double ResponseTable::value(double distance) const {
  if (points_.empty()) return 0;
  if (distance <= points_.front().first) return points_.front().second;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const auto& [d0, r0] = points_[i];
    const auto& [d1, r1] = points_[i + 1];
    // With points (0, 1000) and (0.2, 0), distance 0.05 gives 1000 + 0.05 * -1000 / 0.2 = 750.
    if (distance <= d1) return r0 + (distance - d0) * (r1 - r0) / (d1 - d0);
  }
  return far_value();
}

const char* table_problem(const double* values, int count) {
  if (count < 4 || count % 2 != 0)
    return "a response table needs pairs of distance and reading, at least two pairs";
  for (int i = 0; i < count; i += 2) {
    // Checked first, because a NaN would pass both comparisons below.
    if (!std::isfinite(values[i]) || !std::isfinite(values[i + 1]))
      return "a response table holds finite numbers only";
    if (values[i] < 0) return "distances in a response table cannot be negative";
    // values[i - 2] is the previous pair's distance; equal neighbours would make value's divisor
    // zero.
    if (i > 0 && values[i] <= values[i - 2])
      return "distances in a response table must be strictly increasing";
  }
  return "";
}

}  // namespace arena::world
