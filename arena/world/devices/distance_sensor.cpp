// Distance sensor: a MuJoCo rangefinder measures along its site's z axis to the first geom
// outside the robot's own body (-1 when the ray meets nothing); the response table turns metres
// into the reading,
//
//   reading = table(distance)      when the ray meets a geom
//           = table's far value    when it meets nothing
//
// so an infrared sensor can read near 1000 at contact and fall to 0 at its range, and a binary
// sensor read 1 up to a threshold and 0 beyond.
//
// Binding: sensor (a <rangefinder>, required), response (a table, required), noise (the standard
// deviation of Gaussian noise on the reading, in readings; default 0).

#include "periodic_sensor.h"

namespace arena::world {
namespace {

struct DistanceBinding {
  int sensor = -1;
  ResponseTable response;
};

class DistanceSensor : public PeriodicSensor {
 public:
  DistanceSensor(std::string name, DistanceBinding binding, SensorNoise noise)
      : PeriodicSensor(std::move(name), link::Operation::distance_sensor_enable, std::move(noise)),
        binding_(std::move(binding)) {}

 protected:
  double read(const DeviceContext& context) const override {
    mjtNum distance = context.data->sensordata[context.model->sensor_adr[binding_.sensor]];
    if (distance < 0) return binding_.response.far_value();
    return binding_.response.value(distance);
  }

 private:
  DistanceBinding binding_;
};

}  // namespace

std::unique_ptr<Device> make_distance_sensor(DeviceBindingReader& reader) {
  reader.require_body();
  DistanceBinding binding;
  std::string sensor = reader.keys().text("sensor");
  binding.sensor = reader.element(mjOBJ_SENSOR, "sensor", sensor);
  if (reader.model()->sensor_type[binding.sensor] != mjSENS_RANGEFINDER)
    reader.keys().fail("sensor '" + sensor + "' is not a rangefinder");
  binding.response = reader.response();
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, sensor, response, noise");
  return std::make_unique<DistanceSensor>(reader.name(), std::move(binding), std::move(noise));
}

}  // namespace arena::world
