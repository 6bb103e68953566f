// A sensor of three numbers (an inertial unit's angles, an accelerometer's x, y and z, and the
// like: link::Served::vector), sampled at the period its controller enables it with, as the
// periodic sensors are (periodic_sensor.h): between samples it gives what it sampled last;
// disabled (period 0, or never enabled) it gives nothing, and the program reads 0, 0, 0. Noise,
// when the binding asks for it, is added to each of the three numbers of a sample, in order.
//
// The recording shows the three numbers at each control step of its robot, as the sensor would
// read them if it sampled then (without noise), whether or not the controller enabled it.

#ifndef ARENA_WORLD_DEVICES_VECTOR_SENSOR_H
#define ARENA_WORLD_DEVICES_VECTOR_SENSOR_H

#include "arena/text/shortest_decimal.h"
#include "periodic_sensor.h"

namespace arena::world {

class VectorSensor : public Device {
 public:
  // enable: the operation that enables this kind; recorded_as: the recording's field of the kind.
  VectorSensor(std::string name, link::Operation enable, const char* recorded_as, SensorNoise noise)
      : Device(std::move(name)),
        enable_(enable),
        recorded_as_(recorded_as),
        noise_(std::move(noise)) {}

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == enable_) sampling_.enable(call, context);
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    now_ = read(context);
    if (!sampling_.enabled()) return;
    if (sampling_.take_sample(context))
      for (int i = 0; i < 3; ++i) sample_[i] = noise_.add(now_[i]);
    state.serve(name(), link::Served::vector, sample_);
  }

  void record(nlohmann::ordered_json& line) const override {
    nlohmann::ordered_json& values = line[recorded_as_][name()] = nlohmann::ordered_json::array();
    for (double value : now_) values.push_back(text::shortest_decimal(static_cast<float>(value)));
  }

 protected:
  // The three numbers at this moment, before noise.
  virtual std::array<double, 3> read(const DeviceContext& context) const = 0;

 private:
  link::Operation enable_;
  const char* recorded_as_;
  SensorNoise noise_;
  SamplingPeriod sampling_;
  std::array<double, 3> now_{};
  std::array<double, 3> sample_{};
};

// A sensor whose three numbers MuJoCo's own sensor of the model computes (an accelerometer, a
// gyro): it reads them as they stand in mjData.
class ModelVectorSensor : public VectorSensor {
 public:
  ModelVectorSensor(std::string name, link::Operation enable, const char* recorded_as, int sensor,
                    SensorNoise noise)
      : VectorSensor(std::move(name), enable, recorded_as, std::move(noise)), sensor_(sensor) {}

 protected:
  std::array<double, 3> read(const DeviceContext& context) const override {
    const mjtNum* values = context.data->sensordata + context.model->sensor_adr[sensor_];
    return {values[0], values[1], values[2]};
  }

 private:
  int sensor_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_VECTOR_SENSOR_H
