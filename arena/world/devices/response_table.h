// A sensor's response: measured quantity (a distance in metres) to reading, as a table of points
// with straight lines between them.

#ifndef ARENA_WORLD_DEVICES_RESPONSE_TABLE_H
#define ARENA_WORLD_DEVICES_RESPONSE_TABLE_H

#include <cstdint>
#include <utility>
#include <vector>

namespace arena::world {

class ResponseTable {
 public:
  ResponseTable() = default;
  // Points as (distance, reading), distances strictly increasing; at least two. The caller checks
  // that with is_valid_table before building one.
  explicit ResponseTable(std::vector<std::pair<double, double>> points)
      : points_(std::move(points)) {}

  //   reading(d) = r[0]                                         d <= d[0]
  //              = r[i] + (d - d[i]) (r[i+1] - r[i]) / (d[i+1] - d[i])   d[i] <= d <= d[i+1]
  //              = r[n-1], the far value                        d >= d[n-1]
  // value is that line; reading rounds it to the nearest whole reading within 0..65535.
  double value(double distance) const;
  std::uint16_t reading(double distance) const { return to_reading(value(distance)); }
  // What the sensor reads when nothing is in range.
  double far_value() const { return points_.empty() ? 0 : points_.back().second; }
  std::uint16_t far_reading() const { return to_reading(far_value()); }

  // A value as a reading: kept within 0..65535 first (rounding a value far beyond it to a whole
  // number would overflow), then rounded to the nearest whole number.
  static std::uint16_t to_reading(double value);

  const std::vector<std::pair<double, double>>& points() const { return points_; }

 private:
  std::vector<std::pair<double, double>> points_;
};

// Why flat pairs (d0 r0 d1 r1 ...) cannot be a table; empty when they can.
const char* table_problem(const double* values, int count);

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_RESPONSE_TABLE_H
