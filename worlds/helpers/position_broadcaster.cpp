// position_broadcaster: a supervisor that broadcasts the true position of the body "ROBOT" on its
// emitter every step, as the 12-byte record that infrared_avoider reads: x, y and z as
// little-endian 32-bit floats. The position sent during a step is the one at the start of it.
//
// Devices: "emitter" (its channel and range come from the world).
// Nodes:   "ROBOT".
// Mode:    loop, one step of 64 ms at the start of every pass.

#include <string.h>

#include "controller.h"

static const int step_ms = 64;
static const int record_bytes = 12;  // three 32-bit floats

static DeviceTag emitter;
static NodeRef robot;
static float robot_pose[7];  // translation x, y, z, rotation axis x, y, z, angle

static void reset(void) {
  emitter = robot_get_device("emitter");
  robot = supervisor_node_get_from_def("ROBOT");
}

int main() {
  robot_live(reset);
  for (;;) {
    // The pose asked for now arrives with the step.
    supervisor_field_get(robot, supervisor_pose_mask, robot_pose, step_ms);
    robot_step(step_ms);
    memcpy(emitter_get_buffer(emitter), robot_pose, record_bytes);
    emitter_send(emitter, record_bytes);
  }
}
