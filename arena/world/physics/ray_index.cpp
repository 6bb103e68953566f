#include "ray_index.h"

// Debian's Boost 1.74 R-tree includes a header of its own that Boost has since deprecated, which
// would print a note in every build.
#define BOOST_ALLOW_DEPRECATED_HEADERS

#include <algorithm>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace arena::world {
namespace {

namespace geometry = boost::geometry;
namespace index = boost::geometry::index;

using Point = geometry::model::point<double, 3, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Box, int>;  // a geom's bounds, the geom
using Tree = index::rtree<Entry, index::rstar<16>>;

constexpr double infinity = std::numeric_limits<double>::infinity();

// Bounds are a little larger than the geom, so that no rounding of MuJoCo's own distance can put
// a hit before the point where the ray enters the bounds, nor outside them.
double padded_radius(double radius) {
  return radius * (1 + 1e-9) + 1e-9;
}

// A ray is searched stretch by stretch: the first this long (metres, along a unit direction), each
// next twice as long as the last up to the longest, so that a short ray looks at little and a long
// one in few steps, none of whose boxes takes in a crowd (a box around a long slanted stretch
// covers an area that grows with the square of its length).
constexpr double first_stretch = 0.25;
constexpr double longest_stretch = 1;

bool is_unbounded(const mjModel* model, int geom) {
  int type = model->geom_type[geom];
  return type == mjGEOM_PLANE || type == mjGEOM_HFIELD || !(model->geom_rbound[geom] > 0) ||
         !std::isfinite(model->geom_rbound[geom]);
}

// A geom moves unless its body is welded to the world and no body on its way there is a mocap
// body, which a supervisor or the user may move.
bool is_static(const mjModel* model, int geom) {
  int body = model->geom_bodyid[geom];
  if (model->body_weldid[body] != 0) return false;
  for (; body > 0; body = model->body_parentid[body])
    if (model->body_mocapid[body] >= 0) return false;
  return true;
}

void grow(double low[3], double high[3], const Box& box) {
  const Point& min = box.min_corner();
  const Point& max = box.max_corner();
  low[0] = std::min(low[0], geometry::get<0>(min));
  low[1] = std::min(low[1], geometry::get<1>(min));
  low[2] = std::min(low[2], geometry::get<2>(min));
  high[0] = std::max(high[0], geometry::get<0>(max));
  high[1] = std::max(high[1], geometry::get<1>(max));
  high[2] = std::max(high[2], geometry::get<2>(max));
}

// Where the ray is inside the box low..high: from enter to leave (in direction lengths); false
// when it never is.
bool ray_in_box(const mjtNum origin[3], const mjtNum direction[3], const double low[3],
                const double high[3], double& enter, double& leave) {
  enter = 0;
  leave = infinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    double first = (low[axis] - origin[axis]) / direction[axis];
    double second = (high[axis] - origin[axis]) / direction[axis];
    if (first > second) std::swap(first, second);
    enter = std::max(enter, first);
    leave = std::min(leave, second);
  }
  return enter <= leave;
}

// Where the ray enters the geom's padded bounding sphere (0 when it starts inside); false when it
// misses the sphere, which then holds no hit.
bool ray_enters_sphere(const mjtNum origin[3], const mjtNum direction[3], const mjtNum centre[3],
                       double radius, double& enter) {
  double r = padded_radius(radius);
  double to_centre[3] = {centre[0] - origin[0], centre[1] - origin[1], centre[2] - origin[2]};
  double outside = to_centre[0] * to_centre[0] + to_centre[1] * to_centre[1] +
                   to_centre[2] * to_centre[2] - r * r;
  if (outside <= 0) {
    enter = 0;
    return true;
  }
  double along =
      to_centre[0] * direction[0] + to_centre[1] * direction[1] + to_centre[2] * direction[2];
  if (along <= 0) return false;  // the sphere is behind the ray
  double length =
      direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2];
  double discriminant = along * along - length * outside;
  if (discriminant < 0) return false;
  enter = (along - std::sqrt(discriminant)) / length;
  enter = std::max(0.0, enter - 1e-12 * (1 + enter));
  return true;
}

