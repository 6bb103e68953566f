// A sensor that gives one reading, sampled at the period its controller enables it with: the
// distance, light and touch sensors. Between samples it reads what it read last; disabled (period
// 0, or never enabled) it gives no reading at all. Noise, when the binding asks for it, is added
// to each sample before it is rounded to a whole reading within 0..65535.

#ifndef ARENA_WORLD_DEVICES_PERIODIC_SENSOR_H
#define ARENA_WORLD_DEVICES_PERIODIC_SENSOR_H

#include "call_arguments.h"
#include "device.h"
#include "response_table.h"
#include "sensor_noise.h"

namespace arena::world {

// When a sensor enabled at a period of ms takes its samples: at its robot's first control step
// after the enable, then at the first control step at least one period after the last sample.
class SamplingPeriod {
 public:
  // From an enable call: the period is its second argument, in ms; 0 or less disables.
  void enable(const link::Call& call, const DeviceContext& context) {
    int ms = static_cast<int>(integer_argument(call, 1));
    period_ = ms > 0 ? context.steps_for(ms) : 0;
    last_sample_ = -1;
  }

  bool enabled() const { return period_ > 0; }

  // True when a sample is due now; the sample counts as taken.
  bool take_sample(const DeviceContext& context) {
    if (last_sample_ >= 0 && context.physics_step - last_sample_ < period_) return false;
    last_sample_ = context.physics_step;
    return true;
  }

 private:
  std::int64_t period_ = 0;        // physics steps between samples; 0 while not enabled
  std::int64_t last_sample_ = -1;  // physics step of the last sample; -1 before the first
};

class PeriodicSensor : public Device {
 public:
  // enable: the operation that enables this kind (distance_sensor_enable, ...).
  PeriodicSensor(std::string name, link::Operation enable, SensorNoise noise = {})
      : Device(std::move(name)), enable_(enable), noise_(std::move(noise)) {}

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == enable_) sampling_.enable(call, context);
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    if (!sampling_.enabled()) return;
    if (sampling_.take_sample(context))
      reading_ = ResponseTable::to_reading(noise_.add(read(context)));
    state.serve(name(), link::Served::reading, reading_);
  }

 protected:
  // The reading at this moment, before it is rounded; called once per sample, so a sensor may keep
  // what it measured (a distance sensor's ray).
  virtual double read(const DeviceContext& context) = 0;
  bool sampling() const { return sampling_.enabled(); }

 private:
  link::Operation enable_;
  SamplingPeriod sampling_;
  SensorNoise noise_;
  std::uint16_t reading_ = 0;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_PERIODIC_SENSOR_H
