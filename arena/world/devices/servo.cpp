// Servo: a hinge or slide joint of the robot, driven by a MuJoCo <position> actuator the way a
// servo motor's own controller drives it. servo_set_position gives a target, held within the
// servo's range; the actuator's setpoint (its control) moves towards the target at no more than
// max_velocity, updated every physics step; the actuator pushes with no more than max_force (its
// force range is set to +-max_force at load). The setpoint starts where the joint starts, so a
// servo holds its initial pose until it is told otherwise.
//
// servo_get_position reads the joint's measured position (radians, or metres for a slide),
// sampled at the period servo_enable_position set. A supervisor that sets the servo's node puts
// the joint at a position; the servo then holds it there (setpoint and target both move to it).
//
// Binding: actuator (a <position> actuator on a hinge or slide joint of the robot's body,
// required); max_force (N m or N, not negative; default: the actuator's own force range when it
// is limited, else default_max_force); max_velocity (rad/s or m/s, not negative; default
// default_max_velocity); min, max (narrow the joint's range; default the joint's range, which is
// unbounded for a joint that is not limited); noise (the standard deviation of Gaussian noise on
// each sample of the position, in radians or metres; default 0).

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/text/shortest_decimal.h"
#include "periodic_sensor.h"

namespace arena::world {
namespace {

constexpr double default_max_force = 10;     // N m (hinge) or N (slide)
constexpr double default_max_velocity = 10;  // rad/s (hinge) or m/s (slide)

struct ServoBinding {
  int actuator = -1;
  int joint = -1;
  double low = -std::numeric_limits<double>::infinity();  // the servo's range
  double high = std::numeric_limits<double>::infinity();
  double max_velocity = default_max_velocity;
  double max_force = -1;  // -1: keep the actuator's own force range
};

class Servo : public Device {
 public:
  Servo(std::string name, ServoBinding binding, SensorNoise noise)
      : Device(std::move(name)), binding_(binding), noise_(std::move(noise)) {}

  void prepare(mjModel* model) const override {
    if (binding_.max_force < 0) return;
    model->actuator_forcelimited[binding_.actuator] = 1;
    model->actuator_forcerange[2 * binding_.actuator] = -binding_.max_force;
    model->actuator_forcerange[2 * binding_.actuator + 1] = binding_.max_force;
  }

  void start(const DeviceContext& context) override {
    const mjModel* model = context.model;
    double start = context.data->qpos[model->jnt_qposadr[binding_.joint]];
    setpoint_ = target_ = std::clamp(start, binding_.low, binding_.high);
    measured_ = static_cast<float>(start);
  }

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == link::Operation::servo_enable_position) sampling_.enable(call, context);
    if (call.operation != link::Operation::servo_set_position) return;
    float target = real_argument(call, 1);
    if (!std::isfinite(target)) {
      context.notice("servo '" + name() + "': a target that is not a finite number is ignored");
      return;
    }
    target_ = std::clamp(static_cast<double>(target), binding_.low, binding_.high);
  }

  // The setpoint moves towards the target by at most max_velocity x the physics time step.
  void actuate(const DeviceContext& context) override {
    double reach = binding_.max_velocity * context.model->opt.timestep;
    setpoint_ += std::clamp(target_ - setpoint_, -reach, reach);
    if (setpoint_ != control_) {
      control_ = setpoint_;
      context.set_control(binding_.actuator, control_);
    }
  }

  void joint_set(int joint, double position) override {
    if (joint != binding_.joint) return;
    setpoint_ = target_ = std::clamp(position, binding_.low, binding_.high);
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    measured_ = static_cast<float>(context.data->qpos[context.model->jnt_qposadr[binding_.joint]]);
    if (!sampling_.enabled()) return;
    if (sampling_.take_sample(context)) sample_ = static_cast<float>(noise_.add(measured_));
    state.serve(name(), link::Served::position, sample_);
  }

  // The position measured at this control step, as the controller reads it when it samples now.
  void record(nlohmann::ordered_json& line) const override {
    line["servos"][name()] = text::shortest_decimal(measured_);
  }

 private:
  ServoBinding binding_;
  SensorNoise noise_;
  SamplingPeriod sampling_;
  double target_ = 0;
  double setpoint_ = 0;
  double control_ = std::numeric_limits<double>::quiet_NaN();  // last control set: none yet
  float measured_ = 0;
  float sample_ = 0;
};

