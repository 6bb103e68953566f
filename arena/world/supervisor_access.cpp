#include "supervisor_access.h"

#include <cmath>

namespace arena::world {
namespace {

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

}  // namespace

Pose body_pose(const mjData* data, int body) {
  Pose pose{};
  for (int i = 0; i < 3; ++i) pose[i] = static_cast<float>(data->xpos[3 * body + i]);
  const mjtNum* q = data->xquat + 4 * body;
  mjtNum w = q[0], x = q[1], y = q[2], z = q[3];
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

std::string move_problem(const mjModel* model, int body) {
  if (body <= 0) return "the world itself cannot be moved";
  if (model->body_mocapid[body] >= 0) return "";
  if (model->body_parentid[body] != 0) return "only top-level bodies can be moved";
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

}  // namespace arena::world
