// Position sensor (a wheel's or servo's encoder): the position of a hinge or slide joint of the
// robot, radians (metres for a slide), as MuJoCo measures it from the model's reference pose, so
// a wheel's angle accumulates over its turns (two turns forward read 4 pi). Sampled at the period
// its controller enables it with; between samples it reads what it read last. A sample is
//
//   reading = resolution x round((position + noise) / resolution)   (resolution > 0)
//           = position + noise                                        (resolution 0)
//
// as an encoder of 2 pi / resolution ticks a turn counts them.
//
// On a planar robot (drives.h) a wheel's joint is gone from the model; its encoder reads the angle
// the wheel would have turned rolling without slip from its joint's start as the chassis moved
// (the world keeps it), with the same period, noise and resolution.
//
// The recording shows the joint's position rounded to the resolution (without noise) at each
// control step of its robot, whether or not the controller enabled the sensor.
//
// Binding: joint (a hinge or slide joint of the robot's body, required), resolution (radians or
// metres: 0, the default, for none, or from the smallest to the largest normal 32-bit float),
// noise (the standard deviation of Gaussian noise on each
// sample, in radians or metres; default 0).

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "arena/text/shortest_decimal.h"
#include "arena/world/world.h"
#include "periodic_sensor.h"

namespace arena::world {
namespace {

class PositionSensor : public Device {
 public:
  // joint: the model's; or -1, and planar_side the planar wheel (0 left, 1 right) it was.
  PositionSensor(std::string name, int joint, int planar_side, double resolution, SensorNoise noise)
      : Device(std::move(name)),
        joint_(joint),
        planar_side_(planar_side),
        resolution_(resolution),
        noise_(std::move(noise)) {}

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == link::Operation::position_sensor_enable) sampling_.enable(call, context);
  }

  bool reads_wheel_turns() const override { return joint_ < 0; }

  void serve(const DeviceContext& context, link::StepState& state) override {
    double position = joint_ >= 0 ? context.data->qpos[context.model->jnt_qposadr[joint_]]
                                  : context.world.runtime(context.robot).wheel_angles[planar_side_];
    now_ = static_cast<float>(in_steps(position));
    if (!sampling_.enabled()) return;
    if (sampling_.take_sample(context))
      sample_ = static_cast<float>(in_steps(noise_.add(position)));
    state.serve(name(), link::Served::position, sample_);
  }

  void record(nlohmann::ordered_json& line) const override {
    line["position_sensors"][name()] = text::shortest_decimal(now_);
  }

 private:
  double in_steps(double position) const {
    return resolution_ > 0 ? resolution_ * std::round(position / resolution_) : position;
  }

  int joint_;
  int planar_side_;
  double resolution_;
  SensorNoise noise_;
  SamplingPeriod sampling_;
  float now_ = 0;
  float sample_ = 0;
};

}  // namespace

std::unique_ptr<Device> make_position_sensor(DeviceBindingReader& reader) {
  reader.require_body();
  const mjModel* model = reader.model();
  std::string name = reader.keys().text("joint");
  // A planar robot's wheel joint is gone from the model; its encoder reads the rolling wheel.
  int planar_side =
      mj_name2id(model, mjOBJ_JOINT, name.c_str()) < 0 ? reader.planar_wheel(name) : -1;
  int joint = -1;
  if (planar_side < 0) {
    joint = reader.element(mjOBJ_JOINT, "joint", name);
    if (model->jnt_type[joint] != mjJNT_HINGE && model->jnt_type[joint] != mjJNT_SLIDE)
      reader.keys().fail("joint '" + name + "' is neither a hinge nor a slide");
    if (model->body_rootid[model->jnt_bodyid[joint]] != reader.robot_body())
      reader.keys().fail("joint '" + name + "' is not on the robot's body");
  }
  double resolution = reader.non_negative_float("resolution", 0);
  // A position is divided by the resolution: one finer than the smallest normal 32-bit float
  // (denormal, or less) would make an ordinary angle an infinity of steps.
  constexpr float finest = std::numeric_limits<float>::min();
  if (resolution > 0 && resolution < finest)
    reader.keys().fail(
        fmt::format("key 'resolution': '{}' is finer than {}, the smallest normal "
                    "32-bit float; 0 gives none",
                    reader.keys().text("resolution"), finest));
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, joint, resolution, noise");
  return std::make_unique<PositionSensor>(reader.name(), joint, planar_side, resolution,
                                          std::move(noise));
}

}  // namespace arena::world