// mj_ray's rule for the geoms a ray passes through: those of the excluded body, and those made
// invisible by their colour's or their material's alpha.
bool skipped(const mjModel* model, int geom, int exclude_body) {
  if (model->geom_bodyid[geom] == exclude_body) return true;
  int material = model->geom_matid[geom];
  if (material < 0) return model->geom_rgba[4 * geom + 3] == 0;
  return model->mat_rgba[4 * material + 3] == 0;
}

// A vector given in the world, along the geom's own axes (row-major, as MuJoCo's xmat: column i
// is the geom's axis i).
void to_geom_axes(const mjData* data, int geom, const double vector[3], double local[3]) {
  const mjtNum* axes = data->geom_xmat + 9 * geom;
  for (int i = 0; i < 3; ++i)
    local[i] = axes[i] * vector[0] + axes[3 + i] * vector[1] + axes[6 + i] * vector[2];
}

// A point given in the world, in the geom's own frame.
void to_geom_frame(const mjData* data, int geom, const mjtNum point[3], double local[3]) {
  const mjtNum* centre = data->geom_xpos + 3 * geom;
  double offset[3] = {point[0] - centre[0], point[1] - centre[1], point[2] - centre[2]};
  to_geom_axes(data, geom, offset, local);
}

// Where a ray given in a box's frame (from start along way) meets the box of half sizes size,
// nearest first (from inside: where it leaves); -1 when it does not: each face's plane where the
// ray crosses it, if the crossing lies on the face.
double ray_box(const mjtNum size[3], const double start[3], const double way[3]) {
  double nearest = -1;
  for (int i = 0; i < 3; ++i) {
    if (way[i] == 0) continue;
    int j = (i + 1) % 3, k = (i + 2) % 3;
    for (double side : {-1.0, 1.0}) {
      double t = (side * size[i] - start[i]) / way[i];
      if (t < 0) continue;
      if (std::fabs(start[j] + t * way[j]) <= size[j] &&
          std::fabs(start[k] + t * way[k]) <= size[k] && (nearest < 0 || t < nearest))
        nearest = t;
    }
  }
  return nearest;
}

// Likewise for a cylinder of radius size[0] and half height size[1] along its z axis: its side
// where the ray crosses it between the ends, and its two ends where the crossing lies within
// the radius.
double ray_cylinder(const mjtNum size[3], const double start[3], const double way[3]) {
  double radius = size[0], half = size[1], nearest = -1;
  auto offer = [&](double t) {
    if (t >= 0 && (nearest < 0 || t < nearest)) nearest = t;
  };
  double a = way[0] * way[0] + way[1] * way[1];
  if (a > 0) {
    double b = start[0] * way[0] + start[1] * way[1];
    double c = start[0] * start[0] + start[1] * start[1] - radius * radius;
    double discriminant = b * b - a * c;
    if (discriminant >= 0) {
      double root = std::sqrt(discriminant);
      for (double t : {(-b - root) / a, (-b + root) / a})
        if (t >= 0 && std::fabs(start[2] + t * way[2]) <= half) offer(t);
    }
  }
  if (way[2] != 0)
    for (double side : {-1.0, 1.0}) {
      double t = (side * half - start[2]) / way[2];
      double x = start[0] + t * way[0], y = start[1] + t * way[1];
      if (t >= 0 && x * x + y * y <= radius * radius) offer(t);
    }
  return nearest;
}

