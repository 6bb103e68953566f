// The differential-drive law of a planar robot (drives.h writes it out), apart from the engine
// that moves the robot: MuJoCo's chassis on its three joints (drives.cpp) and Box2D's body
// (planar_engine.cpp) each say how the wheels' four velocities (each wheel's rolling and its
// sliding sideways) follow from the body's three velocities, and how the body's mass resists
// them; the law gives the four forces, which each engine applies at the wheels' contact points.

#ifndef ARENA_WORLD_PHYSICS_PLANAR_LAW_H
#define ARENA_WORLD_PHYSICS_PLANAR_LAW_H

#include <array>

#include "arena/world/loading/world_file.h"

namespace arena::world {

inline constexpr int planar_rows = 4;  // heading of left, right; side of left, right

// A planar robot's wheels at the start of a step, in the engine's own three velocities.
struct PlanarRows {
  double jacobian[planar_rows][3];  // each row's velocity by the body's three velocities
  double velocity[planar_rows];     // the rows' velocities now
};

// What the engine knows of the body: the inverse of its 3 x 3 mass matrix in those velocities,
// its mass (each wheel carries half of it), gravity's magnitude and the time step.
struct PlanarBody {
  double mobility[9] = {};
  double mass = 0;
  double gravity = 0;
  double timestep = 0;
};

// The forces (F left, F right, S left, S right) of the robot's wheels for the controls (left,
// right, in the motors' units), within the motors' force ranges and the tyres' grip.
std::array<double, planar_rows> planar_wheel_forces(const RobotBinding& robot,
                                                    const PlanarRows& rows, const PlanarBody& body,
                                                    const std::array<double, 2>& controls);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_PLANAR_LAW_H
