// motion_sensor_probe: a test controller for tests/worlds/motion_sensors.xml. It enables every
// device below at 32 ms (a name its robot lacks gives tag 0, which reads 0) and prints at each step
//
//   STEP SERVO ENCODER TICKS NOISY | IMU(3) | ACCELEROMETER(3) | GYRO(3) | COMPASS(3)
//
// of devices "servo" (its measured position), "encoder", "ticks", "noisy" (position sensors),
// "imu", "accelerometer", "gyro" and "compass". A robot whose servo is there drives it to 20 rad.

#include "controller.h"

static const int step_ms = 32;
static const float servo_target = 20;  // radians: more than three turns

static void print_three(const double* values) {
  robot_console_printf(" | %.9g %.9g %.9g", values[0], values[1], values[2]);
}

int main() {
  robot_live(nullptr);
  DeviceTag servo = robot_get_device("servo");
  DeviceTag encoder = robot_get_device("encoder");
  DeviceTag ticks = robot_get_device("ticks");
  DeviceTag noisy = robot_get_device("noisy");
  DeviceTag imu = robot_get_device("imu");
  DeviceTag accelerometer = robot_get_device("accelerometer");
  DeviceTag gyro = robot_get_device("gyro");
  DeviceTag compass = robot_get_device("compass");
  servo_enable_position(servo, step_ms);
  position_sensor_enable(encoder, step_ms);
  position_sensor_enable(ticks, step_ms);
  position_sensor_enable(noisy, step_ms);
  inertial_unit_enable(imu, step_ms);
  accelerometer_enable(accelerometer, step_ms);
  gyro_enable(gyro, step_ms);
  compass_enable(compass, step_ms);
  servo_set_position(servo, servo_target);
  for (int step = 1;; ++step) {
    robot_step(step_ms);
    robot_console_printf("%d %.9g %.9g %.9g %.9g", step, servo_get_position(servo),
                         position_sensor_get_value(encoder), position_sensor_get_value(ticks),
                         position_sensor_get_value(noisy));
    print_three(inertial_unit_get_roll_pitch_yaw(imu));
    print_three(accelerometer_get_values(accelerometer));
    print_three(gyro_get_values(gyro));
    print_three(compass_get_values(compass));
    robot_console_printf("\n");
  }
}
