// aggregation: probabilistic aggregation of a swarm. The robot wanders (drives straight, turns
// now and then by a random angle, backs off and turns when its bumper touches something); when
// its distance sensors see other robots near it, it stops, with a chance each step that grows
// with how many of its sensors see one; once stopped it leaves with a small chance each step, and
// at once if no robot is left beside it. Clusters grow where robots stop beside stopped robots.
//
// Arguments: JOIN (the chance per step, per sensor that sees a robot, of stopping; default 0.05),
//            LEAVE (the chance per step of leaving a cluster; default 0.002),
//            SEED (of the program's own random draws, mixed with the robot's name so that copies
//            draw apart; default 1).
// Devices: "ds0" .. "ds5" (distance sensors all around, looking over the walls at the robots'
//          masts), "bumper" (a touch sensor on the ring around the robot).
// World:   worlds/aggregation.xml
// Mode:    callback, one step every 32 ms.

#include <math.h>
#include <stdlib.h>

#include "controller.h"
#include "random.h"

static const int step_ms = 32;
enum { sensor_count = 6 };
static const char* const sensor_names[sensor_count] = {"ds0", "ds1", "ds2", "ds3", "ds4", "ds5"};
static const int neighbour_reading = 500;  // a mast within about 14 cm of the sensor
static const int cruise_speed = 100;
static const int turn_speed = 60;
static const int back_steps = 8;
static const int most_turn_steps = 30;          // a random turn lasts 1 .. this many steps
static const double wander_turn_chance = 0.02;  // per step, while wandering
static const double default_join = 0.05;
static const double default_leave = 0.002;

enum State { wandering, backing, turning, resting };

static DeviceTag sensors[sensor_count];
static DeviceTag bumper;
static double join_chance = 0.05;
static double leave_chance = 0.002;
static unsigned int seed = 1;

static enum State state;
static int steps_left;  // of backing or turning
static int turn_sign;

// A draw in [0, 1).
static double uniform(void) {
  return random_draw() / (random_max + 1.0);
}

// FNV-1a over the name, so that every copy of the robot draws a sequence of its own.
static unsigned int name_hash(const char* name) {
  unsigned int hash = 2166136261u;
  for (const char* c = name; *c; ++c) hash = (hash ^ (unsigned char)*c) * 16777619u;
  return hash;
}

static void start_turn(void) {
  state = turning;
  steps_left = 1 + random_draw() % most_turn_steps;
  turn_sign = random_draw() % 2 ? 1 : -1;
}

static void reset(void) {
  for (int i = 0; i < sensor_count; ++i) {
    sensors[i] = robot_get_device(sensor_names[i]);
    distance_sensor_enable(sensors[i], step_ms);
  }
  bumper = robot_get_device("bumper");
  touch_sensor_enable(bumper, step_ms);
  random_seed(name_hash(robot_get_name()) ^ (seed * 2654435761u));
  state = wandering;
  steps_left = 0;
  turn_sign = 1;
}

static int neighbours(void) {
  int seen = 0;
  for (int i = 0; i < sensor_count; ++i)
    if (distance_sensor_get_value(sensors[i]) > neighbour_reading) ++seen;
  return seen;
}

static int run(void) {
  int seen = neighbours();
  int touched = touch_sensor_get_value(bumper) > 0;
  if (state == resting) {
    if (seen == 0 || uniform() < leave_chance) start_turn();
  } else if (seen > 0 && uniform() < 1 - pow(1 - join_chance, seen)) {
    state = resting;
  } else if (touched && state != backing) {
    state = backing;
    steps_left = back_steps;
  } else if (state == wandering && uniform() < wander_turn_chance) {
    start_turn();
  } else if (state == backing || state == turning) {
    if (--steps_left <= 0) {
      if (state == backing)
        start_turn();
      else
        state = wandering;
    }
  }

  int left = 0, right = 0;
  if (state == wandering) left = right = cruise_speed;
  if (state == backing) left = right = -cruise_speed;
  if (state == turning) {
    left = -turn_sign * turn_speed;
    right = turn_sign * turn_speed;
  }
  differential_wheels_set_speed(left, right);
  return step_ms;
}

int main(int argc, char** argv) {
  join_chance = argc > 1 ? atof(argv[1]) : default_join;
  leave_chance = argc > 2 ? atof(argv[2]) : default_leave;
  seed = argc > 3 ? (unsigned int)strtoul(argv[3], NULL, 10) : 1;
  robot_console_printf("aggregation: join %g leave %g seed %u\n", join_chance, leave_chance, seed);
  robot_live(reset);
  robot_run(run);
  return 0;
}
