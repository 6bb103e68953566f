// infrared_avoider: each wheel runs forward or backward on its own infrared sensor, and the robot
// prints the position that it receives.
//
// Devices: "ir0", "ir1" (distance sensors; a reading above 200 is an obstacle),
//          "gps" (a receiver, despite its name: it receives a 12-byte position record).
// Mode:    callback, one step every 64 ms.
//
// "ir1" decides the left wheel and "ir0" the right one, so the wheel on the far side of an obstacle
// reverses and the robot turns away from it.

#include <cstring>

#include "controller.h"

// Speeds are in wheel speed units; readings in sensor units.
static const int step_ms = 64;
static const int obstacle_threshold = 200;  // a reading above this reverses its wheel
static const int forward_speed = 10;
static const int backward_speed = -10;

// The position record at the start of a message: three little-endian 32-bit floats, 12 bytes.
// Bytes after the twelfth are not looked at.
static const int position_record_size = 12;

static DeviceTag ir0;
static DeviceTag ir1;
static DeviceTag gps;

static void reset(void) {
  ir0 = robot_get_device("ir0");
  ir1 = robot_get_device("ir1");
  gps = robot_get_device("gps");
  robot_console_printf("reset: robot name is %s\n", robot_get_name());
  robot_console_printf("device tags are %d %d %d\n", ir0, ir1, gps);
  distance_sensor_enable(ir0, step_ms);
  distance_sensor_enable(ir1, step_ms);
  receiver_enable(gps, step_ms);
}

static int run(void) {
  unsigned short ir0_value = distance_sensor_get_value(ir0);
  unsigned short ir1_value = distance_sensor_get_value(ir1);

  // Print whatever position is waiting this step; a message too short for a record is ignored.
  // The size is compared as a signed count, so a size that is not a byte count (below 0) never
  // leads to reading a record that is not there.
  int size = receiver_get_buffer_size(gps);
  if (size >= position_record_size) {
    // Copied out rather than read in place: the received bytes need not be aligned for floats.
    float position[3];
    std::memcpy(position, receiver_get_buffer(gps), sizeof position);
    robot_console_printf("Position is: (%g,%g,%g)\n", static_cast<double>(position[0]),
                         static_cast<double>(position[1]), static_cast<double>(position[2]));
  }

  short left = ir1_value > obstacle_threshold ? backward_speed : forward_speed;
  short right = ir0_value > obstacle_threshold ? backward_speed : forward_speed;
  differential_wheels_set_speed(left, right);
  return step_ms;
}

int main() {
  robot_live(reset);
  robot_run(run);
  return 0;
}
