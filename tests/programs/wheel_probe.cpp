// wheel_probe: a test controller that drives both wheels at constant speeds, read from its robot
// name "wheels_LEFT_RIGHT" (program speed units, e.g. "wheels_100_-100"), or from its two
// arguments "LEFT RIGHT" when it is given them. Any other name stands still.

#include <cstdint>
#include <cstdio>

#include "controller.h"

int main(int argc, char** argv) {
  robot_live(nullptr);
  int left = 0, right = 0;
  if (std::sscanf(robot_get_name(), "wheels_%d_%d", &left, &right) != 2) left = right = 0;
  if (argc == 3 &&
      (std::sscanf(argv[1], "%d", &left) != 1 || std::sscanf(argv[2], "%d", &right) != 1))
    left = right = 0;
  for (;;) {
    differential_wheels_set_speed(static_cast<std::int16_t>(left),
                                  static_cast<std::int16_t>(right));
    robot_step(64);
  }
}
