// beacon_listener: a wheeled robot that listens to the beacon (one little-endian 32-bit float,
// 4.5 to 13.5, every step) and keeps facing the beacon post at the origin: it drives towards the
// post while the value is above 9 and backs away while it is below, so its distance swings with
// the beacon's wave. A small steady pull towards the post makes it bump the post now and then.
// It prints every value it hears with its own step count (1 at its first step), the value in nine
// significant digits, which read back as the same float.
//
// Devices: "receiver" (the beacon's channel), "gps" (its own pose).
// Mode:    loop, one step of 32 ms at the start of every pass.

#include <math.h>
#include <string.h>

#include "controller.h"

static const int step_ms = 32;
static const int beacon_size = 4;                // bytes: one 32-bit float
static const double beacon_middle = 9.0;         // neither towards nor away at this value
static const double speed_per_unit = 25.0;       // wheel speed per beacon unit above the middle
static const double pull = 4.0;                  // steady wheel speed towards the post
static const double steer_per_radian = 60.0;     // wheel speed difference per radian off the post
static const double speed_limit = 100.0;         // wheel speeds stay within -100 to 100
static const double post_x = 0.0, post_y = 0.0;  // where the beacon post stands

static DeviceTag receiver;
static DeviceTag gps;
static double heard = 9.0;  // the last beacon value heard
static int steps = 0;       // control steps so far: 1 at the first

static void reset(void) {
  receiver = robot_get_device("receiver");
  gps = robot_get_device("gps");
  receiver_enable(receiver, step_ms);
  gps_enable(gps, step_ms);
}

static double clamp_speed(double speed) {
  if (speed > speed_limit) return speed_limit;
  if (speed < -speed_limit) return -speed_limit;
  return speed;
}

int main() {
  robot_live(reset);
  for (;;) {
    robot_step(step_ms);
    ++steps;
    if (receiver_get_buffer_size(receiver) >= beacon_size) {
      float value;
      memcpy(&value, receiver_get_buffer(receiver), beacon_size);
      heard = value;
      robot_console_printf("step %d: heard %.9g\n", steps, value);
    }

    // Pose from the GPS matrix [R t; 0 0 0 1], row-major: heading from R's first column.
    const float* pose = gps_get_matrix(gps);
    double x = pose[3], y = pose[7];
    double heading = atan2(pose[4], pose[0]);
    double off = atan2(post_y - y, post_x - x) - heading;
    off = atan2(sin(off), cos(off));  // into (-pi, pi]

    double ahead = speed_per_unit * (heard - beacon_middle) + pull;
    double steer = steer_per_radian * off;
    differential_wheels_set_speed((short)clamp_speed(ahead - steer),
                                  (short)clamp_speed(ahead + steer));
  }
}