// The distance at which the ray meets the geom, as mj_ray computes it; -1 when it does not. A box
// or a cylinder is tested here, with the arithmetic of MuJoCo's own test in the geom's frame and
// so its answer bit for bit (a call into the engine per ray and geom was most of what a laser's
// scan cost); every other type by MuJoCo's own function for it.
mjtNum ray_geom(const mjModel* model, const mjData* data, int geom, const mjtNum origin[3],
                const mjtNum direction[3]) {
  int type = model->geom_type[geom];
  if (type == mjGEOM_BOX || type == mjGEOM_CYLINDER) {
    // The ray's start and way in the geom's frame in one pass over its axes (to_geom_frame and
    // to_geom_axes one after the other cost a laser's scan a fifteenth more: this runs per ray
    // and geom).
    const mjtNum* centre = data->geom_xpos + 3 * geom;
    const mjtNum* axes = data->geom_xmat + 9 * geom;
    double offset[3] = {origin[0] - centre[0], origin[1] - centre[1], origin[2] - centre[2]};
    double start[3], way[3];
    for (int i = 0; i < 3; ++i) {
      start[i] = axes[i] * offset[0] + axes[3 + i] * offset[1] + axes[6 + i] * offset[2];
      way[i] = axes[i] * direction[0] + axes[3 + i] * direction[1] + axes[6 + i] * direction[2];
    }
    const mjtNum* size = model->geom_size + 3 * geom;
    return type == mjGEOM_BOX ? ray_box(size, start, way) : ray_cylinder(size, start, way);
  }
  switch (type) {
    case mjGEOM_MESH:
      return mj_rayMesh(model, data, geom, origin, direction);
    case mjGEOM_HFIELD:
      return mj_rayHfield(model, data, geom, origin, direction);
    default:
      return mju_rayGeom(data->geom_xpos + 3 * geom, data->geom_xmat + 9 * geom,
                         model->geom_size + 3 * geom, origin, direction, model->geom_type[geom]);
  }
}

// The nearest hit so far; of two at the same distance, the geom that comes first in the model,
// as mj_ray keeps.
struct Nearest {
  mjtNum distance = -1;
  int geom = -1;
  void offer(mjtNum hit, int candidate) {
    if (hit < 0) return;
    if (distance < 0 || hit < distance || (hit == distance && candidate < geom)) {
      distance = hit;
      geom = candidate;
    }
  }
};

// Where the ray may meet the geom: false when it never can (the ray skips it, or misses its
// bounds), else where it enters the geom's bounds, before which it holds no hit.
bool may_meet(const mjModel* model, const mjData* data, int geom, int exclude_body,
              const mjtNum origin[3], const mjtNum direction[3], double& enters) {
  return !skipped(model, geom, exclude_body) &&
         ray_enters_sphere(origin, direction, data->geom_xpos + 3 * geom, model->geom_rbound[geom],
                           enters);
}

void offer_unbounded(const mjModel* model, const mjData* data, const std::vector<int>& unbounded,
                     int exclude_body, const mjtNum origin[3], const mjtNum direction[3],
                     Nearest& nearest) {
  for (int candidate : unbounded)
    if (!skipped(model, candidate, exclude_body))
      nearest.offer(ray_geom(model, data, candidate, origin, direction), candidate);
}

// The candidates (where the ray enters each one's bounds, the geom) tested nearest first, until
// the next enters beyond the nearest hit so far, which no hit of it or of a later one can beat.
void offer_nearest_first(const mjModel* model, const mjData* data,
                         std::vector<std::pair<double, int>>& candidates, const mjtNum origin[3],
                         const mjtNum direction[3], Nearest& nearest) {
  std::sort(candidates.begin(), candidates.end());
  for (const auto& [enters, candidate] : candidates) {
    if (nearest.distance >= 0 && enters > nearest.distance) break;
    nearest.offer(ray_geom(model, data, candidate, origin, direction), candidate);
  }
}

}  // namespace

double reach_along(const mjModel* model, const mjData* data, int geom, const double normal[3]) {
  const mjtNum* size = model->geom_size + 3 * geom;
  double along[3];  // the normal along each of the geom's axes
  to_geom_axes(data, geom, normal, along);
  double bound = model->geom_rbound[geom];
  switch (model->geom_type[geom]) {
    case mjGEOM_SPHERE:
      return std::min(bound, size[0]);
    case mjGEOM_CAPSULE:
      return std::min(bound, size[0] + size[1] * std::fabs(along[2]));
    case mjGEOM_CYLINDER:
      return std::min(bound, size[0] * std::sqrt(std::max(0.0, 1 - along[2] * along[2])) +
                                 size[1] * std::fabs(along[2]));
    case mjGEOM_ELLIPSOID:
      return std::min(bound, std::sqrt(size[0] * size[0] * along[0] * along[0] +
                                       size[1] * size[1] * along[1] * along[1] +
                                       size[2] * size[2] * along[2] * along[2]));
    case mjGEOM_BOX:
      return std::min(bound, size[0] * std::fabs(along[0]) + size[1] * std::fabs(along[1]) +
                                 size[2] * std::fabs(along[2]));
    default:
      return bound;
  }
}

