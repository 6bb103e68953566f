// servo_probe: a test controller for tests/worlds/servos.xml, whose robot name picks what it does.
//
//   "arm"       enables "shoulder", "elbow" and "lift" at 64 ms; at its 1st step sets shoulder to
//               0.8 and lift to 0.05, at its 40th sets elbow to 5 (beyond its range), at its 50th
//               to 55th sets shoulder to NaN; prints at each step "STEP SHOULDER ELBOW LIFT", the
//               measured positions it reads
//   "overseer"  a supervisor: at its 60th step asks for the poses of the nodes below; at its 61st
//               prints them ("got NAME 7 values") and sets each node to what it got; asks again
//               at its 62nd and prints at its 63rd ("again NAME ..."); at its 80th sets forearm's
//               rotation to -0.3 about the axis it read

#include <cmath>
#include <limits>
#include <string>

#include "controller.h"

static const int step_ms = 64;
static const int node_count = 4;
static const char* const node_names[node_count] = {"ARM", "upper", "forearm", "slider"};

static NodeRef nodes[node_count];
static float poses[node_count][7];

static void print_poses(const char* label) {
  for (int i = 0; i < node_count; ++i) {
    const float* p = poses[i];
    robot_console_printf("%s %s %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", label, node_names[i], p[0],
                         p[1], p[2], p[3], p[4], p[5], p[6]);
  }
}

static void ask_poses(void) {
  for (int i = 0; i < node_count; ++i)
    supervisor_field_get(nodes[i], supervisor_pose_mask, poses[i], step_ms);
}

static void oversee(int pass) {
  if (pass == 60) ask_poses();
  if (pass == 61) {
    print_poses("got");
    for (int i = 0; i < node_count; ++i)
      supervisor_field_set(nodes[i], supervisor_pose_mask, poses[i]);
  }
  if (pass == 62) ask_poses();
  if (pass == 63) print_poses("again");
  if (pass == 80) {
    float rotation[4] = {poses[2][3], poses[2][4], poses[2][5], -0.3f};
    supervisor_field_set(nodes[2], 0x78, rotation);  // the rotation's four fields
  }
}

int main() {
  robot_live(nullptr);
  std::string name = robot_get_name();
  DeviceTag shoulder = robot_get_device("shoulder");
  DeviceTag elbow = robot_get_device("elbow");
  DeviceTag lift = robot_get_device("lift");
  servo_enable_position(shoulder, step_ms);
  servo_enable_position(elbow, step_ms);
  servo_enable_position(lift, step_ms);
  if (name == "overseer")
    for (int i = 0; i < node_count; ++i) nodes[i] = supervisor_node_get_from_def(node_names[i]);
  for (int pass = 1;; ++pass) {
    robot_step(step_ms);
    if (name == "overseer") {
      oversee(pass);
      continue;
    }
    if (pass == 1) {
      servo_set_position(shoulder, 0.8f);
      servo_set_position(lift, 0.05f);
    }
    if (pass == 40) servo_set_position(elbow, 5);
    if (pass >= 50 && pass <= 55)
      servo_set_position(shoulder, std::numeric_limits<float>::quiet_NaN());
    robot_console_printf("%d %.9g %.9g %.9g\n", pass, servo_get_position(shoulder),
                         servo_get_position(elbow), servo_get_position(lift));
  }
}
