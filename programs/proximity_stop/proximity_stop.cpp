// proximity_stop: drives straight ahead slowly and stands still while anything is near.
//
// Devices: "ds0", "ds1", "ds2" (distance sensors; a reading above 10 is an obstacle).
// Mode:    loop, one step of 64 ms at the start of every pass.

#include "controller.h"

static const int step_ms = 64;
static const int obstacle_threshold = 10;  // a reading above this is an obstacle
static const int cruise_speed = 10;        // wheel speed units, both wheels
static const int stop_speed = 0;

static DeviceTag ds0;
static DeviceTag ds1;
static DeviceTag ds2;

static void reset(void) {
  ds0 = robot_get_device("ds0");
  ds1 = robot_get_device("ds1");
  ds2 = robot_get_device("ds2");
  distance_sensor_enable(ds0, step_ms);
  distance_sensor_enable(ds1, step_ms);
  distance_sensor_enable(ds2, step_ms);
}

int main() {
  robot_live(reset);
  for (;;) {
    // Step first: the first readings follow one step, and no speed is set before them.
    robot_step(step_ms);
    unsigned short left = distance_sensor_get_value(ds0);
    unsigned short middle = distance_sensor_get_value(ds1);
    unsigned short right = distance_sensor_get_value(ds2);

    // Each pass decides from its own readings alone: no memory, no delay before driving on.
    short speed = cruise_speed;
    if (left > obstacle_threshold || middle > obstacle_threshold || right > obstacle_threshold)
      speed = stop_speed;
    differential_wheels_set_speed(speed, speed);
  }
}
