// motion_player: plays the walk-forward motion of a four-legged robot three times in a row, then
// stands. A robot named exactly "demo" is left idle: it enables nothing and loads nothing.
//
// Devices: the robot model's locators: a camera, a distance sensor and four touch sensors, all
//          sampled every 64 ms; no reading is used. The motion drives the legs' servos itself.
// Motion:  ../../data/mtn/ers210/WWFWD.MTN, relative to this program's folder.
// Mode:    callback, one step every 64 ms; a die function frees the motion at the end.

#include <cstring>

#include "controller.h"

static const int step_ms = 64;
static const int plays_wanted = 3;
static const char* const idle_robot_name = "demo";
static const char* const motion_path = "../../data/mtn/ers210/WWFWD.MTN";

static const char* const camera_name = "PRM:/r1/c1/c2/c3/i1-FbkImageSensor:F1";
static const char* const distance_sensor_name = "PRM:/r1/c1/c2/c3/p1-Sensor:p1";
static const char* const touch_sensor_names[4] = {
    "PRM:/r2/c1/c2/c3/c4-Sensor:s4",
    "PRM:/r3/c1/c2/c3/c4-Sensor:s4",
    "PRM:/r4/c1/c2/c3/c4-Sensor:s4",
    "PRM:/r5/c1/c2/c3/c4-Sensor:s4",
};

static DeviceTag camera;
static DeviceTag distance_sensor;
static DeviceTag touch_sensors[4];

static bool idle = false;
static MotionRef motion = nullptr;  // none until loaded; the library owns what it points to
static int plays_started = 0;       // never reset, not even by a later reset

static void reset(void) {
  camera = robot_get_device(camera_name);
  distance_sensor = robot_get_device(distance_sensor_name);
  for (int i = 0; i < 4; i++) touch_sensors[i] = robot_get_device(touch_sensor_names[i]);

  idle = std::strcmp(robot_get_name(), idle_robot_name) == 0;
  if (idle) return;

  camera_enable(camera, step_ms);
  distance_sensor_enable(distance_sensor, step_ms);
  for (int i = 0; i < 4; i++) touch_sensor_enable(touch_sensors[i], step_ms);

  // Without its motion the robot runs on and stands still.
  motion = mtn_new(motion_path);
  if (!motion) robot_console_printf("MTN Error: %s\n", mtn_get_error());
}

static int run(void) {
  if (idle) return step_ms;
  camera_get_image(camera);  // keeps the camera's image flowing; the picture is not used
  if (!motion) return step_ms;
  if (!mtn_is_over(motion)) return step_ms;  // still playing: the library moves the legs

  // The previous play is over (or none has started): start the next, up to three in all.
  if (plays_started < plays_wanted) {
    mtn_play(motion);
    plays_started++;
  }
  return step_ms;
}

static void die(void) {
  if (motion) mtn_delete(motion);
  motion = nullptr;
}

int main() {
  robot_live(reset);
  robot_die(die);
  robot_run(run);
  return 0;
}
