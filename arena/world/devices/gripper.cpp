// Gripper: two fingers, each on a slide joint of the robot driven by a MuJoCo <position> actuator.
// A finger's joint measures how far the finger stands from the closed position (0: its inner face
// on the gripper's middle line), positive outwards; the gripper's opening is the sum of the two,
// metres between the fingers' inner faces (0.058 fully open for the fingers of the shipped world).
//
// gripper_set_position(opening) sends each finger to half the opening, held within its joint's
// range; an opening that is not a finite number is ignored (said once). Each actuator pushes with
// its own gain and no more than max_force (its force range is set to +-max_force at load), so a
// finger that closes on a body stops on it and squeezes it with at most max_force: friction at the
// two finger contacts is what holds the body, nothing else.
//
// gripper_get_position reads the measured opening, sampled at the period gripper_enable_position
// set. gripper_get_resistivity reads, sampled at the period gripper_enable_resistivity set:
//
//   resistivity = R   while both fingers touch one body that declares R (ohm metres) with a
//                     custom <numeric name="resistivity:BODY" data="R"/>, R > 0 and within a
//                     32-bit float (up to 3.4e38)
//               = 0   otherwise: nothing held, or a held body that declares no resistivity
//
// Binding: left, right (the fingers' <position> actuators, each on a slide joint of the robot's
// body, required, not the same); max_force (N per finger, not negative; default: each actuator's
// own force range when it is limited, else default_max_force); noise (the standard deviation of
// Gaussian noise on each sample of the opening, in metres; default 0).

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "arena/text/shortest_decimal.h"
#include "periodic_sensor.h"

namespace arena::world {
namespace {

constexpr double default_max_force = 5;  // N per finger
constexpr const char* resistivity_prefix = "resistivity:";
constexpr float nothing_held = 0;

struct Finger {
  int actuator = -1;
  int joint = -1;
  int body = -1;  // the body the joint moves: the finger's geoms are its
  double low = 0, high = 0;
};

struct GripperBinding {
  Finger fingers[2];
  double max_force = -1;                // -1: keep the actuators' own force ranges
  std::map<int, float> resistivity_of;  // body -> its declared resistivity
};

class Gripper : public Device {
 public:
  Gripper(std::string name, GripperBinding binding, SensorNoise noise)
      : Device(std::move(name)), binding_(binding), noise_(std::move(noise)) {}

  void prepare(mjModel* model) const override {
    if (binding_.max_force < 0) return;
    for (const Finger& finger : binding_.fingers) {
      model->actuator_forcelimited[finger.actuator] = 1;
      model->actuator_forcerange[2 * finger.actuator] = -binding_.max_force;
      model->actuator_forcerange[2 * finger.actuator + 1] = binding_.max_force;
    }
  }

  // The fingers hold where they start until they are told otherwise.
  void start(const DeviceContext& context) override {
    for (int i = 0; i < 2; ++i) {
      const Finger& finger = binding_.fingers[i];
      target_[i] = std::clamp(joint_position(context, finger), finger.low, finger.high);
    }
    measure(context);
  }

  // A new target reaches the actuators as the physics step's controls are set, the way every
  // control does (so that whoever watches the controls sees it).
  void actuate(const DeviceContext& context) override {
    for (int i = 0; i < 2; ++i) {
      if (target_[i] == control_[i]) continue;
      control_[i] = target_[i];
      context.set_control(binding_.fingers[i].actuator, control_[i]);
    }
  }

  void apply(const link::Call& call, const DeviceContext& context) override {
    switch (call.operation) {
      case link::Operation::gripper_enable_position:
        position_sampling_.enable(call, context);
        break;
      case link::Operation::gripper_enable_resistivity:
        resistivity_sampling_.enable(call, context);
        break;
      case link::Operation::gripper_set_position:
        set_opening(real_argument(call, 1), context);
        break;
      default:
        break;
    }
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    measure(context);
    if (position_sampling_.enabled()) {
      if (position_sampling_.take_sample(context))
        opening_sample_ = static_cast<float>(noise_.add(opening_));
      state.serve(name(), link::Served::position, opening_sample_);
    }
    if (resistivity_sampling_.enabled()) {
      if (resistivity_sampling_.take_sample(context)) resistivity_sample_ = resistivity_;
      state.serve(name(), link::Served::resistivity, resistivity_sample_);
    }
  }

  // The opening and resistivity measured at this control step.
  void record(nlohmann::ordered_json& line) const override {
    line["grippers"][name()] = {{"opening", text::shortest_decimal(opening_)},
                                {"resistivity", text::shortest_decimal(resistivity_)}};
  }

 private:
  static double joint_position(const DeviceContext& context, const Finger& finger) {
    return context.data->qpos[context.model->jnt_qposadr[finger.joint]];
  }

  void set_opening(float opening, const DeviceContext& context) {
    if (!std::isfinite(opening)) {
      context.notice("gripper '" + name() + "': an opening that is not a finite number is ignored");
      return;
    }
    for (int i = 0; i < 2; ++i) {
      const Finger& finger = binding_.fingers[i];
      target_[i] = std::clamp(opening / 2.0, finger.low, finger.high);
    }
  }

