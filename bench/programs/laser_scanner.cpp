// laser_scanner: a controller that turns slowly on the spot and, at every 32 ms step, finds the
// nearest of its laser's ranges, to measure what a laser costs. Its argument is the laser's period
// in ms (0: the laser is never enabled, and the ranges it reads are the same array each step).

#include <cstdlib>

#include "controller.h"

static const int step_ms = 32;

int main(int argc, char** argv) {
  robot_live(nullptr);
  DeviceTag laser = robot_get_device("laser");
  int period_ms = argc > 1 ? std::atoi(argv[1]) : 100;
  if (period_ms > 0) laser_enable(laser, period_ms);
  differential_wheels_set_speed(-20, 20);
  for (;;) {
    robot_step(step_ms);
    const float* ranges = laser_get_ranges(laser);
    int count = laser_get_ray_count(laser);
    float nearest = laser_get_max_range(laser);
    for (int i = 0; i < count; ++i)
      if (ranges[i] < nearest) nearest = ranges[i];
    if (nearest < 0) robot_console_print("");  // keeps the read from being optimised away
  }
}