namespace {

// How far from point the geom lies, at least (0 when the point is inside it, and a little less
// than the exact distance, for rounding): no ray from the point meets it nearer.
double distance_to_geom(const mjModel* model, const mjData* data, int geom, const mjtNum point[3]) {
  double p[3];
  to_geom_frame(data, geom, point, p);
  const mjtNum* size = model->geom_size + 3 * geom;
  auto beyond = [](double at, double half) { return std::max(0.0, std::fabs(at) - half); };
  // Lengths of world-sized vectors, whose squares cannot overflow (std::hypot guards against
  // that, at several times the cost).
  auto length = [](double x, double y, double z = 0) { return std::sqrt(x * x + y * y + z * z); };
  double distance;
  switch (model->geom_type[geom]) {
    case mjGEOM_BOX:
      distance = length(beyond(p[0], size[0]), beyond(p[1], size[1]), beyond(p[2], size[2]));
      break;
    case mjGEOM_CYLINDER:
      distance = length(beyond(length(p[0], p[1]), size[0]), beyond(p[2], size[1]));
      break;
    case mjGEOM_CAPSULE:
      distance = beyond(length(p[0], p[1], beyond(p[2], size[1])), size[0]);
      break;
    case mjGEOM_SPHERE:
      distance = beyond(length(p[0], p[1], p[2]), size[0]);
      break;
    default:
      distance = beyond(length(p[0], p[1], p[2]), model->geom_rbound[geom]);
  }
  return std::max(0.0, distance * (1 - 1e-9) - 1e-9);
}

// The geom's bounds in the world: along each axis as far as its shape reaches (a level wheel's
// box is flat, a standing cylinder's as tall as the cylinder), padded as a radius is, so that a
// thin search around a laser's plane finds only the geoms that come near it.
Entry bounds_entry(const mjModel* model, const mjData* data, int geom) {
  const mjtNum* centre = data->geom_xpos + 3 * geom;
  double reach[3];
  for (int axis = 0; axis < 3; ++axis) {
    double along[3] = {0, 0, 0};
    along[axis] = 1;
    reach[axis] = padded_radius(reach_along(model, data, geom, along));
  }
  return {Box(Point(centre[0] - reach[0], centre[1] - reach[1], centre[2] - reach[2]),
              Point(centre[0] + reach[0], centre[1] + reach[1], centre[2] + reach[2])),
          geom};
}

// A fan's directions, around the circle from -pi, in this many sectors: each ray tests the geoms
// whose bounds reach into its sector. The sectors are equal steps of a direction's diamond angle,
// not of its angle: it goes round with the angle, from 0 at -pi to 4 at pi, one quarter per
// quadrant, and takes a division where the angle takes an arc tangent, once per ray.
constexpr int fan_sectors = 256;

// The sector of the direction x, y (not both 0), pi counting as -pi.
int sector_of(double x, double y) {
  double diamond = y < 0 ? (x < 0 ? -y / (-x - y) : 1 + x / (x - y))
                         : (x >= 0 ? 2 + y / (x + y) : 3 - x / (y - x));
  int at = static_cast<int>(diamond * (fan_sectors / 4.0));
  return std::clamp(at, 0, fan_sectors) % fan_sectors;
}

}  // namespace

struct RayIndex::Trees {
  Tree fixed;
  Tree moving;
  std::vector<Entry> moving_entries;  // kept between moments, so that no moment allocates them
  std::vector<std::pair<double, int>> candidates;  // of a stretch of a ray: where it enters, geom
};

