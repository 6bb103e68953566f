// Accelerometer: MuJoCo's <accelerometer> on a site of the robot, the linear acceleration of the
// site in its own frame (x, y, z), m/s^2. MuJoCo counts gravity as a real accelerometer feels it:
// at rest, level, it reads (0, 0, +9.81), and in free fall (0, 0, 0). Acceleration is known only
// once a physics step has computed it, so a sample is that of the latest physics step (0, 0, 0
// before the first).
//
// Binding: sensor (an <accelerometer> on a site of the robot's body, required), noise (the
// standard deviation of Gaussian noise on each of x, y and z, in m/s^2; default 0).

#include "vector_sensor.h"

namespace arena::world {

std::unique_ptr<Device> make_accelerometer(DeviceBindingReader& reader) {
  int sensor = reader.robot_sensor(mjSENS_ACCELEROMETER, "an accelerometer");
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, sensor, noise");
  return std::make_unique<ModelVectorSensor>(reader.name(), link::Operation::accelerometer_enable,
                                             "accelerometers", sensor, std::move(noise));
}

}  // namespace arena::world
