#include "supervisor_access.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
namespace {

constexpr double pi = 3.14159265358979323846;

// Unit quaternion (w, x, y, z) of a rotation by angle about axis; a zero axis gives none.
void quaternion_from_axis_angle(const float* axis_angle, mjtNum quaternion[4]) {
  mjtNum axis[3] = {axis_angle[0], axis_angle[1], axis_angle[2]};
  mjtNum length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  if (length <= 0) {
    quaternion[0] = 1;
    quaternion[1] = quaternion[2] = quaternion[3] = 0;
    return;
  }
  mjtNum half = axis_angle[3] / 2;
  mjtNum sine = std::sin(half) / length;
  quaternion[0] = std::cos(half);
  for (int i = 0; i < 3; ++i) quaternion[i + 1] = axis[i] * sine;
}

// A translation and a unit quaternion as a pose; a rotation of angle 0 has the axis 0, 0, 1.
Pose pose_of(const mjtNum position[3], const mjtNum quaternion[4]) {
  Pose pose{};
  for (int i = 0; i < 3; ++i) pose[i] = static_cast<float>(position[i]);
  mjtNum w = quaternion[0], x = quaternion[1], y = quaternion[2], z = quaternion[3];
  if (w < 0) w = -w, x = -x, y = -y, z = -z;  // the same rotation, with an angle in [0, pi]
  mjtNum sine = std::sqrt(x * x + y * y + z * z);
  if (sine < 1e-12) {
    pose[3] = 0, pose[4] = 0, pose[5] = 1, pose[6] = 0;
  } else {
    pose[3] = static_cast<float>(x / sine);
    pose[4] = static_cast<float>(y / sine);
    pose[5] = static_cast<float>(z / sine);
    pose[6] = static_cast<float>(2 * std::atan2(sine, w));
  }
  return pose;
}

// The vector in the frame: y-up sees (x, y, z) as (x, z, -y).
void vector_to_frame(SupervisorFrame frame, const float* world, float* seen) {
  float x = world[0], y = world[1], z = world[2];
  if (frame == SupervisorFrame::y_up)
    seen[0] = x, seen[1] = z, seen[2] = -y;
  else
    seen[0] = x, seen[1] = y, seen[2] = z;
}

void vector_from_frame(SupervisorFrame frame, const float* seen, float* world) {
  float x = seen[0], y = seen[1], z = seen[2];
  if (frame == SupervisorFrame::y_up)
    world[0] = x, world[1] = -z, world[2] = y;
  else
    world[0] = x, world[1] = y, world[2] = z;
}

}  // namespace

Pose to_frame(SupervisorFrame frame, const Pose& world) {
  Pose seen = world;
  vector_to_frame(frame, world.data(), seen.data());
  vector_to_frame(frame, world.data() + 3, seen.data() + 3);
  return seen;
}

Pose from_frame(SupervisorFrame frame, const Pose& seen) {
  Pose world = seen;
  vector_from_frame(frame, seen.data(), world.data());
  vector_from_frame(frame, seen.data() + 3, world.data() + 3);
  return world;
}

Pose body_pose(const mjData* data, int body) {
  return pose_of(data->xpos + 3 * body, data->xquat + 4 * body);
}

int servo_node_joint(const mjModel* model, int body) {
  if (body <= 0 || model->body_parentid[body] == 0 || model->body_jntnum[body] != 1) return -1;
  int joint = model->body_jntadr[body];
  int type = model->jnt_type[joint];
  return type == mjJNT_HINGE || type == mjJNT_SLIDE ? joint : -1;
}

// Translation: the parent's rotation undone on the offset between the two; rotation: the
// parent's undone on the body's.
Pose relative_pose(const mjModel* model, const mjData* data, int body) {
  int parent = model->body_parentid[body];
  mjtNum offset[3], position[3], inverse[4], quaternion[4];
  mju_sub3(offset, data->xpos + 3 * body, data->xpos + 3 * parent);
  mju_rotVecMatT(position, offset, data->xmat + 9 * parent);
  mju_negQuat(inverse, data->xquat + 4 * parent);
  mju_mulQuat(quaternion, inverse, data->xquat + 4 * body);
  return pose_of(position, quaternion);
}

Pose node_pose(const mjModel* model, const mjData* data, int body) {
  return servo_node_joint(model, body) >= 0 ? relative_pose(model, data, body)
                                            : body_pose(data, body);
}

