// Actuator operations: the host applies them when the step's calls reach it.

#include "controller.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

// Nothing is sent here: the call waits in the session's list until the next robot_step, or the
// final frame when the process ends, carries it to the host.
void differential_wheels_set_speed(std::int16_t left, std::int16_t right) {
  session().record(Operation::differential_wheels_set_speed,
                   {std::int64_t{left}, std::int64_t{right}});
}

void led_set(DeviceTag tag, int state) {
  session().record(Operation::led_set, {std::int64_t{tag}, std::int64_t{state}});
}

// A playing motion records this operation too, from its step hook, so its command follows the
// program's own for that step.
void servo_set_position(DeviceTag tag, float position) {
  session().record(Operation::servo_set_position, {std::int64_t{tag}, position});
}

void gripper_set_position(DeviceTag tag, float position) {
  session().record(Operation::gripper_set_position, {std::int64_t{tag}, position});
}

void pen_set_ink_color(DeviceTag tag, float red, float green, float blue, float level) {
  session().record(Operation::pen_set_ink_color, {std::int64_t{tag}, red, green, blue, level});
}
