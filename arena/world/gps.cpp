// GPS: the pose of its site in the world, as the 4 x 4 row-major matrix [R t; 0 0 0 1].

#include "devices.h"

namespace arena::world {

std::array<float, 16> gps_matrix(const mjData* data, const DeviceBinding& device) {
  const mjtNum* position = data->site_xpos + 3 * device.site;
  const mjtNum* rotation = data->site_xmat + 9 * device.site;  // row-major 3 x 3
  std::array<float, 16> matrix{};
  for (int row = 0; row < 3; ++row) {
    // Source rows are three wide and target rows four, so row 1, column 2 copies rotation[5] to
    // matrix[6].
    for (int column = 0; column < 3; ++column)
      matrix[4 * row + column] = static_cast<float>(rotation[3 * row + column]);
    matrix[4 * row + 3] = static_cast<float>(position[row]);
  }
  // The braces zeroed the array, so setting this corner completes the last row.
  matrix[15] = 1;
  return matrix;
}

std::array<double, 3> device_position(const mjData* data, const DeviceBinding& device,
                                      int robot_body) {
  // A site takes precedence over the body, and a negative index means there is none. The pointer
  // is null only when both are absent, which gives the origin.
  const mjtNum* position = device.site >= 0  ? data->site_xpos + 3 * device.site
                           : robot_body >= 0 ? data->xpos + 3 * robot_body
                                             : nullptr;
  if (!position) return {0, 0, 0};
  return {position[0], position[1], position[2]};
}

}  // namespace arena::world
