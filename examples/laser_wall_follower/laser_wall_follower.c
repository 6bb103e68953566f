// laser_wall_follower: follows the wall on its right at a set distance, with a laser scanner.
//
// Devices: "laser" (a laser scanner, 360 rays around the whole circle, up to 2 m).
// World:   worlds/laser_wall_follower.xml
// Mode:    callback, one step every 32 ms; the laser scans every 96 ms.
//
// Each step it finds the nearest point that the scan shows on the right half of the robot (from
// straight behind, round the right, to straight ahead). Alongside a wall at the set distance
// that point lies straight to the right (-90 degrees) at that distance; the robot steers to put
// it there:
//
//   turn = distance_gain * (wanted - nearest) + bearing_gain * (bearing + 90 degrees)
//
// Too close turns it left, too far right; a wall that lies ahead of the right turns it left, so
// a wall ahead at a corner turns it in time, and a wall that falls away behind (an outside
// corner) brings it round.

#include <math.h>

#include "controller.h"

// Distances in metres, angles in radians, speeds in wheel speed units.
static const int step_ms = 32;
static const int scan_ms = 96;
static const float wanted_distance = 0.25f;
static const float distance_gain = 300.0f;  // speed units per metre off the wanted distance
static const float bearing_gain = 60.0f;    // speed units per radian off straight to the right
static const float cruise_speed = 100.0f;
static const float max_turn = 80.0f;
static const float pi = 3.14159265f;

static DeviceTag laser;

static void reset(void) {
  laser = robot_get_device("laser");
  laser_enable(laser, scan_ms);
}

// The angle of ray i, as controller.h lays the rays out.
static float ray_angle(int i, int count, float field_of_view) {
  if (count == 1) return 0;
  if (field_of_view >= 2 * pi - 1e-4f) return -pi + 2 * pi * i / count;
  return -field_of_view / 2 + field_of_view * i / (count - 1);
}

static int run(void) {
  const float* ranges = laser_get_ranges(laser);
  int count = laser_get_ray_count(laser);
  float field_of_view = laser_get_field_of_view(laser);

  // The nearest point on the right half, and where it lies.
  float nearest = laser_get_max_range(laser);
  float bearing = -pi / 2;
  for (int i = 0; i < count; ++i) {
    float angle = ray_angle(i, count, field_of_view);
    if (angle > 0 || ranges[i] >= nearest) continue;
    nearest = ranges[i];
    bearing = angle;
  }

  float turn = distance_gain * (wanted_distance - nearest) + bearing_gain * (bearing + pi / 2);
  if (turn > max_turn) turn = max_turn;
  if (turn < -max_turn) turn = -max_turn;
  // Slow down while turning hard, so the turn is tight.
  float forward = cruise_speed * (1 - 0.5f * fabsf(turn) / max_turn);
  differential_wheels_set_speed((int16_t)(forward - turn), (int16_t)(forward + turn));
  return step_ms;
}

int main(void) {
  robot_live(reset);
  robot_run(run);
  return 0;
}
