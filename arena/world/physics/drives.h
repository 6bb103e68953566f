// The wheels that the world drives itself, each physics step between mj_step1 and mj_step2, from
// the state at the start of the step (as MuJoCo computes its actuators' forces), as generalised
// forces added to the step's passive forces: MuJoCo computes those afresh in every mj_step1, so
// nothing carries over, and the user's applied forces stay the user's.
//
// Wheels on joints: each motor's law (motor_law.h) as the torque on its joint.
//
// Planar robots: per wheel, at its contact point p (in the chassis' frame), heading h and side s
// (the chassis' x and y axes), with w the point's velocity along h, r the radius, mu the friction,
// m the robot's mass, g gravity and dt the time step:
//
//   rolling    the wheel's joint turns at roll w / r (roll +1 for a joint about the chassis' +y
//              axis, -1 about -y): it rolls without slip while it grips
//   drive      F = roll law torque (control, joint speed roll w / r) / r along h; a velocity
//              motor's law is F = F0 - c w, with c = kv gear^2 / r^2; the motor's force range
//              holds F within roll gear forcerange / r, whichever way round its ends come
//   side       S = -k (v . s), k = (m / 2) / dt: sliding sideways is resisted as firmly as the
//              time step allows
//   traction   |(F, S)| <= mu (m / 2) g: each wheel carries half the weight (casters none), and
//              beyond its friction circle both are scaled down together (the wheel slips)
//
// F and S act at p, as a force in the plane: on the x and y slides and, through the lever arm
// from the yaw hinge, on the hinge. The velocity-dependent parts are taken at the end of the step
// (implicitly) over the robot's own inertia: with J the rows of the wheels' velocities (w and
// v . s of each wheel) by the chassis' three degrees of freedom, M the chassis' 3 x 3 mass matrix
// and G = diag(c, c, k, k), the forces f = (F, F, S, S) solve
//
//   (I + dt G J M^-1 J') f = f0 - G J qvel
//
// and are then held to the motor's torque limit / r and to traction. Taken explicitly, a robot's
// turn would be unstable wherever the motors' gain is stiff against its small inertia about its
// yaw axis (bumper_escape's robot: dt c 2 d^2 / I is about 2.7). Everything else acting on the
// robot (contacts, the other robots) stays MuJoCo's. The implicit step foresees the robot moving
// under its own push; where something holds it still and its motors are below their limit, it
// pushes with the law's force / (1 + dt c (J M^-1 J')), about half of it for bumper_escape's
// robot held head-on; at the limit (a stalled robot at full speed) it pushes with the limit.

#ifndef ARENA_WORLD_PHYSICS_DRIVES_H
#define ARENA_WORLD_PHYSICS_DRIVES_H

#include <mujoco/mujoco.h>

#include <array>
#include <vector>

#include "arena/world/loading/world_file.h"

namespace arena::world {

// Adds the robot's world-driven wheels' forces for the controls (left, right, in the motors'
// units: radians per second for velocity motors) to data->qfrc_passive.
void apply_world_wheels(const mjModel* model, mjData* data, const RobotBinding& robot,
                        const std::array<double, 2>& controls);

// A planar robot's wheels have no joints, yet its encoders read their angles: the angle a wheel
// that rolls without slip would have turned, as MuJoCo moves a joint. Called after mj_step2 (the
// step's new velocities, its poses still those it started from): each wheel's angle moves on by
// roll w dt / r, w the velocity of its contact point along the chassis' heading. Sliding sideways
// turns no wheel; a robot pushed backwards turns them backwards. Nothing for other robots.
void advance_planar_wheels(const mjModel* model, const mjData* data, const RobotBinding& robot,
                           std::array<double, 2>& angles);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_DRIVES_H
