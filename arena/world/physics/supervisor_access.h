// Supervisor access to scene nodes: a node is a body found by its name (the DEF name), and its
// pose is 7 floats, translation x, y, z and rotation axis x, y, z and angle (radians).
//
// A robot node (a top-level body) has its pose in the world frame. A servo node (a body below the
// top level that exactly one hinge or slide joint moves) has its pose relative to its parent body;
// setting it sets the joint. A supervisor sees both in its frame (SupervisorFrame).

#ifndef ARENA_WORLD_PHYSICS_SUPERVISOR_ACCESS_H
#define ARENA_WORLD_PHYSICS_SUPERVISOR_ACCESS_H

#include <mujoco/mujoco.h>

#include <array>
#include <string>

#include "arena/world/loading/supervisor_frame.h"

namespace arena::world {

// The pose as a supervisor in the frame sees it, and back.
Pose to_frame(SupervisorFrame frame, const Pose& world);
Pose from_frame(SupervisorFrame frame, const Pose& seen);

// The body's pose in the world now; a rotation of angle 0 has the axis 0, 0, 1.
Pose body_pose(const mjData* data, int body);

// The joint that makes the body a servo node: the body's only joint, a hinge or a slide, on a
// body below the top level. -1 when the body is not a servo node.
int servo_node_joint(const mjModel* model, int body);

// The body's pose relative to its parent body now.
Pose relative_pose(const mjModel* model, const mjData* data, int body);

// The node's pose as a supervisor gets it: a servo node's relative pose, else its world pose.
Pose node_pose(const mjModel* model, const mjData* data, int body);

// The position of a servo node's joint that brings the node as near to the relative pose as the
// joint allows: for a hinge the angle about its axis (of the angles a whole turn apart, the one
// nearest its position now), for a slide the distance along it; within the joint's range when it
// is limited.
double joint_position_for(const mjModel* model, const mjData* data, int joint,
                          const Pose& relative);

// Why the body cannot be moved; empty when it can: a top-level body with a free joint, a mocap
// body, or a top-level body without joints. (A servo node is set through its joint instead.)
std::string move_problem(const mjModel* model, int body);

// Puts the body at the pose and stops it. Call between physics steps (after mj_step2), so that the
// next step computes everything from the new pose.
void move_body(mjModel* model, mjData* data, int body, const Pose& pose);

// Puts the hinge or slide joint at the position and stops it; between physics steps likewise.
void set_joint(const mjModel* model, mjData* data, int joint, double position);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_SUPERVISOR_ACCESS_H
