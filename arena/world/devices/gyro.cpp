// Gyro: MuJoCo's <gyro> on a site of the robot, the angular velocity of the site's body about the
// site's own x, y and z axes, rad/s (a robot turning left on the floor, its site level, reads a
// positive z).
//
// Binding: sensor (a <gyro> on a site of the robot's body, required), noise (the standard
// deviation of Gaussian noise on each of x, y and z, in rad/s; default 0).

#include "vector_sensor.h"

namespace arena::world {

std::unique_ptr<Device> make_gyro(DeviceBindingReader& reader) {
  int sensor = reader.robot_sensor(mjSENS_GYRO, "a gyro");
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, sensor, noise");
  return std::make_unique<ModelVectorSensor>(reader.name(), link::Operation::gyro_enable, "gyros",
                                             sensor, std::move(noise));
}

}  // namespace arena::world