// MuJoCo places a joint's body relative to its parent by the body's own offset and rotation
// (body_pos, body_quat), then a hinge turns it about its axis by (position - qpos0) and a slide
// moves it along its axis by as much. The projection undoes the body's own rotation and keeps the
// part of what is left that the joint can make: the twist about the axis, or the distance along
// it. A hinge's twist is the same a whole turn away: of those turns, the one nearest the joint's
// current position that the range holds.
double joint_position_for(const mjModel* model, const mjData* data, int joint,
                          const Pose& relative) {
  int body = model->jnt_bodyid[joint];
  const mjtNum* axis = model->jnt_axis + 3 * joint;
  const mjtNum* body_quaternion = model->body_quat + 4 * body;
  double rest = model->qpos0[model->jnt_qposadr[joint]];
  double current = data->qpos[model->jnt_qposadr[joint]];
  bool limited = model->jnt_limited[joint];
  double low = model->jnt_range[2 * joint], high = model->jnt_range[2 * joint + 1];
  if (model->jnt_type[joint] == mjJNT_SLIDE) {
    mjtNum offset[3], direction[3];
    for (int i = 0; i < 3; ++i) offset[i] = relative[i] - model->body_pos[3 * body + i];
    mju_rotVecQuat(direction, axis, body_quaternion);
    double position = rest + mju_dot3(offset, direction);
    return limited ? std::clamp(position, low, high) : position;
  }
  mjtNum requested[4], inverse[4], turn[4];
  quaternion_from_axis_angle(relative.data() + 3, requested);
  mju_negQuat(inverse, body_quaternion);
  mju_mulQuat(turn, inverse, requested);
  double twist = 2 * std::atan2(mju_dot3(turn + 1, axis), turn[0]);
  double nearest = rest + twist + 2 * pi * std::round((current - rest - twist) / (2 * pi));
  if (!limited) return nearest;
  double best = NAN;
  for (double candidate : {nearest - 2 * pi, nearest, nearest + 2 * pi})
    if (candidate >= low && candidate <= high &&
        (std::isnan(best) || std::fabs(candidate - current) < std::fabs(best - current)))
      best = candidate;
  return std::isnan(best) ? std::clamp(nearest, low, high) : best;
}

std::string move_problem(const mjModel* model, int body) {
  if (body <= 0) return "the world itself cannot be moved";
  if (model->body_mocapid[body] >= 0) return "";
  if (model->body_parentid[body] != 0)
    return "only top-level bodies, and bodies that one hinge or slide joint moves, can be moved";
  if (model->body_jntnum[body] == 0) return "";
  if (model->body_jntnum[body] == 1 && model->jnt_type[model->body_jntadr[body]] == mjJNT_FREE)
    return "";
  return "a body with joints other than one free joint cannot be moved";
}

void move_body(mjModel* model, mjData* data, int body, const Pose& pose) {
  mjtNum quaternion[4];
  quaternion_from_axis_angle(pose.data() + 3, quaternion);
  if (int mocap = model->body_mocapid[body]; mocap >= 0) {
    for (int i = 0; i < 3; ++i) data->mocap_pos[3 * mocap + i] = pose[i];
    for (int i = 0; i < 4; ++i) data->mocap_quat[4 * mocap + i] = quaternion[i];
  } else if (model->body_jntnum[body] == 1) {
    int joint = model->body_jntadr[body];
    mjtNum* position = data->qpos + model->jnt_qposadr[joint];
    for (int i = 0; i < 3; ++i) position[i] = pose[i];
    for (int i = 0; i < 4; ++i) position[3 + i] = quaternion[i];
    mjtNum* velocity = data->qvel + model->jnt_dofadr[joint];
    for (int i = 0; i < 6; ++i) velocity[i] = 0;
  } else {
    // A body without joints is placed by the model itself; it is a child of the world, so its
    // model pose is its world pose.
    for (int i = 0; i < 3; ++i) model->body_pos[3 * body + i] = pose[i];
    for (int i = 0; i < 4; ++i) model->body_quat[4 * body + i] = quaternion[i];
  }
}

void set_joint(const mjModel* model, mjData* data, int joint, double position) {
  data->qpos[model->jnt_qposadr[joint]] = position;
  data->qvel[model->jnt_dofadr[joint]] = 0;
}

}  // namespace arena::world