namespace {

// A geom within a fan's reach: how near the origin it lies, at least, and the sectors of the
// fan's plane its bounds reach into (first to last, counting on past the last sector
// into the first again).
struct FanGeom {
  double nearest;
  int geom;
  int first_sector, last_sector;
  // The directions in the fan's frame between which its bounds lie, counter-clockwise from low
  // to high, widened a little (both 0 when the bounds lie all around the origin).
  std::array<double, 2> low{}, high{};
  bool around = true;
};

// Whether the direction x, y lies between the geom's two, within rounding.
bool within(const FanGeom& geom, const std::array<double, 2>& direction) {
  constexpr double rounding = 1e-9;
  return geom.around || (geom.low[0] * direction[1] - geom.low[1] * direction[0] >= -rounding &&
                         direction[0] * geom.high[1] - direction[1] * geom.high[0] >= -rounding);
}

// A ray of a fan: its number, its direction in the fan's frame and in the world, and its nearest
// hit so far.
struct FanRay {
  std::size_t index;
  std::array<double, 2> in_fan;
  mjtNum direction[3];
  Nearest nearest;
};

// What a fan works with, one per thread, so that fans may be cast side by side: its geoms and its
// rays.
struct FanScratch {
  std::vector<int> fan_geoms;
  std::vector<int> unbounded;
  std::vector<FanGeom> reached;
  std::vector<int> ray_start;
  std::vector<int> ray_sectors;  // of each ray
  std::vector<FanRay> rays;
  std::vector<int> next;
};

thread_local FanScratch fan_scratch;

// The phases of a fan, each once per fan, in the order fan takes them: its geoms, where they
// lie, the unbounded geoms, its rays, and each geom's tests of its rays.

// The fan's geoms: those whose bounds come within its reach, as the trees find them in a box
// around the disc that its rays sweep, less those that its rays skip.
inline void find_fan_geoms(const mjModel* model, const Tree& fixed, const Tree& moving,
                           const std::vector<int>& static_geoms,
                           const std::vector<int>& moving_geoms, const mjtNum origin[3],
                           const mjtNum frame[9], double max_distance, int exclude_body,
                           std::vector<int>& fan_geoms) {
  fan_geoms.clear();
  auto consider = [&](int geom) {
    if (!skipped(model, geom, exclude_body)) fan_geoms.push_back(geom);
  };
  if (std::isfinite(max_distance)) {
    // The box around the fan's disc: along world axis k, a disc of radius R whose normal is n
    // reaches R sqrt(1 - n_k^2) from its centre (nothing up or down for a level fan).
    double low[3], high[3];
    for (int k = 0; k < 3; ++k) {
      double normal = frame[3 * k + 2];
      double half = max_distance * std::sqrt(std::max(0.0, 1 - normal * normal));
      half = half * (1 + 1e-9) + 1e-9 * (1 + max_distance + std::fabs(origin[k]));
      low[k] = origin[k] - half;
      high[k] = origin[k] + half;
    }
    Box box(Point(low[0], low[1], low[2]), Point(high[0], high[1], high[2]));
    auto out = boost::iterators::make_function_output_iterator(
        [&](const Entry& entry) { consider(entry.second); });
    if (!fixed.empty()) fixed.query(index::intersects(box), out);
    if (!moving.empty()) moving.query(index::intersects(box), out);
  } else {
    for (int geom : static_geoms) consider(geom);
    for (int geom : moving_geoms) consider(geom);
  }
}

// The sectors of a geom whose bounds' cut through the fan's plane, of this radius, has its
// centre at u, v in the fan's frame, this distance from the origin (more than the radius): those
// of the two directions at asin(radius / distance) either side of the centre's, and a sector more
// each way.
inline void aim_at_cut(FanGeom& entry, double u, double v, double distance, double radius) {
  double sine = std::min(1.0, radius / distance), cosine = std::sqrt(1 - sine * sine);
  double x = u / distance, y = v / distance;
  entry.low = {x * cosine + y * sine, y * cosine - x * sine};
  entry.high = {x * cosine - y * sine, y * cosine + x * sine};
  entry.around = false;
  entry.first_sector = sector_of(entry.low[0], entry.low[1]) - 1;
  entry.last_sector = sector_of(entry.high[0], entry.high[1]) + 1;
  if (entry.last_sector < entry.first_sector) entry.last_sector += fan_sectors;  // across -pi
  if (entry.last_sector - entry.first_sector >= fan_sectors) {
    entry.first_sector = 0;
    entry.last_sector = fan_sectors - 1;
  }
}

// Each geom's sectors: a bounding sphere of radius r whose centre lies h off the fan's plane
// meets the plane in a circle of radius sqrt(r^2 - h^2) (none when |h| > r), which a ray from
// the origin can meet only within asin(radius / distance) of the angle towards its centre, and
// at any angle when the circle holds the origin. Every bound is widened a little, and a sector
// more each way, so that no rounding leaves out a geom that a ray may meet. The geoms that a ray
// may meet within reach go to reached, nearest first.
inline void reach_fan_geoms(const mjModel* model, const mjData* data, const mjtNum origin[3],
                            const mjtNum frame[9], double max_distance,
                            const std::vector<int>& fan_geoms, std::vector<FanGeom>& reached) {
  const double x_axis[3] = {frame[0], frame[3], frame[6]};
  const double y_axis[3] = {frame[1], frame[4], frame[7]};
  const double z_axis[3] = {frame[2], frame[5], frame[8]};
  reached.clear();
  for (int geom : fan_geoms) {
    const mjtNum* centre = data->geom_xpos + 3 * geom;
    double to_centre[3] = {centre[0] - origin[0], centre[1] - origin[1], centre[2] - origin[2]};
    double r = padded_radius(padded_radius(model->geom_rbound[geom]));
    double h = mju_dot3(to_centre, z_axis);
    // A geom that does not reach the fan's plane meets none of its rays: one whose bounding
    // sphere does not, and the shell below a scanner's head, say, whose sphere would reach
    // above it.
    if (std::fabs(h) > r ||
        std::fabs(h) > padded_radius(padded_radius(reach_along(model, data, geom, z_axis))))
      continue;
    double u = mju_dot3(to_centre, x_axis), v = mju_dot3(to_centre, y_axis);
    double distance = std::sqrt(u * u + v * v);
    double radius = padded_radius(std::sqrt(std::max(0.0, r * r - h * h)));
    if (distance - radius > max_distance * (1 + 1e-9) + 1e-9) continue;  // out of reach
    FanGeom entry{distance_to_geom(model, data, geom, origin), geom, 0, fan_sectors - 1};
    if (entry.nearest > max_distance) continue;
    if (distance > radius) aim_at_cut(entry, u, v, distance, radius);
    reached.push_back(entry);
  }
  // Nearest first: a ray whose hit so far is nearer than where a geom's bounds begin skips it.
  std::sort(reached.begin(), reached.end(), [](const FanGeom& a, const FanGeom& b) {
    return a.nearest < b.nearest || (a.nearest == b.nearest && a.geom < b.geom);
  });
}

// The unbounded geoms that a ray may meet within reach: a plane lying h from the origin, whose
// normal makes an angle a with the fan's, is met only by rays of the fan at h / sin(a) or
// farther (a level fan above the floor meets it nowhere).
inline void unbounded_in_reach(const mjModel* model, const mjData* data, const mjtNum origin[3],
                               const mjtNum frame[9], double max_distance, int exclude_body,
                               const std::vector<int>& unbounded_geoms,
                               std::vector<int>& unbounded) {
  const double z_axis[3] = {frame[2], frame[5], frame[8]};
  unbounded.clear();
  for (int geom : unbounded_geoms) {
    if (skipped(model, geom, exclude_body)) continue;
    if (model->geom_type[geom] == mjGEOM_PLANE && std::isfinite(max_distance)) {
      const mjtNum* axes = data->geom_xmat + 9 * geom;
      const mjtNum* at = data->geom_xpos + 3 * geom;
      double normal[3] = {axes[2], axes[5], axes[8]};
      double offset[3] = {origin[0] - at[0], origin[1] - at[1], origin[2] - at[2]};
      double height = std::fabs(mju_dot3(offset, normal));
      double cosine = mju_dot3(normal, z_axis);
      double sine = std::sqrt(std::max(0.0, 1 - cosine * cosine));
      if (height > (sine * max_distance) * (1 + 1e-9) + 1e-9) continue;
    }
    unbounded.push_back(geom);
  }
}

// The rays in order of their sectors, sector s's from ray_start[s] to ray_start[s + 1] in
// rays, each with its direction in the world and its nearest hit so far, of the unbounded
// geoms first.
inline void order_rays_by_sector(const mjModel* model, const mjData* data, const mjtNum origin[3],
                                 const mjtNum frame[9],
                                 std::span<const std::array<double, 2>> directions,
                                 FanScratch& scratch) {
  const std::size_t count = directions.size();
  std::vector<int>& start = scratch.ray_start;
  start.assign(fan_sectors + 1, 0);
  std::vector<int>& sectors = scratch.ray_sectors;
  sectors.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    sectors[i] = sector_of(directions[i][0], directions[i][1]);
    ++start[sectors[i] + 1];
  }
  for (int s = 0; s < fan_sectors; ++s) start[s + 1] += start[s];
  std::vector<FanRay>& rays = scratch.rays;
  rays.resize(count);
  std::vector<int>& next = scratch.next;
  next.assign(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < count; ++i) {
    FanRay& ray = rays[static_cast<std::size_t>(next[sectors[i]]++)];
    ray.index = i;
    ray.in_fan = directions[i];
    RayIndex::fan_direction(frame, directions[i], ray.direction);
    ray.nearest = {};
    for (int geom : scratch.unbounded)
      ray.nearest.offer(ray_geom(model, data, geom, origin, ray.direction), geom);
  }
}

