// braitenberg_scout: steers by a Braitenberg rule over sixteen distance sensors, and backs up and
// spins when it has been stuck for eleven steps.
//
// Devices: "ds0" .. "ds15" (distance sensors), looked up only on the robot named exactly "scout2".
// Mode:    callback, one step every 64 ms.
//
// Each wheel's speed starts at 10 and adds reading i x weight / 1000 for each sensor i in turn,
// truncated toward zero after every term: a positive speed keeps losing fractions, while a negative
// term's fraction costs a whole unit (10 - 0.5 gives 9). The states print as they drive:
// "BRAITENBERG" (the rule), "BACKWARD" (five steps), "TURN" (four steps).

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "controller.h"

// Speeds are in wheel speed units; readings in sensor units.
static const int step_ms = 64;
static const int sensor_count = 16;
static const char* const scout_name = "scout2";  // the only robot whose sensors are looked up
static const int base_speed = 10;
static const double weight_divisor = 1000.0;
static const int stall_speed = 1;             // both speeds within -1..1 count as a stalled step
static const int stall_steps_to_escape = 10;  // more stalled steps in a row than this: escape
static const int backward_steps = 5;
static const int backward_speed = -10;  // both wheels
static const int turn_steps = 4;
static const int turn_left_speed = -5;  // spin in place: left wheel back, right wheel forward
static const int turn_right_speed = 5;

// Row 0 weighs the readings for the left wheel, row 1 for the right; column i is sensor i.
// The rows are not mirror images of each other.
static const float braitenberg_weights[2][sensor_count] = {
    {1, 2, 3, 3, 4, 4, 4, 2, 2, 2, 2, -5, -5, -5, -5, -10},
    {-15, -10, -5, -5, -5, 2, 2, 2, 2, 4, 4, 4, 4, 3, 2, 1},
};

static const int BRAITENBERG = 0;
static const int BACKWARD = 1;
static const int TURN = 2;

static DeviceTag sensor_tags[sensor_count];
static int scout_state = BRAITENBERG;
// In BRAITENBERG the number of stalled steps in a row; in BACKWARD and TURN the steps left there.
static int state_counter = 0;

static void reset(void) {
  const char* name = robot_get_name();
  // Any other name, "Scout2" or "scout2 " too, gets no lookups: its tags stay as they were.
  if (std::strcmp(name, scout_name) == 0) {
    for (int i = 0; i < sensor_count; i++) {
      char device_name[8];
      std::snprintf(device_name, sizeof device_name, "ds%d", i);
      sensor_tags[i] = robot_get_device(device_name);
    }
  }
  robot_console_printf("reset: robot name is %s\n", name);
  for (int i = 0; i < sensor_count; i++) distance_sensor_enable(sensor_tags[i], step_ms);
}

// One wheel's speed from one row of weights, truncated toward zero after each term.
static std::int16_t braitenberg_speed(const float weights[sensor_count],
                                      const std::int16_t readings[sensor_count]) {
  std::int16_t speed = base_speed;
  for (int i = 0; i < sensor_count; i++)
    speed = static_cast<std::int16_t>(speed + readings[i] * static_cast<double>(weights[i]) /
                                                  weight_divisor);
  return speed;
}

static int run(void) {
  std::int16_t left = 0, right = 0;

  if (scout_state == BRAITENBERG) {
    // Readings are held signed: one above 32767 counts as that value minus 65536.
    std::int16_t readings[sensor_count];
    for (int i = 0; i < sensor_count; i++)
      readings[i] = static_cast<std::int16_t>(distance_sensor_get_value(sensor_tags[i]));
    left = braitenberg_speed(braitenberg_weights[0], readings);
    right = braitenberg_speed(braitenberg_weights[1], readings);
    robot_console_printf("BRAITENBERG: %d %d\n", left, right);

    // The step that detects the stall still drives with its own speeds.
    bool stalled = left >= -stall_speed && left <= stall_speed && right >= -stall_speed &&
                   right <= stall_speed;
    state_counter = stalled ? state_counter + 1 : 0;
    if (state_counter > stall_steps_to_escape) {
      scout_state = BACKWARD;
      state_counter = backward_steps;
    }
  } else if (scout_state == BACKWARD) {
    left = backward_speed;
    right = backward_speed;
    if (--state_counter == 0) {
      scout_state = TURN;
      state_counter = turn_steps;
    }
    robot_console_printf("BACKWARD: %d %d\n", left, right);
  } else if (scout_state == TURN) {
    left = turn_left_speed;
    right = turn_right_speed;
    if (--state_counter == 0) scout_state = BRAITENBERG;  // the stall count starts again from 0
    robot_console_printf("TURN: %d %d\n", left, right);
  }

  differential_wheels_set_speed(left, right);
  return step_ms;
}

int main() {
  robot_live(reset);
  robot_run(run);
  return 0;
}
