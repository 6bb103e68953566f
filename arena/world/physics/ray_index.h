// Where the world's geoms are, for rays: a Boost.Geometry R-tree of their bounding boxes, so that
// a ray tests only the geoms near its path rather than every geom of the model, as MuJoCo's own
// mj_ray does. In a world of many robots, each with its distance sensors, that search is what
// keeps a ray's cost from growing with the number of robots.
//
// The geoms of bodies welded to the world are indexed once; those that move are indexed again
// at most once per moment of the physics, and only when some ray is cast at that moment. Planes
// and height fields have no useful bound and are tested by every ray.
//
// A ray's answer is exactly mj_ray's (the same distance, bit for bit, and the same geom) for every
// hit within its reach: candidates are tested with MuJoCo's own per-geom ray functions, with
// mj_ray's rules for the geoms it skips, nearest first, until no nearer hit is possible.

#ifndef ARENA_WORLD_PHYSICS_RAY_INDEX_H
#define ARENA_WORLD_PHYSICS_RAY_INDEX_H

#include <mujoco/mujoco.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace arena::world {

class RayIndex {
 public:
  explicit RayIndex(const mjModel* model);
  RayIndex(const RayIndex&) = delete;
  RayIndex& operator=(const RayIndex&) = delete;
  ~RayIndex();

  // The moving geoms have moved (a new moment of the physics): the next ray indexes them again.
  void moved() { moving_current_ = false; }

  // The first geom that a ray from origin along direction meets within max_distance (infinity:
  // no limit), skipping the geoms of exclude_body, with the geom in geom (-1: none); -1 when it
  // meets none. direction need not be of unit length: distances are in its lengths, as mj_ray's.
  mjtNum cast(const mjModel* model, const mjData* data, const mjtNum origin[3],
              const mjtNum direction[3], double max_distance, int exclude_body, int* geom);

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
