// judo_supervisor: the supervisor of a judo match; stands a fallen judoka up on request.
//
// At start-up it records the pose (translation and rotation) of the two judokas, "JUDOKA_0" and
// "JUDOKA_1", and of each judoka's 22 servo nodes ("back_1_0" ... "right_elbow_1"). Then, whenever
// its receiver holds the text "stand me up N X Z ANGLE", it puts judoka N upright at (X, Z) with
// the heading ANGLE about the vertical axis y, and returns each of its servo nodes to the pose
// recorded at start-up.
//
// Devices: "receiver"; supervisor access to the scene nodes named above.
// Mode:    loop, one step of 128 ms before the loop (the recorded poses arrive during it), then one
//          step of 64 ms at the end of every pass.
// Build:   JUDO_DEBUG_LEVEL (default 1); at 2 or more the recorded poses are printed at start-up.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controller.h"

#ifndef JUDO_DEBUG_LEVEL
#define JUDO_DEBUG_LEVEL 1
#endif
static const int debug_level = JUDO_DEBUG_LEVEL;

static const int first_step_ms = 128;  // the step during which the recorded poses arrive
static const int step_ms = 64;
static const int judoka_count = 2;
static const int servo_count = 22;

// A node's translation and rotation, as the supervisor field operations exchange them. y is up.
struct Pose {
  float x, y, z;                 // translation, metres
  float axis_x, axis_y, axis_z;  // rotation axis
  float angle;                   // rotation angle about the axis, radians
};
static_assert(sizeof(Pose) == 7 * sizeof(float), "a pose is exactly the 7 floats of the fields");

static const char* const servo_names[servo_count] = {
    "back_1",           "back_2",       "left_hip_1",    "left_hip_2",      "left_hip_3",
    "left_knee",        "left_ankle_1", "left_ankle_2",  "left_shoulder_1", "left_shoulder_2",
    "left_elbow",       "neck",         "neck_tilt",     "right_hip_1",     "right_hip_2",
    "right_hip_3",      "right_knee",   "right_ankle_1", "right_ankle_2",   "right_shoulder_1",
    "right_shoulder_2", "right_elbow",
};

// A request is this prefix followed by the robot number, the new x, the new z and the heading,
// each after optional white space, as "stand me up %d %f %f %f" would scan them.
static const char request_prefix[] = "stand me up ";
static const int request_prefix_length = sizeof request_prefix - 1;
static const int request_value_count = 3;
// Received bytes are read as text from a copy of at most this many bytes and its terminator.
static const int request_text_size = 1024;

static DeviceTag receiver_tag;
static NodeRef judoka_nodes[judoka_count];
static NodeRef servo_nodes[judoka_count][servo_count];
// The library writes the recorded poses here during the first step; they never change after it.
static Pose judoka_start_pose[judoka_count];
static Pose servo_start_pose[judoka_count][servo_count];
// What a request gives each node: upright at the requested place for the judoka, as recorded for
// its servos.
static Pose judoka_stand_pose[judoka_count];
static Pose servo_stand_pose[judoka_count][servo_count];

static void reset(void) {
  receiver_tag = robot_get_device("receiver");
}

// Asks for the pose of every node; the answers arrive during the next step.
static void look_up_nodes(void) {
  char def_name[32];  // the longest name is "right_shoulder_1_1", 18 characters
  for (int i = 0; i < judoka_count; ++i) {
    std::snprintf(def_name, sizeof def_name, "JUDOKA_%d", i);
    judoka_nodes[i] = supervisor_node_get_from_def(def_name);
    supervisor_field_get(judoka_nodes[i], supervisor_pose_mask, &judoka_start_pose[i],
                         first_step_ms);
    for (int j = 0; j < servo_count; ++j) {
      std::snprintf(def_name, sizeof def_name, "%s_%d", servo_names[j], i);
      servo_nodes[i][j] = supervisor_node_get_from_def(def_name);
      supervisor_field_get(servo_nodes[i][j], supervisor_pose_mask, &servo_start_pose[i][j],
                           first_step_ms);
    }
  }
}

