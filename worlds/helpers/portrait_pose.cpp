// portrait_pose: stands still with every ring LED of its robot lit, for the pictures of
// docs/robots.md (scripts/robot_pictures.sh).
//
// Devices: "led0" .. "led7" (LEDs), where the robot has them; a name it lacks gives tag 0, which
//          lights nothing.
// World:   the portrait world that scripts/robot_pictures.sh writes for each model of robots/.
// Mode:    loop, one step of 64 ms.

#include <stdio.h>

#include "controller.h"

static const int step_ms = 64;
static const int led_count = 8;

int main() {
  robot_live(NULL);
  for (int i = 0; i < led_count; ++i) {
    char name[8];
    snprintf(name, sizeof name, "led%d", i);
    led_set(robot_get_device(name), 1);
  }
  while (robot_step(step_ms) != -1) {
  }
  return 0;
}
