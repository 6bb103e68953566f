// Wheels that never touch anything at the start of a run: a robot whose wheels hang above the
// floor (placed too high, or wheels too small for its casters) spins them and goes nowhere, with
// nothing else to tell why. Each wheel is watched from the first physics step for ground_window
// seconds of simulated time; one whose body has touched nothing by then is said once.

#ifndef ARENA_WORLD_PHYSICS_WHEEL_GROUND_CHECK_H
#define ARENA_WORLD_PHYSICS_WHEEL_GROUND_CHECK_H

#include <mujoco/mujoco.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/world/loading/world_file.h"

namespace arena::world {

// Long enough for a robot placed a little above the floor to settle on it.
inline constexpr double ground_window = 0.5;

class WheelGroundCheck {
 public:
  WheelGroundCheck(const mjModel* model, const std::vector<RobotBinding>& robots);

  using Report = std::function<void(int robot, const std::string& text)>;
  // After mj_step1 (contacts of this moment found): takes the wheels in contact; once the window
  // is over, reports each wheel that touched nothing, and watches no more.
  void observe(const mjModel* model, const mjData* data, const Report& report);

 private:
  struct Wheel {
    int robot;
    int body;           // the body that the wheel's joint turns, with its tyre
    std::string label;  // "the wheel of actuator 'left_motor'"
    bool touched = false;
  };
  std::vector<Wheel> wheels_;
  std::vector<int> wheel_of_body_;  // by body: the index of its wheel, -1 for none
  bool done_ = false;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_WHEEL_GROUND_CHECK_H
