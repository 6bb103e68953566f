// A footprint's shapes (loading/planar_footprints.h) as Box2D's fixtures, in Box2D's units
// (box2d_units_per_metre). Box2D gives every polygon a skin of b2_polygonRadius, where its
// contacts lie, so each polygon is shrunk by that skin first: its contacts then fall on the
// geom's own faces. A polygon too thin to shrink keeps its size.

#ifndef ARENA_WORLD_PHYSICS_BOX2D_SHAPES_H
#define ARENA_WORLD_PHYSICS_BOX2D_SHAPES_H

#include <box2d/box2d.h>

#include <cstdint>

#include "arena/world/loading/planar_footprints.h"

namespace arena::world {

// Box2D's length unit is a tenth of a metre: robots of a few centimetres are then the size its
// tolerances are made for.
inline constexpr double box2d_units_per_metre = 10;

// The shape as a fixture of body, without density (the body's mass is set whole), friction or
// restitution (contacts take MuJoCo's), with user as its user data.
void add_fixture(b2Body& body, const FootprintShape& shape, std::uintptr_t user);

// The area of the shape, in square metres.
double shape_area(const FootprintShape& shape);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_BOX2D_SHAPES_H
