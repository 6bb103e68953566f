// Supervisor access to scene nodes: a node is a body found by its name (the DEF name), and its
// pose is 7 floats, translation x, y, z and rotation axis x, y, z and angle (radians), in the
// world frame.

#ifndef ARENA_WORLD_SUPERVISOR_ACCESS_H
#define ARENA_WORLD_SUPERVISOR_ACCESS_H

#include <mujoco/mujoco.h>

#include <array>
#include <string>

namespace arena::world {

using Pose = std::array<float, 7>;

// The body's pose now; a rotation of angle 0 has the axis 0, 0, 1.
Pose body_pose(const mjData* data, int body);

// Why the body cannot be moved; empty when it can: a top-level body with a free joint, a mocap
// body, or a top-level body without joints.
std::string move_problem(const mjModel* model, int body);

// Puts the body at the pose and stops it. Call between physics steps (after mj_step2), so that the
// next step computes everything from the new pose.
void move_body(mjModel* model, mjData* data, int body, const Pose& pose);

}  // namespace arena::world

#endif  // ARENA_WORLD_SUPERVISOR_ACCESS_H
