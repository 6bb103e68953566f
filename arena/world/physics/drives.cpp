#include "drives.h"

#include <algorithm>
#include <cmath>

#include "planar_law.h"

namespace arena::world {
namespace {

// The law runs for every planar robot at every physics step: small vector steps written here
// inline cost a fraction of MuJoCo's own, which are calls into its library.
inline mjtNum dot3(const mjtNum a[3], const mjtNum b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline void cross3(mjtNum out[3], const mjtNum a[3], const mjtNum b[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

struct PlanarState {
  mjtNum position[2][3];             // the wheels' contact points, in the world
  mjtNum direction[planar_rows][3];  // heading, heading, side, side
  PlanarRows rows;                   // by the chassis' dofs
};

// A point's velocity along direction, by the chassis' three joints: a slide moves every point
// along its axis, the hinge turns it about its anchor.
void jacobian_row(const mjModel* model, const mjData* data, const RobotBinding& robot,
                  const mjtNum point[3], const mjtNum direction[3], mjtNum row[3]) {
  for (int i = 0; i < 2; ++i)
    row[i] = dot3(direction, data->xaxis + 3 * model->dof_jntid[robot.planar_dofs[i]]);
  int hinge = model->dof_jntid[robot.planar_dofs[2]];
  const mjtNum* anchor = data->xanchor + 3 * hinge;
  mjtNum arm[3] = {point[0] - anchor[0], point[1] - anchor[1], point[2] - anchor[2]}, turning[3];
  cross3(turning, data->xaxis + 3 * hinge, arm);
  row[2] = dot3(direction, turning);
}

// The wheel's contact point in the world, and the chassis' heading and side there.
void wheel_frame(const mjData* data, const RobotBinding& robot, int side, mjtNum point[3],
                 mjtNum heading[3], mjtNum beside[3]) {
  const WorldWheel& wheel = robot.world_wheels[side];
  const mjtNum* frame = data->xmat + 9 * robot.body;
  const mjtNum* origin = data->xpos + 3 * robot.body;
  for (int i = 0; i < 3; ++i) {
    point[i] = origin[i] + frame[3 * i] * wheel.position[0] + frame[3 * i + 1] * wheel.position[1];
    heading[i] = frame[3 * i];
    beside[i] = frame[3 * i + 1];
  }
}

PlanarState planar_state(const mjModel* model, const mjData* data, const RobotBinding& robot) {
  PlanarState state{};
  for (int side = 0; side < 2; ++side)
    wheel_frame(data, robot, side, state.position[side], state.direction[side],
                state.direction[2 + side]);
  for (int row = 0; row < planar_rows; ++row) {
    jacobian_row(model, data, robot, state.position[row % 2], state.direction[row],
                 state.rows.jacobian[row]);
    state.rows.velocity[row] = 0;
    for (int dof = 0; dof < 3; ++dof)
      state.rows.velocity[row] +=
          state.rows.jacobian[row][dof] * data->qvel[robot.planar_dofs[dof]];
  }
  return state;
}

// The chassis' 3 x 3 block of the mass matrix, inverted. The chassis is a tree of its own, so the
// block of the inverse is the inverse of the block. MuJoCo keeps each dof's row from its diagonal
// through its ancestors; the slides and the hinge are each other's ancestors in order.
bool planar_mobility(const mjModel* model, const mjData* data, const RobotBinding& robot,
                     mjtNum inverse[9]) {
  mjtNum block[9];
  for (int i = 0; i < 3; ++i) {
    int address = model->dof_Madr[robot.planar_dofs[i]];
    for (int j = i; j >= 0; --j) {
      block[3 * i + j] = block[3 * j + i] = data->qM[address++];
    }
  }
  mjtNum a = block[0], b = block[1], c = block[2], e = block[4], f = block[5], i = block[8];
  mjtNum cofactor[9] = {e * i - f * f, c * f - b * i, b * f - c * e, c * f - b * i, a * i - c * c,
                        b * c - a * f, b * f - c * e, b * c - a * f, a * e - b * b};
  mjtNum determinant = a * cofactor[0] + b * cofactor[1] + c * cofactor[2];
  if (!(determinant > 0)) return false;
  for (int k = 0; k < 9; ++k) inverse[k] = cofactor[k] / determinant;
  return true;
}

void apply_planar(const mjModel* model, mjData* data, const RobotBinding& robot,
                  const std::array<double, 2>& controls) {
  PlanarState state = planar_state(model, data, robot);
  PlanarBody body;
  if (!planar_mobility(model, data, robot, body.mobility)) return;
  body.timestep = model->opt.timestep;
  body.mass = model->body_subtreemass[robot.body];
  body.gravity = std::sqrt(dot3(model->opt.gravity, model->opt.gravity));
  std::array<double, planar_rows> force = planar_wheel_forces(robot, state.rows, body, controls);
  // f as generalised forces: J' f.
  for (int dof = 0; dof < 3; ++dof) {
    mjtNum generalised = 0;
    for (int row = 0; row < planar_rows; ++row)
      generalised += state.rows.jacobian[row][dof] * force[row];
    data->qfrc_passive[robot.planar_dofs[dof]] += generalised;
  }
}

}  // namespace

void advance_planar_wheels(const mjModel* model, const mjData* data, const RobotBinding& robot,
                           std::array<double, 2>& angles) {
  if (robot.drive != Drive::planar || robot.world_wheels.size() != 2) return;
  for (int side = 0; side < 2; ++side) {
    const WorldWheel& wheel = robot.world_wheels[side];
    mjtNum point[3], heading[3], beside[3], row[3];
    wheel_frame(data, robot, side, point, heading, beside);
    jacobian_row(model, data, robot, point, heading, row);
    mjtNum rolling = 0;
    for (int dof = 0; dof < 3; ++dof) rolling += row[dof] * data->qvel[robot.planar_dofs[dof]];
    angles[side] += wheel.roll * rolling * model->opt.timestep / wheel.radius;
  }
}

void apply_world_wheels(const mjModel* model, mjData* data, const RobotBinding& robot,
                        const std::array<double, 2>& controls) {
  if (robot.world_wheels.empty()) return;
  if (robot.drive == Drive::planar) return apply_planar(model, data, robot, controls);
  for (int side = 0; side < 2; ++side) {
    const WorldWheel& wheel = robot.world_wheels[side];
    int position = model->jnt_qposadr[wheel.joint];
    data->qfrc_passive[wheel.dof] +=
        wheel.law.torque(controls[side], data->qpos[position], data->qvel[wheel.dof]);
  }
}

}  // namespace arena::world
