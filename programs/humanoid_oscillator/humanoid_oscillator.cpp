// humanoid_oscillator: moves a 21-servo humanoid with sine oscillators.
//
// Each joint index has an oscillator; fifteen of them drive their own joint, six drive nothing and
// their joints stay at 0. At every step each driving oscillator adds amplitude x sin(omega t + fi)
// + offset to its joint's target, a target below 0 is raised to 0, every servo is commanded to its
// target and the targets are cleared for the next step. The two knees swing twice as far.
//
// Devices: the 21 servos of joint_names (position-controlled).
// Mode:    callback, one step every 64 ms; the shared time t grows by 0.1 per step.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include "controller.h"

static const int step_ms = 64;
static const double time_per_step = 0.1;  // added to t after every step, whatever the step length
static const double default_amplitude = 1.4;  // radians

static const int oscillator_count = 21;
static const int servo_count = 21;
static const int no_joint = -1;  // an oscillator's joint when it drives nothing

// Device names of the servos, by joint index.
static const char* const joint_names[] = {
    "back_1",      "back_2",        "left_hip_1",    "left_hip_2",       "left_hip_3",
    "left_knee",   "left_ankle_1",  "left_ankle_2",  "left_shoulder_1",  "left_shoulder_2",
    "left_elbow",  "neck",          "right_hip_1",   "right_hip_2",      "right_hip_3",
    "right_knee",  "right_ankle_1", "right_ankle_2", "right_shoulder_1", "right_shoulder_2",
    "right_elbow",
};
static const std::uint32_t joint_name_count = sizeof joint_names / sizeof joint_names[0];

struct Oscillator {
  std::int32_t joint;  // servo index that it drives, or no_joint
  double amplitude;    // factor of the sine
  std::int32_t omega;  // angular rate: multiplies t
  double fi;           // phase added to the sine's angle
  double offset;       // added after the sine
};

static Oscillator* oscillators[oscillator_count];
static DeviceTag servo_tags[servo_count];
static double servo_targets[servo_count];  // summed during a step, 0 between steps
static double t = 0.0;                     // shared oscillator time

// The index is taken as unsigned, so a negative one (no_joint) falls outside the table too.
static const char* joint_name(std::uint32_t index) {
  if (index < joint_name_count) return joint_names[index];
  return "none";
}

// The record lives until the program ends; null when there is no memory for it.
static Oscillator* new_oscillator(void) {
  return new (std::nothrow) Oscillator{0, default_amplitude, 1, 0.0, 0.0};
}

// "%.17s" cuts the name, its comma and the padding to a column of 17 characters.
static void print_oscillator(const Oscillator* oscillator) {
  char label[34];  // the longest name (16), a comma, sixteen spaces and the terminator
  std::snprintf(label, sizeof label, "%s,                ",
                joint_name(static_cast<std::uint32_t>(oscillator->joint)));
  robot_console_printf("joint controlled=%.17s amplitude=%.3f, omega=%d, fi=%.3f\n", label,
                       oscillator->amplitude, oscillator->omega, oscillator->fi);
}

static bool drives_nothing(int index) {
  return index == 0 || index == 1 || index == 4 || index == 7 || index == 14 || index == 17;
}

static bool is_knee(int index) {
  return index == 5 || index == 15;
}

// Looks the servos up and holds them at 0. The gait goes on from the current t afterwards.
static void reset(void) {
  for (int index = 0; index < servo_count; ++index)
    servo_tags[index] = robot_get_device(joint_name(static_cast<std::uint32_t>(index)));
  for (int index = 0; index < servo_count; ++index) {
    servo_set_position(servo_tags[index], 0.0f);
    servo_targets[index] = 0.0;
  }
}

static int run(void) {
  // Gather every oscillator's contribution to its joint; a joint never bends below 0.
  for (int i = 0; i < oscillator_count; ++i) {
    const Oscillator* o = oscillators[i];
    if (o == nullptr || o->joint == no_joint) continue;
    int j = o->joint;
    servo_targets[j] = o->amplitude * std::sin(o->omega * t + o->fi) + o->offset + servo_targets[j];
    if (servo_targets[j] < 0.0) servo_targets[j] = 0.0;
  }

  // Every servo is commanded, also those that nothing drives: they receive 0.
  for (int index = 0; index < servo_count; ++index) {
    servo_set_position(servo_tags[index], static_cast<float>(servo_targets[index]));
    servo_targets[index] = 0.0;
  }

  t = t + time_per_step;
  return step_ms;
}

int main() {
  robot_live(reset);

  for (int i = 0; i < oscillator_count; ++i) {
    Oscillator* o = new_oscillator();
    if (o == nullptr) {
      // Without its record the joint is simply not driven: run skips the empty slot.
      robot_console_printf("no memory for the oscillator of %s\n",
                           joint_name(static_cast<std::uint32_t>(i)));
      continue;
    }
    oscillators[i] = o;
    o->joint = drives_nothing(i) ? no_joint : i;
    if (is_knee(i)) o->amplitude = o->amplitude + o->amplitude;
    print_oscillator(o);
  }

  robot_run(run);
  return 0;
}
