// How far a geom reaches across the floor: the farthest of its points from a point in x/y, from
// its shape, size and pose. A robot's copies stand that far apart at the least (robot_copies.h).

#ifndef ARENA_WORLD_LOADING_GEOM_REACH_H
#define ARENA_WORLD_LOADING_GEOM_REACH_H

#include <mujoco/mujoco.h>

namespace arena::world {

// The farthest in x/y that geom g, posed as data has it, reaches from origin (x, y, z): spheres,
// ellipsoids, boxes, cylinders and capsules by their shape; meshes and height fields by their
// bounding sphere.
double horizontal_reach(const mjModel* model, const mjData* data, int g, const mjtNum* origin);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_GEOM_REACH_H
