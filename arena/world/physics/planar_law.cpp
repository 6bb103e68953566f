#include "planar_law.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace arena::world {
namespace {

inline double dot3(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Solves matrix x = right (planar_rows square, row-major) by elimination with partial pivoting;
// the matrix is I + (positive diagonal) (positive semi-definite), never singular.
void solve(double matrix[planar_rows][planar_rows], double right[planar_rows]) {
  for (int column = 0; column < planar_rows; ++column) {
    int pivot = column;
    for (int row = column + 1; row < planar_rows; ++row)
      if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column])) pivot = row;
    std::swap(matrix[column], matrix[pivot]);
    std::swap(right[column], right[pivot]);
    for (int row = column + 1; row < planar_rows; ++row) {
      double factor = matrix[row][column] / matrix[column][column];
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

}  // namespace

std::array<double, planar_rows> planar_wheel_forces(const RobotBinding& robot,
                                                    const PlanarRows& rows, const PlanarBody& body,
                                                    const std::array<double, 2>& controls) {
  double dt = body.timestep;
  double share = body.mass / 2;
  // The law's force at zero velocity and its slope, per row.
  double still[planar_rows] = {0, 0, 0, 0}, slope[planar_rows];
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
  double moved[planar_rows][3];  // M^-1 J'
  for (int row = 0; row < planar_rows; ++row)
    for (int i = 0; i < 3; ++i) moved[row][i] = dot3(body.mobility + 3 * i, rows.jacobian[row]);
  double matrix[planar_rows][planar_rows];
  std::array<double, planar_rows> force;
  for (int row = 0; row < planar_rows; ++row) {
    for (int column = 0; column < planar_rows; ++column)
      matrix[row][column] = (row == column) + dt * std::max(slope[row], 0.0) *
                                                  dot3(rows.jacobian[row], moved[column]);
    force[row] = still[row] - std::max(slope[row], 0.0) * rows.velocity[row];
  }
  solve(matrix, force.data());

  for (int side = 0; side < 2; ++side) {
    const WorldWheel& wheel = robot.world_wheels[side];
    double& drive = force[side];
    double& slide = force[2 + side];
    if (wheel.law.force_range) {
      // The motor's force within its range pushes within the range times the reach / r, whose
      // ends swap where the reach is negative.
      double axle = reach(wheel);
      double one = axle * (*wheel.law.force_range)[0] / wheel.radius;
      double other = axle * (*wheel.law.force_range)[1] / wheel.radius;
      drive = std::clamp(drive, std::min(one, other), std::max(one, other));
    }
    double grip = wheel.friction * share * body.gravity;
    double total = std::sqrt(drive * drive + slide * slide);
    if (total > grip) {
      drive *= grip / total;
      slide *= grip / total;
    }
  }
  return force;
}

}  // namespace arena::world
