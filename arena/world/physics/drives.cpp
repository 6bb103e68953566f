#include "drives.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
namespace {

constexpr int planar_rows = 4;  // each wheel's rolling and side velocity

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
  mjtNum jacobian[planar_rows][3];   // each row's velocity by the chassis' dofs
  mjtNum velocity[planar_rows];      // the rows' velocities now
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
                 state.jacobian[row]);
    state.velocity[row] = 0;
    for (int dof = 0; dof < 3; ++dof)
      state.velocity[row] += state.jacobian[row][dof] * data->qvel[robot.planar_dofs[dof]];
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

// Solves matrix x = right (planar_rows square, row-major) by elimination with partial pivoting;
// the matrix is I + (positive diagonal) (positive semi-definite), never singular.
void solve(mjtNum matrix[planar_rows][planar_rows], mjtNum right[planar_rows]) {
  for (int column = 0; column < planar_rows; ++column) {
    int pivot = column;
    for (int row = column + 1; row < planar_rows; ++row)
      if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column])) pivot = row;
    std::swap(matrix[column], matrix[pivot]);
    std::swap(right[column], right[pivot]);
    for (int row = column + 1; row < planar_rows; ++row) {
      mjtNum factor = matrix[row][column] / matrix[column][column];
      for (int k = column; k < planar_rows; ++k) matrix[row][k] -= factor * matrix[column][k];
      right[row] -= factor * right[column];
    }
  }
  for (int row = planar_rows - 1; row >= 0; --row) {
    for (int k = row + 1; k < planar_rows; ++k) right[row] -= matrix[row][k] * right[k];
    right[row] /= matrix[row][row];
  }
}

// How a planar wheel's motor reaches the ground: the wheel's joint turns at roll w / r as the
// wheel rolls at w, so the motor's velocity is gear roll w / r, and its force f turns the wheel
// with torque gear f, which pushes the chassis ahead with roll gear f / r. Both signs count: a
// negative gear or a joint about -y turns the motor's forward into the robot's backward.
double reach(const WorldWheel& wheel) {
  return wheel.roll * wheel.law.gear;
}

void apply_planar(const mjModel* model, mjData* data, const RobotBinding& robot,
                  const std::array<double, 2>& controls) {
  PlanarState state = planar_state(model, data, robot);
  mjtNum mobility[9];
  if (!planar_mobility(model, data, robot, mobility)) return;
  double dt = model->opt.timestep;
  double share = model->body_subtreemass[robot.body] / 2;
  // The law's force at zero velocity and its slope, per row.
  mjtNum still[planar_rows] = {0, 0, 0, 0}, slope[planar_rows];
  for (int side = 0; side < 2; ++side) {
    const WorldWheel& wheel = robot.world_wheels[side];
    double control = controls[side];
    if (wheel.law.control_range)
      control = std::clamp(control, (*wheel.law.control_range)[0], (*wheel.law.control_range)[1]);
    // The law's position term is left out (a velocity motor has none).
    double axle = reach(wheel);
    still[side] = axle * (wheel.law.gain * control + wheel.law.bias[0]) / wheel.radius;
    slope[side] = -axle * axle * wheel.law.bias[2] / (wheel.radius * wheel.radius);
    slope[2 + side] = share / dt;
  }
  // (I + dt G J M^-1 J') f = f0 - G J qvel
  mjtNum moved[planar_rows][3];  // M^-1 J'
  for (int row = 0; row < planar_rows; ++row)
    for (int i = 0; i < 3; ++i) moved[row][i] = dot3(mobility + 3 * i, state.jacobian[row]);
  mjtNum matrix[planar_rows][planar_rows], force[planar_rows];
  for (int row = 0; row < planar_rows; ++row) {
    for (int column = 0; column < planar_rows; ++column)
      matrix[row][column] = (row == column) + dt * std::max<mjtNum>(slope[row], 0) *
                                                  dot3(state.jacobian[row], moved[column]);
    force[row] = still[row] - std::max<mjtNum>(slope[row], 0) * state.velocity[row];
  }
  solve(matrix, force);

  const mjtNum gravity = std::sqrt(dot3(model->opt.gravity, model->opt.gravity));
  for (int side = 0; side < 2; ++side) {
    const WorldWheel& wheel = robot.world_wheels[side];
    mjtNum& drive = force[side];
    mjtNum& slide = force[2 + side];
    if (wheel.law.force_range) {
      // The motor's force within its range pushes within the range times the reach / r, whose
      // ends swap where the reach is negative.
      double axle = reach(wheel);
      double one = axle * (*wheel.law.force_range)[0] / wheel.radius;
      double other = axle * (*wheel.law.force_range)[1] / wheel.radius;
      drive = std::clamp(drive, std::min(one, other), std::max(one, other));
    }
    double grip = wheel.friction * share * gravity;
    double total = std::sqrt(drive * drive + slide * slide);
    if (total > grip) {
      drive *= grip / total;
      slide *= grip / total;
    }
  }
  // f as generalised forces: J' f.
  for (int dof = 0; dof < 3; ++dof) {
    mjtNum generalised = 0;
    for (int row = 0; row < planar_rows; ++row)
      generalised += state.jacobian[row][dof] * force[row];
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
