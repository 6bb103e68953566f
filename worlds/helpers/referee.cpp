// referee: the soccer world's body-less supervisor. Every 64 ms it broadcasts the field state that
// the soccer robots read: twenty little-endian 32-bit floats, for b1, b2, b3, y1, y2, y3 in turn
// the position along the field (x), across it (y) and the heading, then the ball's x and y; the
// poses are those of the moment the step began. A ball wholly past a goal line between the posts
// is a goal: the referee prints the score and puts the ball and every robot back on their
// kick-off spots.
//
// Devices: "emitter" (the field state's channel).
// Nodes:   "B1", "B2", "B3", "Y1", "Y2", "Y3" (the robots), "BALL".
// Mode:    loop, one step of 64 ms at the start of every pass.

#include <math.h>
#include <string.h>

#include "controller.h"

static const int step_ms = 64;
enum { robot_count = 6, node_count = robot_count + 1, ball_node = robot_count };
static const int pose_floats = 7;  // translation x, y, z, rotation axis x, y, z, angle
static const int field_state_floats = 20;

// The field: goal lines at x = -0.9 and 0.9, goal mouths between y = -0.25 and 0.25. The first
// team ("b") defends the goal at -x, the second ("y") the one at +x.
static const double goal_line = 0.9;
static const double goal_half_width = 0.25;
static const double ball_radius = 0.021;

static const char* const node_names[node_count] = {"B1", "B2", "B3", "Y1", "Y2", "Y3", "BALL"};

// Kick-off spots, as world poses: the field players face the other goal, the goalkeepers face
// +y, so that driving forward increases their coordinate across the field.
static const double quarter_turn = 1.5707963267948966;
static const double half_turn = 3.141592653589793;
static const float kick_off[node_count][pose_floats] = {
    {-0.3f, 0.2f, 0.03f, 0, 0, 1, 0},
    {-0.3f, -0.2f, 0.03f, 0, 0, 1, 0},
    {-0.8f, 0.0f, 0.03f, 0, 0, 1, (float)quarter_turn},
    {0.3f, 0.2f, 0.03f, 0, 0, 1, (float)half_turn},
    {0.3f, -0.2f, 0.03f, 0, 0, 1, (float)half_turn},
    {0.8f, 0.0f, 0.03f, 0, 0, 1, (float)quarter_turn},
    {0.0f, 0.0f, 0.021f, 0, 0, 1, 0},
};

static DeviceTag emitter;
static NodeRef nodes[node_count];
static float poses[node_count][pose_floats];
static int first_team_score = 0;
static int second_team_score = 0;

static void reset(void) {
  emitter = robot_get_device("emitter");
  for (int i = 0; i < node_count; ++i) nodes[i] = supervisor_node_get_from_def(node_names[i]);
}

// The heading of an axis-angle rotation: the angle of the rotated x axis in the x-y plane.
static float heading(const float* pose) {
  double kx = pose[3], ky = pose[4], kz = pose[5], angle = pose[6];
  double norm = sqrt(kx * kx + ky * ky + kz * kz);
  if (norm == 0) return 0;
  kx /= norm;
  ky /= norm;
  kz /= norm;
  double c = cos(angle), s = sin(angle);
  return (float)atan2(s * kz + (1 - c) * kx * ky, c + (1 - c) * kx * kx);
}

static void send_field_state(void) {
  float state[field_state_floats];
  for (int i = 0; i < robot_count; ++i) {
    state[3 * i] = poses[i][0];
    state[3 * i + 1] = poses[i][1];
    state[3 * i + 2] = heading(poses[i]);
  }
  state[18] = poses[ball_node][0];
  state[19] = poses[ball_node][1];
  memcpy(emitter_get_buffer(emitter), state, sizeof state);
  emitter_send(emitter, sizeof state);
}

// 1 when the ball is in the second team's goal, -1 in the first team's, 0 otherwise.
static int goal_side(void) {
  double x = poses[ball_node][0], y = poses[ball_node][1];
  if (fabs(y) >= goal_half_width) return 0;
  if (x > goal_line + ball_radius) return 1;
  if (x < -goal_line - ball_radius) return -1;
  return 0;
}

int main() {
  robot_live(reset);
  for (;;) {
    // The poses asked for now arrive with the step.
    for (int i = 0; i < node_count; ++i)
      supervisor_field_get(nodes[i], supervisor_pose_mask, poses[i], step_ms);
    robot_step(step_ms);
    send_field_state();

    int side = goal_side();
    if (side == 0) continue;
    if (side > 0)
      ++first_team_score;
    else
      ++second_team_score;
    robot_console_printf("goal for %s: b %d, y %d\n", side > 0 ? "b" : "y", first_team_score,
                         second_team_score);
    for (int i = 0; i < node_count; ++i)
      supervisor_field_set(nodes[i], supervisor_pose_mask, kick_off[i]);
  }
}
