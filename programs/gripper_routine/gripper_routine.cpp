// gripper_routine: repeats a fixed routine of 260 ticks (16.64 s): opens and closes its gripper,
// swings its servo between two positions, turns on the spot and drives ahead, while its camera
// runs.
//
// Devices: "servo", "gripper", "camera". The gripper's position and resistivity, the servo's
//          position and the camera are sampled, but no reading is used.
// Mode:    loop, one step of 64 ms at the end of every pass: the first pass acts before any step.

#include "controller.h"

static const int step_ms = 64;
static const int routine_ticks = 260;  // one tick per pass; the routine starts over after these

// Positions in the unit of the library's position commands.
static const float gripper_open = 0.058f;
static const float gripper_closed = 0.0f;
static const float servo_position_a = 0.0f;
static const float servo_position_b = -1.5f;

// Wheel speeds in wheel speed units.
static const short turn_speed = 2;    // left wheel backwards, right forwards: a slow left turn
static const short drive_speed = 20;  // both wheels
static const short stop_speed = 0;

static DeviceTag servo;
static DeviceTag gripper;
static DeviceTag camera;

static void reset(void) {
  servo = robot_get_device("servo");
  gripper = robot_get_device("gripper");
  camera = robot_get_device("camera");
}

// The routine: what happens at each tick of the cycle; ticks not listed do nothing.
static void act(int tick) {
  switch (tick) {
    case 0:  // 0 s
      gripper_set_position(gripper, gripper_open);
      break;
    case 20:  // 1.28 s
      servo_set_position(servo, servo_position_a);
      break;
    case 40:  // 2.56 s
      gripper_set_position(gripper, gripper_closed);
      break;
    case 80:  // 5.12 s
      servo_set_position(servo, servo_position_b);
      break;
    case 100:  // 6.4 s
      differential_wheels_set_speed(-turn_speed, turn_speed);
      break;
    case 140:  // 8.96 s
      differential_wheels_set_speed(drive_speed, drive_speed);
      break;
    case 160:  // 10.24 s
      differential_wheels_set_speed(-turn_speed, turn_speed);
      break;
    case 200:  // 12.8 s: the wheels stop before the servo moves
      differential_wheels_set_speed(stop_speed, stop_speed);
      servo_set_position(servo, servo_position_a);
      break;
    case 220:  // 14.08 s
      gripper_set_position(gripper, gripper_open);
      break;
    case 240:  // 15.36 s
      servo_set_position(servo, servo_position_b);
      break;
  }
}

int main() {
  robot_live(reset);
  gripper_enable_resistivity(gripper, step_ms);
  gripper_enable_position(gripper, step_ms);
  servo_enable_position(servo, step_ms);
  camera_enable(camera, step_ms);

  int tick = 0;
  for (;;) {
    act(tick);
    tick = (tick + 1) % routine_ticks;
    camera_get_image(camera);  // keeps the camera's image flowing; the picture is not used
    robot_step(step_ms);
  }
}