// Each geom, nearest first, tests the rays of its sectors that it may still beat: those that
// enter its bounds no farther than their hit so far (a hit at the same distance may still win,
// by coming first in the model), within reach. Sector s's rays run from all_rays + first_ray[s]
// to all_rays + first_ray[s + 1]. A function of its own, not inlined: the loop then keeps to
// registers of its own, and runs as fast as it did written out in fan (inlined, a little
// slower).
[[gnu::noinline]] void test_rays_of_sectors(const mjModel* model, const mjData* data,
                                            const mjtNum origin[3], double max_distance,
                                            const std::vector<FanGeom>& reached,
                                            const int* first_ray, FanRay* all_rays) {
  for (const FanGeom& entry : reached) {
    const mjtNum* centre = data->geom_xpos + 3 * entry.geom;
    double bound = model->geom_rbound[entry.geom];
    // A box is tested at once: a long wall's bounding sphere holds much more than the wall, and
    // MuJoCo's test of a box costs little more than one of its bounds would.
    bool box = model->geom_type[entry.geom] == mjGEOM_BOX;
    for (int s = entry.first_sector; s <= entry.last_sector; ++s) {
      int sector = (s + fan_sectors) % fan_sectors;
      for (FanRay *ray = all_rays + first_ray[sector], *end = all_rays + first_ray[sector + 1];
           ray != end; ++ray) {
        Nearest& nearest = ray->nearest;
        if ((nearest.distance >= 0 && entry.nearest > nearest.distance) ||
            !within(entry, ray->in_fan))
          continue;
        double enters = entry.nearest;
        if (!box && !ray_enters_sphere(origin, ray->direction, centre, bound, enters)) continue;
        if (enters > max_distance || (nearest.distance >= 0 && enters > nearest.distance)) continue;
        nearest.offer(ray_geom(model, data, entry.geom, origin, ray->direction), entry.geom);
      }
    }
  }
}

}  // namespace

