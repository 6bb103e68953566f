// A sensor that gives one reading, sampled at the period its controller enables it with: the
// distance, light and touch sensors. Between samples it reads what it read last; disabled (period
// 0, or never enabled) it gives no reading at all.

#ifndef ARENA_WORLD_PERIODIC_SENSOR_H
#define ARENA_WORLD_PERIODIC_SENSOR_H

#include "call_arguments.h"
#include "device.h"

namespace arena::world {

class PeriodicSensor : public Device {
 public:
  // enable: the operation that enables this kind (distance_sensor_enable, ...).
  PeriodicSensor(std::string name, link::Operation enable)
      : Device(std::move(name)), enable_(enable) {}

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation != enable_) return;
    int ms = static_cast<int>(integer_argument(call, 1));
    period_ = ms > 0 ? context.steps_for(ms) : 0;
    last_sample_ = -1;
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    if (period_ == 0) return;
    if (last_sample_ < 0 || context.physics_step - last_sample_ >= period_) {
      reading_ = read(context);
      last_sample_ = context.physics_step;
    }
    state.readings.emplace_back(name(), reading_);
  }

 protected:
  // The reading at this moment.
  virtual std::uint16_t read(const DeviceContext& context) const = 0;

 private:
  link::Operation enable_;
  std::int64_t period_ = 0;        // physics steps between samples; 0 while not enabled
  std::int64_t last_sample_ = -1;  // physics step of the last sample; -1 before the first
  std::uint16_t reading_ = 0;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PERIODIC_SENSOR_H
