// gripper_probe: a test controller for worlds/gripper_routine.xml's robot, run in place of its
// program. At its 1st step it lowers the open gripper around the block (servo to 0), at its 25th
// closes it, at its 30th to 32nd sets the gripper to NaN, at its 40th lifts the arm (servo to
// -1.5), at its 70th sets the gripper to 1 (beyond fully open: the block drops). It prints at each
// step "STEP OPENING RESISTIVITY", what it reads, and "none OPENING RESISTIVITY" for a device the
// robot lacks.

#include <cmath>
#include <limits>

#include "controller.h"

static const int step_ms = 64;

int main() {
  robot_live(nullptr);
  DeviceTag gripper = robot_get_device("gripper");
  DeviceTag servo = robot_get_device("servo");
  DeviceTag missing = robot_get_device("no_such_gripper");
  gripper_enable_position(gripper, step_ms);
  gripper_enable_resistivity(gripper, step_ms);
  gripper_enable_position(missing, step_ms);
  gripper_enable_resistivity(missing, step_ms);
  for (int pass = 1;; ++pass) {
    robot_step(step_ms);
    if (pass == 1) {
      gripper_set_position(gripper, 0.058f);
      servo_set_position(servo, 0.0f);
    }
    if (pass == 25) gripper_set_position(gripper, 0.0f);
    if (pass >= 30 && pass <= 32)
      gripper_set_position(gripper, std::numeric_limits<float>::quiet_NaN());
    if (pass == 40) servo_set_position(servo, -1.5f);
    if (pass == 70) gripper_set_position(gripper, 1.0f);
    gripper_set_position(missing, 0.0f);
    robot_console_printf("%d %.9g %.9g\n", pass, gripper_get_position(gripper),
                         gripper_get_resistivity(gripper));
    robot_console_printf("none %.9g %.9g\n", gripper_get_position(missing),
                         gripper_get_resistivity(missing));
  }
}
