// bumper_escape: drives ahead at full speed; when the bumper is hit it backs off, turns on the
// spot and drives on.
//
// Devices: "bumper" (touch sensor; nonzero while touched).
// Mode:    callback, one step every 64 ms.
//
// One counter carries the manoeuvre: a touch sets it to 20; from 20 down to 11 the robot backs off,
// from 10 down to 1 it turns, and at 0 it drives ahead. A touch at any time starts over from 20.

#include "controller.h"

// Speeds are in wheel speed units.
static const int step_ms = 64;
static const int escape_steps = 20;  // counter value set by a touch: 10 backing off + 10 turning
static const int turn_steps = 10;    // the last ten counter values turn
static const int back_speed = -100;  // both wheels while backing off
static const int turn_left_speed = -14;
static const int turn_right_speed = 14;
static const int forward_speed = 100;

static DeviceTag bumper;
static int escape_count = 0;  // escape steps still to run

static void reset(void) {
  bumper = robot_get_device("bumper");
  touch_sensor_enable(bumper, step_ms);
}

static int run(void) {
  // A touch (re)starts the manoeuvre, and its own step is the first backing-off step.
  if (touch_sensor_get_value(bumper) != 0) escape_count = escape_steps;

  if (escape_count > turn_steps) {
    differential_wheels_set_speed(back_speed, back_speed);
    escape_count--;
  } else if (escape_count > 0) {
    // Left wheel back, right wheel forward: a turn on the spot.
    differential_wheels_set_speed(turn_left_speed, turn_right_speed);
    escape_count--;
  } else {
    differential_wheels_set_speed(forward_speed, forward_speed);
  }
  return step_ms;
}

int main() {
  robot_live(reset);
  robot_run(run);
  return 0;
}
