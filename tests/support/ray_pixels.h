// Where the rays of the ray wall world (tests/worlds/ray_wall.xml) are drawn in an image: the
// distance sensor's ray to the east and the laser's middle ray to the west lie on one line
// through the robot, y = 0, so they share a row of any view that looks along +y or down.

#ifndef ARENA_TESTS_SUPPORT_RAY_PIXELS_H
#define ARENA_TESTS_SUPPORT_RAY_PIXELS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace arena::testing {

// A ray's colours are red, yellow and green (little blue); the walls are blue, the floor grey and
// the robot white.
inline bool is_ray_pixel(int r, int g, int b) {
  int warm = std::max(r, g);
  return warm > 120 && 2 * b < warm;
}
inline bool is_wall_pixel(int r, int g, int b) {
  return b > 80 && b > 2 * r && 2 * b > 3 * g;
}

struct RayRow {
  int row = -1;
  int ray_pixels = 0;                // in the whole image
  int west_start = 0, west_end = 0;  // the west ray's first and last column
  int east_start = 0, east_end = 0;  // the east ray's
  int west_gap = -1, east_gap = -1;  // columns from the ray's far end to its wall; -1: none
  int east_length() const { return east_end - east_start + 1; }
  int west_length() const { return west_end - west_start + 1; }
};

// The row of rgb (width x height, rows from the top) whose two outermost runs of ray pixels (gaps
// of up to three columns joined) are longest together.
inline RayRow find_ray_row(const std::uint8_t* rgb, int width, int height,
                           std::size_t row_stride = 0) {
  if (row_stride == 0) row_stride = static_cast<std::size_t>(width) * 3;
  auto at = [&](int x, int y) { return rgb + y * row_stride + 3 * static_cast<std::size_t>(x); };
  RayRow best;
  int ray_pixels = 0;
  for (int y = 0; y < height; ++y) {
    std::vector<int> columns;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = at(x, y);
      if (is_ray_pixel(p[0], p[1], p[2])) columns.push_back(x);
    }
    ray_pixels += static_cast<int>(columns.size());
    if (columns.size() < 2) continue;
    RayRow row;
    row.row = y;
    row.west_start = row.west_end = columns.front();
    for (std::size_t k = 1; k < columns.size() && columns[k] - row.west_end <= 4; ++k)
      row.west_end = columns[k];
    row.east_start = row.east_end = columns.back();
    for (std::size_t k = columns.size() - 1; k-- > 0 && row.east_start - columns[k] <= 4;)
      row.east_start = columns[k];
    if (row.west_end >= row.east_start) continue;  // one run: not both rays
    if (best.row >= 0 &&
        row.east_length() + row.west_length() <= best.east_length() + best.west_length())
      continue;
    for (int x = row.east_end + 1; x < width && row.east_gap < 0; ++x)
      if (const std::uint8_t* p = at(x, y); is_wall_pixel(p[0], p[1], p[2]))
        row.east_gap = x - row.east_end;
    for (int x = row.west_start - 1; x >= 0 && row.west_gap < 0; --x)
      if (const std::uint8_t* p = at(x, y); is_wall_pixel(p[0], p[1], p[2]))
        row.west_gap = row.west_start - x;
    best = row;
  }
  best.ray_pixels = ray_pixels;
  return best;
}

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_RAY_PIXELS_H
