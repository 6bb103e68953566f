// odometry_square: drives a square of 0.5 m sides by its wheel encoders alone, turning left on the
// spot at each corner, and dead-reckons its pose from the encoders as it goes; at each corner it
// prints that pose beside the one its GPS gives.
//
// Devices: "left_encoder", "right_encoder" (position sensors on the wheels' joints, radians),
//          "gps" (the robot's pose in the world, read at the start and at each corner).
// World:   worlds/odometry_square.xml
// Mode:    callback, one step every 16 ms.

#include <math.h>

#include "controller.h"

// Lengths in metres, angles in radians, speeds in wheel speed units.
static const int step_ms = 16;
static const double wheel_radius = 0.02;
static const double axle_length = 0.084;  // between the wheels' contact points
static const double side_length = 0.5;
static const double quarter_turn = M_PI / 2;
static const int corners = 4;
static const int cruise_speed = 60;
static const int turn_speed = 20;
static const int creep_speed = 8;  // the last centimetres of a side, the last degrees of a turn
static const double creep_distance = 0.02;
static const double creep_angle = 0.1;

enum Phase { driving, turning, done };

static DeviceTag left_encoder;
static DeviceTag right_encoder;
static DeviceTag gps;

// The dead-reckoned pose, from where the GPS put the robot at the start.
static double x, y, heading;
static double last_left, last_right;  // encoder readings at the previous step

// Progress along the square: the current side or corner, and how far it has come.
static enum Phase phase;
static int corner;
static double distance_done, turn_done;

static double gps_heading(const float* matrix) {
  return atan2(matrix[4], matrix[0]);
}

static void reset(void) {
  left_encoder = robot_get_device("left_encoder");
  right_encoder = robot_get_device("right_encoder");
  gps = robot_get_device("gps");
  position_sensor_enable(left_encoder, step_ms);
  position_sensor_enable(right_encoder, step_ms);
  gps_enable(gps, step_ms);
  phase = driving;
}

// Moves the pose by what the wheels turned since the last step: each wheel's arc, their mean
// along the heading at the middle of the step, their difference over the axle as a turn.
static void dead_reckon(double left_arc, double right_arc) {
  double forward = (left_arc + right_arc) / 2;
  double turn = (right_arc - left_arc) / axle_length;
  x += forward * cos(heading + turn / 2);
  y += forward * sin(heading + turn / 2);
  heading += turn;
  distance_done += forward;
  turn_done += turn;
}

// Both poses as x, y (metres) and heading (radians, in [-pi, pi]).
static void print_corner(void) {
  const float* matrix = gps_get_matrix(gps);
  double error = hypot(x - matrix[3], y - matrix[7]);
  robot_console_printf("corner %d: odometry %.4f %.4f %.4f gps %.4f %.4f %.4f (%.1f mm apart)\n",
                       corner, x, y, atan2(sin(heading), cos(heading)), matrix[3], matrix[7],
                       gps_heading(matrix), error * 1000);
}

// The first readings: where the encoders start, and where the GPS puts the robot.
static void start_from_gps(void) {
  const float* matrix = gps_get_matrix(gps);
  x = matrix[3];
  y = matrix[7];
  heading = gps_heading(matrix);
  last_left = position_sensor_get_value(left_encoder);
  last_right = position_sensor_get_value(right_encoder);
}

static int run(void) {
  // The first call comes before the first step, when nothing has been sampled yet.
  static int calls = 0;
  ++calls;
  if (calls == 1) return step_ms;
  if (calls == 2) start_from_gps();

  double left = position_sensor_get_value(left_encoder);
  double right = position_sensor_get_value(right_encoder);
  dead_reckon(wheel_radius * (left - last_left), wheel_radius * (right - last_right));
  last_left = left;
  last_right = right;

  int left_speed = 0, right_speed = 0;
  if (phase == driving) {
    double to_go = side_length - distance_done;
    int speed = to_go > creep_distance ? cruise_speed : creep_speed;
    left_speed = right_speed = speed;
    if (to_go <= 0) {
      phase = turning;
      turn_done = 0;
    }
  }
  if (phase == turning) {
    double to_turn = quarter_turn - turn_done;
    int speed = to_turn > creep_angle ? turn_speed : creep_speed;
    left_speed = -speed;
    right_speed = speed;
    if (to_turn <= 0) {
      ++corner;
      print_corner();
      phase = corner == corners ? done : driving;
      distance_done = 0;
    }
  }
  if (phase == done) left_speed = right_speed = 0;
  differential_wheels_set_speed(left_speed, right_speed);
  return step_ms;
}

int main(void) {
  robot_live(reset);
  robot_run(run);
  return 0;
}