// Called after the first step, once the recorded poses have arrived.
static void prepare_stand_poses(void) {
  for (int i = 0; i < judoka_count; ++i) {
    const Pose& start = judoka_start_pose[i];
    if (debug_level > 1)
      robot_console_printf("SUPERVISOR robot %d: T:%g,%g,%g R:%g,%g,%g,%g\n", i, start.x, start.y,
                           start.z, start.axis_x, start.axis_y, start.axis_z, start.angle);

    // Upright: the rotation turns about the vertical axis only.
    judoka_stand_pose[i] = start;
    judoka_stand_pose[i].axis_x = 0.0f;
    judoka_stand_pose[i].axis_y = 1.0f;
    judoka_stand_pose[i].axis_z = 0.0f;

    for (int j = 0; j < servo_count; ++j) {
      // A missing servo node is only reported; it is set on every request all the same.
      if (supervisor_node_was_found(servo_nodes[i][j]) == 0)
        robot_console_printf("SUPERVISOR: servo %s_%d not found\n", servo_names[j], i);
      const Pose& servo = servo_start_pose[i][j];
      if (debug_level > 1)
        robot_console_printf("SUPERVISOR  servo %s: T:%g,%g,%g R:%g,%g,%g,%g\n", servo_names[j],
                             servo.x, servo.y, servo.z, servo.axis_x, servo.axis_y, servo.axis_z,
                             servo.angle);
      servo_stand_pose[i][j] = servo;
    }
  }
}

// Stands judoka n up with its current stand pose: the robot node first, then its servos in order.
static void stand_up(int n) {
  const Pose& stand = judoka_stand_pose[n];
  robot_console_printf("setting robot %d to position %g %g %g - %g %g %g %g\n", n, stand.x, stand.y,
                       stand.z, stand.axis_x, stand.axis_y, stand.axis_z, stand.angle);
  supervisor_field_set(judoka_nodes[n], supervisor_pose_mask, &judoka_stand_pose[n]);
  for (int j = 0; j < servo_count; ++j)
    supervisor_field_set(servo_nodes[n][j], supervisor_pose_mask, &servo_stand_pose[n][j]);
}

// Reads a decimal robot number at *text and moves *text past it. 0 when there is none or it lies
// outside the range of int: such a number does not scan.
static int scan_robot_number(const char** text, int* number) {
  char* end;
  errno = 0;
  long value = std::strtol(*text, &end, 10);
  if (end == *text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  *number = static_cast<int>(value);
  *text = end;
  return 1;
}

// Reads up to `count` floats in a row from text into values; returns how many scanned.
static int scan_floats(const char* text, float* values, int count) {
  int scanned = 0;
  while (scanned < count) {
    char* end;
    float value = std::strtof(text, &end);
    if (end == text) break;
    values[scanned++] = value;
    text = end;
  }
  return scanned;
}

// Acts on the received text if it is a request.
static void handle_request(const char* text) {
  if (std::strncmp(text, request_prefix, request_prefix_length) != 0) return;

  const char* rest = text + request_prefix_length;
  int n;
  // Only judokas 0 and 1 exist: a text without a usable robot number is no request at all.
  if (!scan_robot_number(&rest, &n) || n < 0 || n >= judoka_count) return;

  float values[request_value_count];  // x, z, angle
  int scanned = scan_floats(rest, values, request_value_count);
  // An infinite or not-a-number value would stay in the stand pose for every later request.
  for (int i = 0; i < scanned; ++i)
    if (!std::isfinite(values[i])) return;

  // Height and axis stay as they are: the judoka stands upright on the ground where it was.
  if (scanned == request_value_count) {
    judoka_stand_pose[n].x = values[0];
    judoka_stand_pose[n].z = values[1];
    judoka_stand_pose[n].angle = values[2];
  }
  // Fewer values: the judoka gets its current stand pose again.
  stand_up(n);
}

int main() {
  robot_live(reset);
  receiver_enable(receiver_tag, step_ms);

  look_up_nodes();
  robot_step(first_step_ms);
  prepare_stand_poses();

  for (;;) {
    int size = receiver_get_buffer_size(receiver_tag);
    if (size != 0) {
      // The sender need not end its text with a zero byte: read no further than the bytes that
      // arrived, from a copy that is always terminated.
      char text[request_text_size];
      int length = size;
      if (length < 0) length = 0;
      if (length > request_text_size - 1) length = request_text_size - 1;
      std::memcpy(text, receiver_get_buffer(receiver_tag), static_cast<std::size_t>(length));
      text[length] = '\0';
      handle_request(text);
    }
    robot_step(step_ms);
  }
}
