// judo_fighter: one judoka of the judo world. It fights simply: arms forward, it leans towards the
// other judoka and pushes, sways from side to side and lifts its feet in turn as if stepping, which
// sooner or later throws one of them off balance. When its GPS shows it fallen (pelvis low or
// tilted), it lies still for a second, then asks the supervisor to stand it up where it lies:
// "stand me up N x z angle" and a terminating zero byte, N its own number (the digit that ends its
// robot name), x and z its place and angle its heading in the supervisor's y-up frame (world x,
// world -y, and the heading about the vertical), and prints the request with the simulated time.
// From its fall until it fights on again it holds every servo at its start angle, 0, which is
// where the supervisor puts the joints back; standing again, it waits a moment and fights on.
//
// Devices: the 22 servos below, "gps" (a site at the pelvis), "emitter" (the supervisor's channel).
// World:   worlds/judo.xml
// Mode:    loop, one step of 64 ms at the start of every pass.

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "controller.h"

static const int step_ms = 64;
static const double step_seconds = 0.064;
static const int request_size = 80;  // bytes: the longest request and its terminating zero fit
static const int judoka_count = 2;

enum {
  back_1,
  back_2,
  left_hip_1,
  left_hip_2,
  left_hip_3,
  left_knee,
  left_ankle_1,
  left_ankle_2,
  left_shoulder_1,
  left_shoulder_2,
  left_elbow,
  neck,
  neck_tilt,
  right_hip_1,
  right_hip_2,
  right_hip_3,
  right_knee,
  right_ankle_1,
  right_ankle_2,
  right_shoulder_1,
  right_shoulder_2,
  right_elbow,
  servo_count
};

static const char* const servo_names[servo_count] = {
    "back_1",           "back_2",       "left_hip_1",    "left_hip_2",      "left_hip_3",
    "left_knee",        "left_ankle_1", "left_ankle_2",  "left_shoulder_1", "left_shoulder_2",
    "left_elbow",       "neck",         "neck_tilt",     "right_hip_1",     "right_hip_2",
    "right_hip_3",      "right_knee",   "right_ankle_1", "right_ankle_2",   "right_shoulder_1",
    "right_shoulder_2", "right_elbow"};

// Fallen: the pelvis (0.97 m up when standing) below this height, or its up axis tilted further
// than this from the vertical.
static const double fallen_height = 0.6;
static const double fallen_tilt_cosine = 0.7071;  // 45 degrees

// Seconds standing still at the start, while the supervisor records the start poses (after its
// first step of 128 ms), so that the start angles it will stand a judoka up with are all 0.
static const double ready_seconds = 0.5;

// Seconds lying still before asking to be stood up, and standing still after asking; a judoka
// still down after that asks again.
static const double lie_still_seconds = 1.0;
static const double stand_still_seconds = 1.5;

// The fight, in radians and seconds: a slow lean and push, a sway, and steps at a quicker pace.
// The two judokas' rhythms differ a little, so they do not mirror each other.
static const double lean = 0.12;
static const double lean_swing = 0.12;
static const double lean_period = 3.0;
static const double sway = 0.15;
static const double sway_period = 2.2;
static const double step_lift = 0.45;
static const double step_period = 1.6;
static const double arms_forward = 1.3;
static const double push = 0.5;  // elbows bend this much at most, then straighten to push

enum Phase { READY, FIGHTING, LYING, STANDING };

static DeviceTag servos[servo_count];
static DeviceTag gps;
static DeviceTag emitter;
static int number = 0;  // this judoka's number, from its name
static long steps = 0;  // control steps so far: the time is steps x 64 ms
static enum Phase phase = READY;
static double phase_time = 0;  // seconds in the current phase
static double rhythm = 1.0;    // this judoka's pace: 1 for judoka 0, a little faster for 1
static double targets[servo_count];

