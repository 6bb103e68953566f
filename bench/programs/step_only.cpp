// step_only: a controller that does nothing but step, to measure the link itself.

#include "controller.h"

static void reset(void) {}

int main() {
  robot_live(reset);
  for (;;) robot_step(64);
}
