// A wheel motor whose law the world applies itself, in place of MuJoCo's actuator: large worlds
// take their wheels' actuators out of the model (MuJoCo 2.2 keeps actuator moments as a dense
// actuators x degrees-of-freedom matrix, filled and multiplied every step, so its cost grows with
// the square of the robot count), and planar robots have no wheel joints for them to drive.
//
// The law is MuJoCo's own for an actuator of fixed gain and affine bias on a joint, read from the
// compiled actuator (so classes and defaults are resolved) and kept in a custom text
//
//   <text name="wheel_motor:ROBOT:left" data="joint=J gain=G bias=B0,B1,B2 gear=N
//                                             ctrlrange=LO,HI forcerange=LO,HI"/>
//
// (a range only where the actuator was limited; a planar robot's wheels add position=X,Y, the
// wheel's contact point in the chassis' frame, radius=R and friction=MU). With the joint's
// position q and velocity qdot at the start of the physics step:
//
//   control  = clamp(ctrl, ctrlrange)
//   force    = G control + B0 + B1 (N q) + B2 (N qdot)      (a velocity motor: G = kv, B2 = -kv)
//   force    = clamp(force, forcerange)
//   torque   = N force                                      on the joint's degree of freedom
//
// MuJoCo 2.2 computes actuator forces from the velocities at the start of the step and its Euler
// integrator treats them explicitly, as it does every applied force, so the law added to the
// step's generalised forces before mj_step2 gives the same motion up to rounding.

#ifndef ARENA_WORLD_LOADING_MOTOR_LAW_H
#define ARENA_WORLD_LOADING_MOTOR_LAW_H

#include <mujoco/mujoco.h>

#include <array>
#include <optional>
#include <string>

#include "arena/world/loading/binding_keys.h"

namespace arena::world {

struct MotorLaw {
  double gain = 0;
  std::array<double, 3> bias{0, 0, 0};
  double gear = 1;
  std::optional<std::array<double, 2>> control_range;
  std::optional<std::array<double, 2>> force_range;

  // The torque on the joint for this control at joint position q and velocity qdot.
  double torque(double control, double position, double velocity) const;
};

// The law of the model's actuator, or the reason why it has none that the world can apply (a
// transmission other than a joint's, dynamics, a gain or bias of another kind, a control limited
// but not clamped).
std::optional<MotorLaw> actuator_law(const mjModel* model, int actuator, std::string& why_not);

// The data of a wheel_motor text for the law (without the joint and the planar keys).
std::string motor_law_keys(const MotorLaw& law);
// The law from a wheel_motor text's keys (gain, bias, gear, ctrlrange, forcerange).
MotorLaw read_motor_law(BindingKeys& keys);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_MOTOR_LAW_H
