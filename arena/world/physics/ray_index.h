// Where the world's geoms are, for rays: a Boost.Geometry R-tree of their bounding boxes, so that
// a ray tests only the geoms near its path rather than every geom of the model, as MuJoCo's own
// mj_ray does. In a world of many robots, each with its distance sensors, that search is what
// keeps a ray's cost from growing with the number of robots.
//
// The geoms of bodies welded to the world are indexed once; those that move are indexed again
// at most once per moment of the physics, and only when some ray is cast at that moment. Planes
// and height fields have no useful bound and are tested by every ray.
//
// A laser's fan of rays in one plane searches the trees once for the whole fan, in a box around
// the disc its rays sweep: of the geoms found, those that reach into the fan's plane, each with
// the sectors of the plane that its bounding sphere's cut through it covers as seen from the
// origin, and how near the origin it lies at the least. The geoms then go nearest first, each
// testing the rays of its sectors that it may still beat (none whose hit so far is nearer than
// the geom). A single ray searches its path stretch by stretch.
//
// A ray's answer is exactly mj_ray's (the same distance, bit for bit, and the same geom) for every
// hit within its reach, whether cast alone or in a fan: candidates are tested with MuJoCo's own
// per-geom ray functions (boxes and cylinders with the same arithmetic, here), with mj_ray's
// rules for the geoms it skips, until no nearer hit is possible.
//
// Fans may be cast from several threads at once once ready() has indexed the geoms' moment.

#ifndef ARENA_WORLD_PHYSICS_RAY_INDEX_H
#define ARENA_WORLD_PHYSICS_RAY_INDEX_H

#include <mujoco/mujoco.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace arena::world {

// How far the geom, posed as data has it, reaches from its centre along the unit vector normal,
// at most (its bounding radius for a shape without a closer bound here): a plane through the
// centre's point at a distance beyond it along normal misses the geom, and so does every ray that
// lies in that plane.
double reach_along(const mjModel* model, const mjData* data, int geom, const double normal[3]);

class RayIndex {
 public:
  explicit RayIndex(const mjModel* model);
  RayIndex(const RayIndex&) = delete;
  RayIndex& operator=(const RayIndex&) = delete;
  ~RayIndex();

  // The moving geoms have moved (a new moment of the physics): the next ray indexes them again.
  void moved() { moving_current_ = false; }
  // Indexes what the next ray would: after this, and until the geoms move, fans may be cast
  // from several threads at once (cast may not: its bookkeeping is the index's own).
  void ready(const mjModel* model, const mjData* data) {
    if (!static_indexed_) index_static(model, data);
    if (!moving_current_) index_moving(model, data);
  }

  // The first geom that a ray from origin along direction meets within max_distance (infinity:
  // no limit), skipping the geoms of exclude_body, with the geom in geom (-1: none); -1 when it
  // meets none. direction need not be of unit length: distances are in its lengths, as mj_ray's.
  mjtNum cast(const mjModel* model, const mjData* data, const mjtNum origin[3],
              const mjtNum direction[3], double max_distance, int exclude_body, int* geom);

  // A fan of rays from origin in the x-y plane of frame (a rotation from the fan's frame to the
  // world, row-major, as MuJoCo's xmat): ray i along fan_direction(frame, directions[i]), where
  // directions[i] is a unit x, y in the fan's frame. Its distance and geom, in distances[i] and
  // geoms[i], are cast's along that direction, bit for bit, found with one search of the trees
  // for the whole fan rather than one per stretch of each ray.
  void fan(const mjModel* model, const mjData* data, const mjtNum origin[3], const mjtNum frame[9],
           std::span<const std::array<double, 2>> directions, double max_distance, int exclude_body,
           std::span<mjtNum> distances, std::span<int> geoms);

  // The world direction of a fan's ray that goes along x, y in the fan's frame.
  static void fan_direction(const mjtNum frame[9], const std::array<double, 2>& xy,
                            mjtNum direction[3]) {
    direction[0] = frame[0] * xy[0] + frame[1] * xy[1];
    direction[1] = frame[3] * xy[0] + frame[4] * xy[1];
    direction[2] = frame[6] * xy[0] + frame[7] * xy[1];
  }

 private:
  struct Trees;
  void index_static(const mjModel* model, const mjData* data);
  void index_moving(const mjModel* model, const mjData* data);

  std::vector<int> unbounded_;  // planes, height fields and geoms without a bounding radius
  std::vector<int> static_;     // geoms of bodies welded to the world
  std::vector<int> moving_;     // geoms of bodies that move
  std::unique_ptr<Trees> trees_;
  bool static_indexed_ = false;
  bool moving_current_ = false;
  // The bounds of every indexed geom together: a ray that has left them meets nothing more.
  double static_low_[3], static_high_[3];
  double low_[3], high_[3];
  // Geoms tested by the current ray: the ray's number when last tested, one per geom.
  std::vector<std::uint64_t> tested_;
  std::uint64_t ray_number_ = 0;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_RAY_INDEX_H
