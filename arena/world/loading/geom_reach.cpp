#include "geom_reach.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
namespace {

// Directions in the horizontal plane in which a geom's reach is measured: half a degree apart,
// which finds the farthest reach to within 0.001%.
constexpr int reach_directions = 720;

// How far geom g reaches out along the unit vector u: the distance of its farthest point along
// u from its centre, from its shape's size and its orientation (a shape of no such closed form,
// a mesh or a height field, by its bounding sphere).
double support(const mjModel* model, const mjData* data, int g, const double u[3]) {
  const mjtNum* size = model->geom_size + 3 * g;
  const mjtNum* frame = data->geom_xmat + 9 * g;  // row-major: column i is the geom's axis i
  double along[3];                                // u in the geom's own frame
  for (int i = 0; i < 3; ++i)
    along[i] = frame[i] * u[0] + frame[3 + i] * u[1] + frame[6 + i] * u[2];
  switch (model->geom_type[g]) {
    case mjGEOM_SPHERE:
      return size[0];
    case mjGEOM_ELLIPSOID:
      return std::sqrt(std::pow(size[0] * along[0], 2) + std::pow(size[1] * along[1], 2) +
                       std::pow(size[2] * along[2], 2));
    case mjGEOM_BOX:
      return size[0] * std::fabs(along[0]) + size[1] * std::fabs(along[1]) +
             size[2] * std::fabs(along[2]);
    case mjGEOM_CYLINDER:
      return size[0] * std::sqrt(std::max(0.0, 1 - along[2] * along[2])) +
             size[1] * std::fabs(along[2]);
    case mjGEOM_CAPSULE:
      return size[0] + size[1] * std::fabs(along[2]);
    default:
      return model->geom_rbound[g];
  }
}

}  // namespace

// In each horizontal direction, the geom's centre's distance along it and its support there; the
// farthest of those is the farthest of its points.
double horizontal_reach(const mjModel* model, const mjData* data, int g, const mjtNum* origin) {
  double dx = data->geom_xpos[3 * g] - origin[0], dy = data->geom_xpos[3 * g + 1] - origin[1];
  double reach = 0;
  for (int k = 0; k < reach_directions; ++k) {
    double angle = 2 * M_PI * k / reach_directions;
    double u[3] = {std::cos(angle), std::sin(angle), 0};
    reach = std::max(reach, dx * u[0] + dy * u[1] + support(model, data, g, u));
  }
  return reach;
}

}  // namespace arena::world
