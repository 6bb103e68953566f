/*
 * Takes a joint motor's force law out of a compiled MuJoCo actuator, writes it as key=value text,
 * reads it back and evaluates it. actuator_law turns away actuators whose kind torque's formula
 * does not cover. motor_law_keys and read_motor_law must agree on the key names, a missing range
 * key meaning no limit.
 */
#include "motor_law.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace arena::world {

// gear works twice: it turns the joint's position and velocity into the actuator's, and the force
// back into the joint's torque. With gain 3, bias 0,0,-3, gear 2, control 5 and velocity 1 the
// force is 15 - 6 = 9 and the torque 18; a forcerange of -4 to 4 would clamp the force first and
// give 8.
double MotorLaw::torque(double control, double position, double velocity) const {
  if (control_range) control = std::clamp(control, (*control_range)[0], (*control_range)[1]);
  double force = gain * control + bias[0] + bias[1] * gear * position + bias[2] * gear * velocity;
  if (force_range) force = std::clamp(force, (*force_range)[0], (*force_range)[1]);
  return gear * force;
}

std::optional<MotorLaw> actuator_law(const mjModel* model, int actuator, std::string& why_not) {
  if (model->actuator_trntype[actuator] != mjTRN_JOINT) {
    why_not = "it does not drive a joint";
    return std::nullopt;
  }
  // torque keeps nothing between calls, so an activation state could not be carried.
  if (model->actuator_dyntype[actuator] != mjDYN_NONE) {
    why_not = "it has activation dynamics";
    return std::nullopt;
  }
  if (model->actuator_gaintype[actuator] != mjGAIN_FIXED ||
      model->actuator_biastype[actuator] != mjBIAS_AFFINE) {
    why_not = "its gain is not fixed or its bias not affine";
    return std::nullopt;
  }
  // torque clamps whenever a range is present, so a limit that MuJoCo is told to ignore would make
  // the two differ.
  if (model->actuator_ctrllimited[actuator] && (model->opt.disableflags & mjDSBL_CLAMPCTRL)) {
    why_not = "its control is limited but the world does not clamp controls";
    return std::nullopt;
  }
  MotorLaw law;
  law.gain = model->actuator_gainprm[actuator * mjNGAIN];
  for (int i = 0; i < 3; ++i) law.bias[i] = model->actuator_biasprm[actuator * mjNBIAS + i];
  law.gear = model->actuator_gear[6 * actuator];
  if (model->actuator_ctrllimited[actuator])
    law.control_range = {model->actuator_ctrlrange[2 * actuator],
                         model->actuator_ctrlrange[2 * actuator + 1]};
  if (model->actuator_forcelimited[actuator])
    law.force_range = {model->actuator_forcerange[2 * actuator],
                       model->actuator_forcerange[2 * actuator + 1]};
  return law;
}

// Seventeen significant digits: the law read back is the compiled actuator's to the last bit.
std::string motor_law_keys(const MotorLaw& law) {
  std::string keys = fmt::format("gain={:.17g} bias={:.17g},{:.17g},{:.17g} gear={:.17g}", law.gain,
                                 law.bias[0], law.bias[1], law.bias[2], law.gear);
  if (law.control_range)
    keys +=
        fmt::format(" ctrlrange={:.17g},{:.17g}", (*law.control_range)[0], (*law.control_range)[1]);
  if (law.force_range)
    keys +=
        fmt::format(" forcerange={:.17g},{:.17g}", (*law.force_range)[0], (*law.force_range)[1]);
  return keys;
}

namespace {

std::array<double, 2> range(BindingKeys& keys, const char* key) {
  std::vector<double> values = keys.decimals(key, 2);
  // std::clamp is undefined when its low bound is above the high one; equal bounds are accepted.
  if (values[0] > values[1])
    keys.fail(fmt::format("{}: {} is above {}", key, values[0], values[1]));
  return {values[0], values[1]};
}

}  // namespace

MotorLaw read_motor_law(BindingKeys& keys) {
  MotorLaw law;
  law.gain = keys.number("gain", 0);
  std::vector<double> bias = keys.decimals("bias", 3);
  law.bias = {bias[0], bias[1], bias[2]};
  law.gear = keys.number("gear", 1);
  if (keys.has("ctrlrange")) law.control_range = range(keys, "ctrlrange");
  if (keys.has("forcerange")) law.force_range = range(keys, "forcerange");
  return law;
}

}  // namespace arena::world