// MuJoCo clamps a limited actuator's control to its ctrlrange, which a <default> may give every
// actuator of a class: a servo whose range reaches beyond it stops short of its targets without a
// word. Said once at load, with what to change.
void note_a_narrower_control_range(BindingKeys& keys, const mjModel* model,
                                   const std::string& servo, const ServoBinding& binding) {
  if (!model->actuator_ctrllimited[binding.actuator]) return;
  double control_low = model->actuator_ctrlrange[2 * binding.actuator];
  double control_high = model->actuator_ctrlrange[2 * binding.actuator + 1];
  if (binding.low >= control_low && binding.high <= control_high) return;
  std::string joint_range = model->jnt_limited[binding.joint]
                                ? fmt::format("[{:g}, {:g}]", model->jnt_range[2 * binding.joint],
                                              model->jnt_range[2 * binding.joint + 1])
                                : std::string("no limits");
  std::string wider_range =
      std::isfinite(binding.low) && std::isfinite(binding.high)
          ? fmt::format("ctrlrange=\"{:g} {:g}\" or ", binding.low, binding.high)
          : std::string();
  keys.note(fmt::format(
      "servo '{}': actuator '{}' has ctrlrange [{:g}, {:g}] (perhaps from a <default>), narrower "
      "than the servo's range [{:g}, {:g}] (joint '{}' has {}): the servo stops short of targets "
      "beyond [{:g}, {:g}]; give the actuator {}ctrllimited=\"false\" (the servo keeps its "
      "targets within its range itself), or narrow the servo with min and max",
      servo, mj_id2name(model, mjOBJ_ACTUATOR, binding.actuator), control_low, control_high,
      binding.low, binding.high, mj_id2name(model, mjOBJ_JOINT, binding.joint), joint_range,
      control_low, control_high, wider_range));
}

}  // namespace

std::unique_ptr<Device> make_servo(DeviceBindingReader& reader) {
  reader.require_body();
  const mjModel* model = reader.model();
  BindingKeys& keys = reader.keys();
  ServoBinding binding;
  std::string actuator = keys.text("actuator");
  binding.actuator = reader.element(mjOBJ_ACTUATOR, "actuator", actuator);
  if (model->actuator_trntype[binding.actuator] != mjTRN_JOINT)
    keys.fail("actuator '" + actuator + "' does not drive a joint");
  binding.joint = model->actuator_trnid[2 * binding.actuator];
  int type = model->jnt_type[binding.joint];
  if (type != mjJNT_HINGE && type != mjJNT_SLIDE)
    keys.fail("actuator '" + actuator + "' drives neither a hinge nor a slide joint");
  if (!is_position_actuator(model, binding.actuator))
    keys.fail("actuator '" + actuator + "' is not a position actuator");
  if (model->body_rootid[model->jnt_bodyid[binding.joint]] != reader.robot_body())
    keys.fail("actuator '" + actuator + "' drives a joint outside the robot's body");

  if (model->jnt_limited[binding.joint]) {
    binding.low = model->jnt_range[2 * binding.joint];
    binding.high = model->jnt_range[2 * binding.joint + 1];
  }
  double low = keys.number("min", binding.low), high = keys.number("max", binding.high);
  if (keys.has("min") && keys.has("max") && low > high)
    keys.fail("min " + keys.text("min") + " is greater than max " + keys.text("max"));
  binding.low = std::max(binding.low, low);
  binding.high = std::min(binding.high, high);
  if (binding.low > binding.high)
    keys.fail(fmt::format("min and max leave nothing of the joint's range [{}, {}]",
                          model->jnt_range[2 * binding.joint],
                          model->jnt_range[2 * binding.joint + 1]));

  binding.max_velocity = keys.non_negative("max_velocity", default_max_velocity);
  if (keys.has("max_force") || !model->actuator_forcelimited[binding.actuator])
    binding.max_force = keys.non_negative("max_force", default_max_force);
  SensorNoise noise = reader.noise();
  keys.check_all_used("kind, actuator, max_force, max_velocity, min, max, noise");
  note_a_narrower_control_range(keys, model, reader.name(), binding);
  return std::make_unique<Servo>(reader.name(), binding, std::move(noise));
}

}  // namespace arena::world
