// led_state_avoider: combines two distance readings into a state number and takes both wheel
// speeds, and which of its two LEDs to light, from a table of four states.
//
// Devices: "lds", "rds" (distance sensors, left and right), "lls", "rls" (light sensors, read but
//          not used), "left_led", "right_led".
// Mode:    callback, one step every 64 ms.
//
// Trace lines go to trace_line, which discards them: the program shows nothing on the console.

#include <cstdio>

#include "controller.h"

static const int step_ms = 64;
static const int trace_buffer_size = 1024;
static const int led_off = 0;
static const int led_on = 1;

// One row per state number: wheel speeds (wheel speed units) and the LEDs to switch on, left
// first. The state number is (L * 2) | R; any number outside 0..3 stops both wheels, LEDs off.
struct StateRow {
  short left_speed;
  short right_speed;
  bool left_led_on;
  bool right_led_on;
};
static const int state_count = 4;
static const StateRow state_table[state_count] = {
    {-10, -20, true, true},  // 0: L 0, R 0: back away on a curve, right wheel twice as fast
    {10, -10, true, false},  // 1: L 0, R 1: spin one way
    {-10, 10, false, true},  // 2: L 1, R 0: spin the other way
    {8, 8, false, false},    // 3: L 1, R 1: straight ahead
};
static const StateRow other_state = {0, 0, false, false};

static DeviceTag lds;
static DeviceTag rds;
static DeviceTag lls;
static DeviceTag rls;
static DeviceTag left_led;
static DeviceTag right_led;

// The trace hook: receives one formatted line without a line break and does nothing with it.
static void trace_line(const char* text) {
  (void)text;
}

static void reset(void) {
  char text[trace_buffer_size];

  lds = robot_get_device("lds");
  rds = robot_get_device("rds");
  lls = robot_get_device("lls");
  rls = robot_get_device("rls");
  left_led = robot_get_device("left_led");
  right_led = robot_get_device("right_led");
  distance_sensor_enable(lds, step_ms);
  distance_sensor_enable(rds, step_ms);
  light_sensor_enable(lls, step_ms);
  light_sensor_enable(rls, step_ms);

  std::snprintf(text, sizeof text, "Sart Boe Bot Controller");
  trace_line(text);
  std::snprintf(text, sizeof text, "Left distance sensor %d", lds);
  trace_line(text);
  std::snprintf(text, sizeof text, "Right distance sensor %d", rds);
  trace_line(text);
  std::snprintf(text, sizeof text, "Left light sensor %d", lls);
  trace_line(text);
  std::snprintf(text, sizeof text, "Right light sensor %d", rls);
  trace_line(text);
}

static int run(void) {
  char text[trace_buffer_size];

  unsigned short left_value = distance_sensor_get_value(lds);
  unsigned short right_value = distance_sensor_get_value(rds);
  light_sensor_get_value(lls);  // read every step, not used
  light_sensor_get_value(rls);
  std::snprintf(text, sizeof text, "%s: %d", "left distance sensor value", left_value);
  trace_line(text);
  std::snprintf(text, sizeof text, "%s: %d", "right distance sensor value", right_value);
  trace_line(text);

  // Readings other than 0 and 1 are not rejected: they simply give a state number outside 0..3.
  int state = static_cast<int>((static_cast<unsigned int>(left_value) * 2u) |
                               static_cast<unsigned int>(right_value));
  std::snprintf(text, sizeof text, "%s: %d", "current state", state);
  trace_line(text);

  // Both LEDs go dark first, so one lit last step and not named in this one stays dark.
  led_set(left_led, led_off);
  led_set(right_led, led_off);
  const StateRow& row = (state >= 0 && state < state_count) ? state_table[state] : other_state;
  if (row.left_led_on) led_set(left_led, led_on);
  if (row.right_led_on) led_set(right_led, led_on);

  std::snprintf(text, sizeof text, "%s: %d", "left speed", row.left_speed);
  trace_line(text);
  std::snprintf(text, sizeof text, "%s: %d", "right speed", row.right_speed);
  trace_line(text);

  differential_wheels_set_speed(row.left_speed, row.right_speed);
  return step_ms;
}

int main() {
  robot_live(reset);
  robot_run(run);
  return 0;
}