RayIndex::RayIndex(const mjModel* model)
    : trees_(std::make_unique<Trees>()), tested_(static_cast<std::size_t>(model->ngeom), 0) {
  for (int geom = 0; geom < model->ngeom; ++geom) {
    if (is_unbounded(model, geom))
      unbounded_.push_back(geom);
    else if (is_static(model, geom))
      static_.push_back(geom);
    else
      moving_.push_back(geom);
  }
}

// A static geom stays where the kinematics first put it: indexed once, from the first state a
// ray sees (a copy of the world's data only for this would cost as much memory as the world's).
void RayIndex::index_static(const mjModel* model, const mjData* data) {
  std::fill(std::begin(static_low_), std::end(static_low_), infinity);
  std::fill(std::begin(static_high_), std::end(static_high_), -infinity);
  std::vector<Entry> entries;
  entries.reserve(static_.size());
  for (int geom : static_) {
    entries.push_back(bounds_entry(model, data, geom));
    grow(static_low_, static_high_, entries.back().first);
  }
  trees_->fixed = Tree(entries.begin(), entries.end());
  static_indexed_ = true;
}

RayIndex::~RayIndex() = default;

void RayIndex::index_moving(const mjModel* model, const mjData* data) {
  std::copy(std::begin(static_low_), std::end(static_low_), low_);
  std::copy(std::begin(static_high_), std::end(static_high_), high_);
  trees_->moving_entries.clear();
  for (int geom : moving_) {
    trees_->moving_entries.push_back(bounds_entry(model, data, geom));
    grow(low_, high_, trees_->moving_entries.back().first);
  }
  trees_->moving = Tree(trees_->moving_entries.begin(), trees_->moving_entries.end());
  moving_current_ = true;
}