static void reset(void) {
  for (int i = 0; i < servo_count; ++i) {
    servos[i] = robot_get_device(servo_names[i]);
    servo_enable_position(servos[i], step_ms);
  }
  gps = robot_get_device("gps");
  gps_enable(gps, step_ms);
  emitter = robot_get_device("emitter");
  const char* name = robot_get_name();
  size_t length = strlen(name);
  number =
      length > 0 && name[length - 1] >= '0' && name[length - 1] <= '9' ? name[length - 1] - '0' : 0;
  rhythm = 1.0 + 0.13 * number;
}

static double wave(double period) {
  return sin(2 * M_PI * rhythm * phase_time / period);
}

// Arms forward and pushing, a lean that grows and eases, a sway, and a step with each foot in turn.
static void fight(void) {
  double lean_now = lean + lean_swing * wave(lean_period);
  double sway_now = sway * wave(sway_period);
  double step = wave(step_period);
  targets[back_1] = lean_now;
  targets[back_2] = sway_now;
  targets[left_ankle_1] = lean_now / 2;
  targets[right_ankle_1] = lean_now / 2;
  targets[left_hip_2] = sway_now > 0 ? sway_now : 0;
  targets[right_hip_2] = sway_now < 0 ? -sway_now : 0;
  targets[left_hip_1] = step > 0 ? step_lift * step : 0;
  targets[left_knee] = 2 * targets[left_hip_1];
  targets[right_hip_1] = step < 0 ? -step_lift * step : 0;
  targets[right_knee] = 2 * targets[right_hip_1];
  double elbow = push * (0.5 + 0.5 * wave(lean_period / 2));
  targets[left_shoulder_1] = arms_forward;
  targets[right_shoulder_1] = arms_forward;
  targets[left_elbow] = elbow;
  targets[right_elbow] = elbow;
  targets[neck_tilt] = 0.2;
}

static int has_fallen(const float* pose) {
  double height = pose[11];
  double up = pose[10];  // the z component of the pelvis's up axis
  return height < fallen_height || up < fallen_tilt_cosine;
}

// Where it lies, in the supervisor's frame: world x, world -y, and the heading it was fighting
// in: the pelvis's forward axis on the ground, or, when that points at the sky (lying on its back)
// or the mat (on its front), the way its up axis points, away from or towards its feet.
static void ask_to_stand_up(const float* pose) {
  double forward_x = pose[0], forward_y = pose[4], forward_z = pose[8];
  double up_x = pose[2], up_y = pose[6];
  double heading = atan2(forward_y - forward_z * up_y, forward_x - forward_z * up_x);
  char* request = (char*)emitter_get_buffer(emitter);
  int length = snprintf(request, request_size, "stand me up %d %.6f %.6f %.6f", number, pose[3],
                        -pose[7], heading);
  emitter_send(emitter, length + 1);
  robot_console_printf("%.3f s: %s\n", steps * step_seconds, request);
}

int main() {
  robot_live(reset);
  for (;;) {
    robot_step(step_ms);
    ++steps;
    const float* pose = gps_get_matrix(gps);
    for (int i = 0; i < servo_count; ++i) targets[i] = 0;
    phase_time += step_seconds;

    switch (phase) {
      case READY:
        if (phase_time >= ready_seconds) {
          phase = FIGHTING;
          phase_time = 0;
        }
        break;
      case FIGHTING:
        if (has_fallen(pose)) {
          phase = LYING;
          phase_time = 0;
        } else {
          fight();
        }
        break;
      case LYING:  // still, at the start angles the supervisor will give it
        // The supervisor hears one request per step: each judoka asks on steps of its own.
        if (phase_time >= lie_still_seconds && steps % judoka_count == number) {
          ask_to_stand_up(pose);
          phase = STANDING;
          phase_time = 0;
        }
        break;
      case STANDING:
        if (phase_time >= stand_still_seconds) {
          phase = has_fallen(pose) ? LYING : FIGHTING;
          phase_time = 0;
        }
        break;
    }
    for (int i = 0; i < servo_count; ++i) servo_set_position(servos[i], (float)targets[i]);
  }
}
