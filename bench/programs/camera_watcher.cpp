// camera_watcher: a controller that looks through its camera "eye" at every 64 ms step and reads
// the centre pixel, to measure what a camera costs; as robot "idle" it only steps.

#include <cstring>

#include "controller.h"

static const int step_ms = 64;

int main() {
  robot_live(nullptr);
  DeviceTag eye = robot_get_device("eye");
  bool watching = std::strcmp(robot_get_name(), "idle") != 0;
  if (watching) camera_enable(eye, step_ms);
  unsigned sum = 0;
  for (;;) {
    robot_step(step_ms);
    int width = camera_get_width(eye), height = camera_get_height(eye);
    const unsigned char* image = camera_get_image(eye);
    if (watching && width > 0) sum += image[((height / 2) * width + width / 2) * 3];
    if (sum == 1u) robot_console_print("");  // keeps the read from being optimised away
  }
}