  void measure(const DeviceContext& context) {
    opening_ = static_cast<float>(joint_position(context, binding_.fingers[0]) +
                                  joint_position(context, binding_.fingers[1]));
    resistivity_ = held_resistivity(context);
  }

  // What the fingers hold now: of the bodies that both fingers touch, the first in the model that
  // declares a resistivity.
  float held_resistivity(const DeviceContext& context) const {
    const mjModel* model = context.model;
    const mjData* data = context.data;
    std::map<int, int> touched;  // body -> bit per finger that touches it
    for (int i = 0; i < data->ncon; ++i) {
      const mjContact& contact = data->contact[i];
      int bodies[2] = {model->geom_bodyid[contact.geom1], model->geom_bodyid[contact.geom2]};
      for (int finger = 0; finger < 2; ++finger)
        for (int side = 0; side < 2; ++side)
          if (bodies[side] == binding_.fingers[finger].body)
            touched[bodies[1 - side]] |= 1 << finger;
    }
    for (const auto& [body, fingers] : touched) {
      if (fingers != 3) continue;
      auto declared = binding_.resistivity_of.find(body);
      if (declared != binding_.resistivity_of.end()) return declared->second;
    }
    return nothing_held;
  }

  GripperBinding binding_;
  SamplingPeriod position_sampling_;
  SamplingPeriod resistivity_sampling_;
  double target_[2] = {0, 0};  // each finger's setpoint
  double control_[2] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::quiet_NaN()};  // last controls set: none yet
  float opening_ = 0;
  float resistivity_ = nothing_held;
  float opening_sample_ = 0;
  float resistivity_sample_ = nothing_held;
  SensorNoise noise_;
};

Finger read_finger(DeviceBindingReader& reader, const char* key) {
  const mjModel* model = reader.model();
  BindingKeys& keys = reader.keys();
  Finger finger;
  std::string actuator = keys.text(key);
  finger.actuator = reader.element(mjOBJ_ACTUATOR, "actuator", actuator);
  std::string where = std::string(key) + " finger's actuator '" + actuator + "'";
  if (model->actuator_trntype[finger.actuator] != mjTRN_JOINT)
    keys.fail(where + " does not drive a joint");
  finger.joint = model->actuator_trnid[2 * finger.actuator];
  if (model->jnt_type[finger.joint] != mjJNT_SLIDE) keys.fail(where + " drives no slide joint");
  if (!is_position_actuator(model, finger.actuator))
    keys.fail(where + " is not a position actuator");
  finger.body = model->jnt_bodyid[finger.joint];
  if (model->body_rootid[finger.body] != reader.robot_body())
    keys.fail(where + " drives a joint outside the robot's body");
  if (!model->jnt_limited[finger.joint])
    keys.fail(where + " drives a joint without a range: a finger needs its travel");
  finger.low = model->jnt_range[2 * finger.joint];
  finger.high = model->jnt_range[2 * finger.joint + 1];
  return finger;
}

// Every custom numeric 'resistivity:BODY' of the world: one positive number for a body that exists.
std::map<int, float> declared_resistivities(DeviceBindingReader& reader) {
  const mjModel* model = reader.model();
  std::map<int, float> resistivity_of;
  const std::string prefix = resistivity_prefix;
  for (int i = 0; i < model->nnumeric; ++i) {
    std::string name = model->names + model->name_numericadr[i];
    if (name.rfind(prefix, 0) != 0) continue;
    std::string body_name = name.substr(prefix.size());
    int body = mj_name2id(model, mjOBJ_BODY, body_name.c_str());
    std::string where = "custom numeric '" + name + "'";
    if (body < 0) reader.keys().fail(where + ": the world has no body named '" + body_name + "'");
    const double* values = model->numeric_data + model->numeric_adr[i];
    // The program is given it as a 32-bit float.
    if (model->numeric_size[i] != 1 || !(values[0] > 0) ||
        !(values[0] <= std::numeric_limits<float>::max()))
      reader.keys().fail(where + ": expected one positive number (ohm metres) up to " +
                         fmt::format("{}", std::numeric_limits<float>::max()) +
                         ", the largest 32-bit float");
    resistivity_of[body] = static_cast<float>(values[0]);
  }
  return resistivity_of;
}

}  // namespace

std::unique_ptr<Device> make_gripper(DeviceBindingReader& reader) {
  reader.require_body();
  BindingKeys& keys = reader.keys();
  GripperBinding binding;
  binding.fingers[0] = read_finger(reader, "left");
  binding.fingers[1] = read_finger(reader, "right");
  if (binding.fingers[0].joint == binding.fingers[1].joint)
    keys.fail("left and right drive the same joint: a gripper has two fingers");
  const mjModel* model = reader.model();
  bool limited = model->actuator_forcelimited[binding.fingers[0].actuator] &&
                 model->actuator_forcelimited[binding.fingers[1].actuator];
  if (keys.has("max_force") || !limited)
    binding.max_force = keys.non_negative("max_force", default_max_force);
  binding.resistivity_of = declared_resistivities(reader);
  SensorNoise noise = reader.noise();
  keys.check_all_used("kind, left, right, max_force, noise");
  return std::make_unique<Gripper>(reader.name(), binding, std::move(noise));
}

}  // namespace arena::world
