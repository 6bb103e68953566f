// contact_reporter: a supervisor that watches a touch zone and tells its owner about contacts, as
// the 4-byte little-endian signed flag that beacon_emitter reads: 1 in every step in which the
// zone touches something, and a single 0 in the first step after a contact ends. Nothing is sent
// while nothing touches, so the owner's console shows each contact as a run of 1s closed by a 0.
// The flag sent during a step describes the moment the step began.
//
// Devices: "touch" (the watched geom), "emitter" (the owner's flag channel).
// Mode:    loop, one step of 32 ms at the start of every pass.

#include <stdint.h>
#include <string.h>

#include "controller.h"

static const int step_ms = 32;
static const int flag_size = 4;  // one signed 32-bit integer

static DeviceTag touch;
static DeviceTag emitter;
static int was_touching = 0;

static void reset(void) {
  touch = robot_get_device("touch");
  emitter = robot_get_device("emitter");
  touch_sensor_enable(touch, step_ms);
}

static void send_flag(int32_t flag) {
  memcpy(emitter_get_buffer(emitter), &flag, flag_size);
  emitter_send(emitter, flag_size);
}

int main() {
  robot_live(reset);
  for (;;) {
    robot_step(step_ms);
    int touching = touch_sensor_get_value(touch) != 0;
    if (touching || was_touching) send_flag(touching);
    was_touching = touching;
  }
}