mjtNum RayIndex::cast(const mjModel* model, const mjData* data, const mjtNum origin[3],
                      const mjtNum direction[3], double max_distance, int exclude_body, int* geom) {
  ready(model, data);
  ++ray_number_;
  Nearest nearest;
  offer_unbounded(model, data, unbounded_, exclude_body, origin, direction, nearest);

  double length = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                            direction[2] * direction[2]);
  double enter = 0, leave = 0;
  if (length > 0 && ray_in_box(origin, direction, low_, high_, enter, leave)) {
    double reach = std::min(leave, max_distance);
    // The ray is searched stretch by stretch: the geoms whose bounds the stretch's box touches are
    // tested, nearest first, once each. Every geom that the ray enters before a stretch's end has
    // then been tested, and a hit lies no nearer than where the ray enters its geom's bounds: once
    // the nearest hit is before the stretch's end, no other can be nearer.
    std::vector<std::pair<double, int>>& candidates = trees_->candidates;
    double start = enter, stretch = first_stretch / length;
    const double longest = longest_stretch / length;
    while (start <= reach && !(nearest.distance >= 0 && nearest.distance <= start)) {
      double end = std::min(start + stretch, reach);
      stretch = std::min(2 * stretch, longest);
      double low[3], high[3];
      for (int axis = 0; axis < 3; ++axis) {
        double from = origin[axis] + start * direction[axis];
        double to = origin[axis] + end * direction[axis];
        double pad = 1e-9 * (1 + std::fabs(from) + std::fabs(to));
        low[axis] = std::min(from, to) - pad;
        high[axis] = std::max(from, to) + pad;
      }
      Box box(Point(low[0], low[1], low[2]), Point(high[0], high[1], high[2]));
      candidates.clear();
      auto consider = [&](const Entry& entry) {
        int candidate = entry.second;
        if (tested_[candidate] == ray_number_) return;
        double enters = 0;
        if (!may_meet(model, data, candidate, exclude_body, origin, direction, enters)) {
          tested_[candidate] = ray_number_;  // it holds no hit for this ray
          return;
        }
        if (enters <= end) {
          // Tested now, or passed over when the nearest hit is nearer, which ends the search.
          tested_[candidate] = ray_number_;
          candidates.emplace_back(enters, candidate);
        }
      };
      auto out = boost::iterators::make_function_output_iterator(consider);
      if (!trees_->fixed.empty()) trees_->fixed.query(index::intersects(box), out);
      if (!trees_->moving.empty()) trees_->moving.query(index::intersects(box), out);
      offer_nearest_first(model, data, candidates, origin, direction, nearest);
      if (end >= reach) break;
      start = end;
    }
  }
  if (nearest.distance > max_distance) nearest = {};
  if (geom) *geom = nearest.geom;
  return nearest.distance;
}

void RayIndex::fan(const mjModel* model, const mjData* data, const mjtNum origin[3],
                   const mjtNum frame[9], std::span<const std::array<double, 2>> directions,
                   double max_distance, int exclude_body, std::span<mjtNum> distances,
                   std::span<int> geoms) {
  ready(model, data);
  FanScratch& scratch = fan_scratch;
  find_fan_geoms(model, trees_->fixed, trees_->moving, static_, moving_, origin, frame,
                 max_distance, exclude_body, scratch.fan_geoms);
  reach_fan_geoms(model, data, origin, frame, max_distance, scratch.fan_geoms, scratch.reached);
  unbounded_in_reach(model, data, origin, frame, max_distance, exclude_body, unbounded_,
                     scratch.unbounded);
  order_rays_by_sector(model, data, origin, frame, directions, scratch);
  test_rays_of_sectors(model, data, origin, max_distance, scratch.reached, scratch.ray_start.data(),
                       scratch.rays.data());
  for (const FanRay& ray : scratch.rays) {
    Nearest nearest = ray.nearest;
    if (nearest.distance > max_distance) nearest = {};
    distances[ray.index] = nearest.distance;
    geoms[ray.index] = nearest.geom;
  }
}

}  // namespace arena::world
