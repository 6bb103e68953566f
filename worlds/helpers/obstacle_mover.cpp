// obstacle_mover: the supervisor of worlds/proximity_stop.xml. Every 16 seconds it takes the
// obstacle away from the robot's path, and 6.4 seconds later puts it back 35 cm ahead of the
// robot, so that the robot stops, drives on once the way is free, and stops again.
//
// Devices: none; supervisor nodes "OBSTACLE" and "ROBOT".
// Mode:    loop, one step of 64 ms at the end of every pass.

#include <math.h>

#include "controller.h"

static const int step_ms = 64;
// Times in steps of 64 ms.
static const int first_removal_step = 250;  // 16 s: the robot has long stopped by then
static const int cycle_steps = 250;         // one removal and one return per cycle
static const int away_steps = 100;          // 6.4 s: how long the way stays free
static const float ahead_m = 0.35f;         // where the obstacle comes back, ahead of the robot
static const float aside_m = 1.5f;          // where it waits, beside the robot's path

static NodeRef obstacle;
static NodeRef robot;
static float robot_pose[7];  // translation x, y, z, rotation axis x, y, z, angle
static float obstacle_pose[7];

static void reset(void) {
  obstacle = supervisor_node_get_from_def("OBSTACLE");
  robot = supervisor_node_get_from_def("ROBOT");
}

int main() {
  robot_live(reset);
  int step = 0;
  for (;;) {
    // Both poses arrive with the next step.
    supervisor_field_get(robot, supervisor_pose_mask, robot_pose, step_ms);
    supervisor_field_get(obstacle, supervisor_pose_mask, obstacle_pose, step_ms);

    int in_cycle = step - first_removal_step;
    if (in_cycle >= 0 && in_cycle % cycle_steps == 0) {
      // Away: beside the path, at the robot's height.
      float away[7] = {robot_pose[0], robot_pose[1] + aside_m, obstacle_pose[2], 0, 0, 1, 0};
      supervisor_field_set(obstacle, supervisor_pose_mask, away);
    } else if (in_cycle >= 0 && in_cycle % cycle_steps == away_steps) {
      // Back: ahead of the robot, across its heading (a turn about z by the robot's yaw).
      float yaw = robot_pose[6] * (robot_pose[5] < 0 ? -1.0f : 1.0f);
      float back[7] = {robot_pose[0] + ahead_m * cosf(yaw),
                       robot_pose[1] + ahead_m * sinf(yaw),
                       obstacle_pose[2],
                       0,
                       0,
                       1,
                       yaw};
      supervisor_field_set(obstacle, supervisor_pose_mask, back);
    }

    robot_step(step_ms);
    step++;
  }
}
