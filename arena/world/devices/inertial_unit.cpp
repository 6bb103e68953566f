// Inertial unit: the orientation of a site (or body) of the robot in the world, from MuJoCo's
// <framequat> of it, as roll, pitch and yaw in radians. The rotation is yaw about the world's z,
// then pitch about the turned y, then roll about the twice-turned x; from the unit quaternion
// (w, x, y, z):
//
//   roll  = atan2(2 (w x + y z), 1 - 2 (x^2 + y^2))      in [-pi, pi]
//   pitch = asin(2 (w y - z x))                          in [-pi/2, pi/2]
//   yaw   = atan2(2 (w z + x y), 1 - 2 (y^2 + z^2))      in [-pi, pi]
//
// Binding: sensor (a <framequat> of a site or body of the robot, in the world's frame: no
// reftype; required), noise (the standard deviation of Gaussian noise on each of roll, pitch and
// yaw, in radians; default 0).

#include <algorithm>
#include <cmath>

#include "vector_sensor.h"

namespace arena::world {
namespace {

class InertialUnit : public VectorSensor {
 public:
  InertialUnit(std::string name, int sensor, SensorNoise noise)
      : VectorSensor(std::move(name), link::Operation::inertial_unit_enable, "inertial_units",
                     std::move(noise)),
        sensor_(sensor) {}

 protected:
  std::array<double, 3> read(const DeviceContext& context) const override {
    const mjtNum* q = context.data->sensordata + context.model->sensor_adr[sensor_];
    double w = q[0], x = q[1], y = q[2], z = q[3];
    double roll = std::atan2(2 * (w * x + y * z), 1 - 2 * (x * x + y * y));
    double pitch = std::asin(std::clamp(2 * (w * y - z * x), -1.0, 1.0));
    double yaw = std::atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z));
    return {roll, pitch, yaw};
  }

 private:
  int sensor_;
};

}  // namespace

std::unique_ptr<Device> make_inertial_unit(DeviceBindingReader& reader) {
  int sensor = reader.robot_sensor(mjSENS_FRAMEQUAT, "a framequat");
  if (reader.model()->sensor_reftype[sensor] != mjOBJ_UNKNOWN)
    reader.keys().fail("sensor '" + reader.keys().text("sensor") +
                       "' is relative to another frame; an inertial unit reads the world's");
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, sensor, noise");
  return std::make_unique<InertialUnit>(reader.name(), sensor, std::move(noise));
}

}  // namespace arena::world
