// Footprints: what a body's colliding geoms cover of the floor plane, seen from above, for an
// engine that moves bodies in the plane (Box2D, physics/planar_engine.h). Each geom becomes the
// shapes of its outline from above, in the frame of the top-level body it belongs to (for the
// world's own static geoms, the world's frame):
//
//   sphere              a circle of its radius
//   cylinder            upright: a circle of its radius; lying flat: the rectangle of its side
//   capsule             two circles of its radius at its ends (as they fall on the plane) and the
//                       rectangle between them: its outline exactly, however it leans
//   box                 the convex hull of its eight corners (a rectangle when it stands upright)
//   ellipsoid           upright with equal semi-axes across: a circle; otherwise refused
//
// A mesh, a height field, a plane on a moving body, a leaning cylinder and any other ellipsoid have
// no such outline and are refused, naming the geom. Floor planes are no part of a footprint.

#ifndef ARENA_WORLD_LOADING_PLANAR_FOOTPRINTS_H
#define ARENA_WORLD_LOADING_PLANAR_FOOTPRINTS_H

#include <mujoco/mujoco.h>

#include <array>
#include <string>
#include <vector>

namespace arena::world {

struct FootprintShape {
  int geom = -1;
  bool circle = false;
  std::array<double, 2> centre{0, 0};          // a circle's
  double radius = 0;                           // a circle's
  std::vector<std::array<double, 2>> corners;  // a polygon's, convex, at most eight
  double bottom = 0, top = 0;                  // the geom's height range in the world at the start
};

// Whether the geom can touch anything at all (its contype or conaffinity is set).
bool collides(const mjModel* model, int geom);

// The footprint of the colliding geoms of the top-level body's tree (body 0: the geoms fixed to
// the world, planes left out). problem names the first geom that has none, and the footprint is
// then empty.
std::vector<FootprintShape> footprint(const mjModel* model, int body, std::string& problem);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_PLANAR_FOOTPRINTS_H
