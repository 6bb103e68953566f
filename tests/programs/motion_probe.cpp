// motion_probe: a test controller for the library's motions.
//
// Its robot name is the path of the motion file to load, relative to its working directory.
// At reset it loads the motion (printing the error when that fails) and asks whether it is over
// before any play. Every step it plays the motion when its "play" touch sensor reads nonzero, then
// asks whether the motion is over. The die function deletes the motion and asks once more, through
// the reference it no longer owns.
// Mode: callback, one step every 64 ms.

#include "controller.h"

static const int step_ms = 64;

static DeviceTag play_button;
static MotionRef motion = nullptr;

static void reset(void) {
  play_button = robot_get_device("play");
  motion = mtn_new(robot_get_name());
  if (!motion) robot_console_printf("error: %s\n", mtn_get_error());
  mtn_is_over(motion);
}

static int run(void) {
  if (touch_sensor_get_value(play_button)) mtn_play(motion);
  mtn_is_over(motion);
  return step_ms;
}

static void die(void) {
  mtn_delete(motion);
  mtn_is_over(motion);
}

int main() {
  robot_live(reset);
  robot_die(die);
  robot_run(run);
  return 0;
}
