// beacon_emitter: broadcasts a value that swings along a sine wave every step, and prints the
// collision flag of each message that it receives.
//
// Devices: "gps" (sampled and read every step; the reading is not used), "emitter" (sends the
//          beacon: one little-endian 32-bit float, 4.5 to 13.5), "receiver" (collision reports:
//          a signed little-endian 32-bit flag in the first 4 bytes, any further bytes ignored).
// Mode:    callback, one step every 32 ms.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "controller.h"

// Messages are packed little-endian values; copying them byte for byte relies on that order.
static_assert(std::endian::native == std::endian::little);

static const int step_ms = 32;
static const double beacon_middle = 9.0;     // beacon value at phase 0
static const double beacon_amplitude = 4.5;  // beacon swings this far either side of the middle
static const double phase_per_step = 0.1;    // radians: one period takes about 62.8 steps
static const int beacon_size = 4;            // bytes sent: one 32-bit float
static const int flag_size = 4;              // bytes read: one signed 32-bit integer

static DeviceTag gps;
static DeviceTag emitter;
static DeviceTag receiver;

// Set only at program start: a second reset continues the wave where it was. Kept in single
// precision and never wrapped, so from 2^21 on adding 0.1 no longer moves it.
static float beacon_phase = 0.0f;

static void reset(void) {
  gps = robot_get_device("gps");
  if (gps)
    gps_enable(gps, step_ms);
  else
    robot_console_printf("GPS device not found\n");

  emitter = robot_get_device("emitter");  // an emitter needs no enabling
  if (!emitter) robot_console_printf("Emitter device not found\n");

  receiver = robot_get_device("receiver");
  if (receiver)
    receiver_enable(receiver, step_ms);
  else
    robot_console_printf("Receiver device not found\n");
}

static int run(void) {
  gps_get_matrix(gps);  // keeps the GPS read every step; nothing uses the pose

  // The library hands out a writable buffer even for a missing emitter (tag 0), so the beacon
  // is written and sent whatever the tag.
  void* send_buffer = emitter_get_buffer(emitter);
  float beacon =
      static_cast<float>(beacon_middle + beacon_amplitude * std::sin(double{beacon_phase}));
  std::memcpy(send_buffer, &beacon, beacon_size);
  emitter_send(emitter, beacon_size);

  // A message shorter than the flag holds no flag: reading 4 bytes of it would read past what
  // arrived, so it is passed over in silence.
  if (receiver_get_buffer_size(receiver) >= flag_size) {
    std::int32_t collision_flag;
    std::memcpy(&collision_flag, receiver_get_buffer(receiver), flag_size);
    robot_console_printf("collision_occured = %d\n", static_cast<int>(collision_flag));
  }

  beacon_phase = static_cast<float>(beacon_phase + phase_per_step);
  return step_ms;
}

int main() {
  robot_live(reset);
  robot_run(run);
  return 0;
}
