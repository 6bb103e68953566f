// camera_probe: a test controller for tests/worlds/cameras.xml.
//
// Enables "front" at 64 ms and "back" at 128 ms, never "spare"; looks up "missing" too, which the
// robot lacks. Before its first step and after each of its steps it prints, for each of the four,
// "STEP NAME WIDTH HEIGHT RED GREEN BLUE LIT": the size, the centre pixel's colour and how many
// pixels are not black.

#include "controller.h"

static const int step_ms = 64;
static const int camera_count = 4;
static const char* const camera_names[camera_count] = {"front", "back", "spare", "missing"};

static DeviceTag cameras[camera_count];

static void report(int step) {
  for (int i = 0; i < camera_count; ++i) {
    int width = camera_get_width(cameras[i]);
    int height = camera_get_height(cameras[i]);
    const unsigned char* image = camera_get_image(cameras[i]);
    int red = 0, green = 0, blue = 0, lit = 0;
    if (width > 0 && height > 0) {
      const unsigned char* centre = image + ((height / 2) * width + width / 2) * 3;
      red = centre[0];
      green = centre[1];
      blue = centre[2];
      for (int k = 0; k < width * height * 3; k += 3)
        if (image[k] || image[k + 1] || image[k + 2]) ++lit;
    }
    robot_console_printf("%d %s %d %d %d %d %d %d\n", step, camera_names[i], width, height, red,
                         green, blue, lit);
  }
}

int main() {
  robot_live(nullptr);
  for (int i = 0; i < camera_count; ++i) cameras[i] = robot_get_device(camera_names[i]);
  camera_enable(cameras[0], step_ms);
  camera_enable(cameras[1], 2 * step_ms);
  camera_enable(cameras[3], step_ms);
  report(0);
  for (int step = 1;; ++step) {
    robot_step(step_ms);
    report(step);
  }
}
