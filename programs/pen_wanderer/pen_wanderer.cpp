// pen_wanderer: wanders straight ahead, turns on the spot for a while when a sensor sees an
// obstacle, and gives its pen a new random ink colour on every step, so its trail changes colour.
//
// Devices: "ds0", "ds1" (distance sensors; a reading above 10 is an obstacle), "pen".
// Mode:    loop, one step of 64 ms at the end of every pass.
//
// Colours come from the framework's generator, never seeded here: every run draws the same colours.

#include "controller.h"
#include "random.h"

// Speeds are in wheel speed units; readings in sensor units.
static const int step_ms = 64;
static const int obstacle_threshold = 10;  // a reading above this is an obstacle
static const int turn_steps = 20;          // a turn lasts 20 steps (1280 ms), whatever is seen
static const int cruise_speed = 50;        // both wheels
static const int turn_speed = 10;          // one wheel forward at this, the other back
static const double colour_divisor = 32767.0;
static const float ink_level = 1.0f;  // the fourth value passed with the ink colour

static DeviceTag ds0;
static DeviceTag ds1;
static DeviceTag pen;

static void reset(void) {
  ds0 = robot_get_device("ds0");
  ds1 = robot_get_device("ds1");
  pen = robot_get_device("pen");
  robot_console_printf("ds0=%d ds1=%d pen=%d\n", ds0, ds1, pen);
}

int main() {
  // Steps still to turn because that sensor fired; at most one of the two is ever non-zero.
  int ds0_turn_count = 0;
  int ds1_turn_count = 0;

  robot_live(reset);
  distance_sensor_enable(ds0, step_ms);
  distance_sensor_enable(ds1, step_ms);

  for (;;) {
    // Look only between turns: a turn runs its full length and nothing ends or extends it.
    // "ds1" is tested first, so it wins when both fire.
    if (ds0_turn_count == 0 && ds1_turn_count == 0) {
      unsigned short ds0_value = distance_sensor_get_value(ds0);
      unsigned short ds1_value = distance_sensor_get_value(ds1);
      if (ds1_value > obstacle_threshold)
        ds1_turn_count = turn_steps;
      else if (ds0_value > obstacle_threshold)
        ds0_turn_count = turn_steps;
    }

    // The pass that starts a turn is its first turning step.
    short left = cruise_speed, right = cruise_speed;
    if (ds0_turn_count != 0) {
      left = -turn_speed;  // "ds0" fired: left wheel back, right wheel forward
      right = turn_speed;
      ds0_turn_count--;
    } else if (ds1_turn_count != 0) {
      left = turn_speed;  // "ds1" fired: left wheel forward, right wheel back
      right = -turn_speed;
      ds1_turn_count--;
    }

    // A new ink colour every pass: the third draw is red, the second green, the first blue.
    float c1 = static_cast<float>(random_draw() / colour_divisor);
    float c2 = static_cast<float>(random_draw() / colour_divisor);
    float c3 = static_cast<float>(random_draw() / colour_divisor);
    pen_set_ink_color(pen, c3, c2, c1, ink_level);

    differential_wheels_set_speed(left, right);
    // Step last: the first pass reads and acts before any step has run.
    robot_step(step_ms);
  }
}
