/*
 * Words a warning for a value outside its range, bounds included, and returns an empty string for
 * one within it.
 */
#include "plausible_scales.h"

#include <fmt/format.h>

namespace arena::world {

std::string implausible(const char* what, double value, const PlausibleRange& range) {
  // NaN fails both comparisons and is therefore reported.
  if (value >= range.low && value <= range.high) return "";
  std::string unit = *range.unit ? std::string(" ") + range.unit : "";
  return fmt::format("{} {:g}{} is outside the plausible {:g} .. {:g}{}: is its unit right?", what,
                     value, unit, range.low, range.high, unit);
}

// Takes the last point as the farthest, so points must be in ascending distance; only the first
// problem is kept.
std::string implausible_table(const std::vector<std::pair<double, double>>& points) {
  if (points.empty()) return "";
  std::string problem =
      implausible("its farthest distance", points.back().first, plausible_table_reach);
  for (const auto& [distance, reading] : points)
    if (problem.empty()) problem = implausible("a reading", reading, plausible_reading);
  return problem;
}

}  // namespace arena::world
