// A sensor that gives one reading, sampled at the period its controller enables it with: the
// distance, light and touch sensors. Between samples it reads what it read last; disabled (period
// 0, or never enabled) it gives no reading at all. Noise, when the binding asks for it, is added
// to each sample before it is rounded to a whole reading within 0..65535.
//
// A kind that names a recording field (recorded_as) is recorded, while the run records its sensors'
// readings, at each control step of its robot as the sensor would read if it sampled then (without
// noise), whether or not the controller enabled it; a sample and that reading share one look.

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
  // enable: the operation that enables this kind (distance_sensor_enable, ...); recorded_as: the
  // recording's field of the kind, nullptr when the kind records itself.
  PeriodicSensor(std::string name, link::Operation enable, SensorNoise noise = {},
                 const char* recorded_as = nullptr)
      : Device(std::move(name)),
        enable_(enable),
        noise_(std::move(noise)),
        recorded_as_(recorded_as) {}

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == enable_) sampling_.enable(call, context);
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    bool sample = sampling_.enabled() && sampling_.take_sample(context);
    recorded_now_ = recorded_as_ && context.recording.sensor_readings;
    if (sample || recorded_now_) {
      double value = read(context);
      now_ = ResponseTable::to_reading(value);
      if (sample) {
        reading_ = ResponseTable::to_reading(noise_.add(value));
        sampled(context, value);
      }
    }
    if (sampling_.enabled()) state.serve(name(), link::Served::reading, reading_);
  }

  void record(nlohmann::ordered_json& line) const override {
    if (recorded_now_) line[recorded_as_][name()] = now_;
  }

 protected:
  // The reading at this moment, before it is rounded. It is called at each sample, and at each
  // control step while the run records the kind's readings, so a sensor that keeps what it
  // measured (a distance sensor's ray) keeps it as its sample's only in sampled.
  virtual double read(const DeviceContext& context) = 0;
  // A sample was taken now, of value (read's, before noise), read just before.
  virtual void sampled(const DeviceContext&, double /*value*/) {}
  bool sampling() const { return sampling_.enabled(); }

 private:
  link::Operation enable_;
  SamplingPeriod sampling_;
  SensorNoise noise_;
  const char* recorded_as_;
  std::uint16_t reading_ = 0;
  std::uint16_t now_ = 0;      // the reading without noise at the latest control step
  bool recorded_now_ = false;  // now_ was read for the recording at the latest control step
};

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_PERIODIC_SENSOR_H
