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

// Distances in metres, angles in radians, speeds in wheel speed units. The arithmetic is in
// doubles, as Python's is, so that the Python port (examples/python) computes the same speeds.
static const int step_ms = 32;
static const int scan_ms = 96;
static const double wanted_distance = 0.25;
static const double distance_gain = 300;  // speed units per metre off the wanted distance
static const double bearing_gain = 60;    // speed units per radian off straight to the right
static const double cruise_speed = 100;
static const double max_turn = 80;
static const double pi = 3.14159265358979323846;
enum { max_rays = 4096 };  // the most rays a world's laser may have

static DeviceTag laser;
static int ray_count;               // the rays whose direction ray_angle holds
static double ray_angle[max_rays];  // radians about the laser's z axis from its x axis

static void reset(void) {
  laser = robot_get_device("laser");
  laser_enable(laser, scan_ms);
  // The rays point the same way all run long: read their directions once.
  ray_count = laser_get_ray_count(laser);
  if (ray_count > max_rays) ray_count = max_rays;
  for (int i = 0; i < ray_count; ++i) ray_angle[i] = laser_get_ray_angle(laser, i);
}

static int run(void) {
  const float* ranges = laser_get_ranges(laser);

  // The nearest point on the right half, and where it lies.
  double nearest = laser_get_max_range(laser);
  double bearing = -pi / 2;
  for (int i = 0; i < ray_count; ++i) {
    if (ray_angle[i] > 0 || ranges[i] >= nearest) continue;
    nearest = ranges[i];
    bearing = ray_angle[i];
  }

  double turn = distance_gain * (wanted_distance - nearest) + bearing_gain * (bearing + pi / 2);
  if (turn > max_turn) turn = max_turn;
  if (turn < -max_turn) turn = -max_turn;
  // Slow down while turning hard, so the turn is tight.
  double forward = cruise_speed * (1 - 0.5 * fabs(turn) / max_turn);
  differential_wheels_set_speed((int16_t)(forward - turn), (int16_t)(forward + turn));
  return step_ms;
}

int main(void) {
  robot_live(reset);
  robot_run(run);
  return 0;
}
