/*
 * Narrows the list of wheels from step to step: the constructor fills it, observe drops a wheel at
 * its first contact and reports those still listed once ground_window has passed, and an empty
 * list makes later calls return at once.
 */
#include "wheel_ground_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace arena::world {

WheelGroundCheck::WheelGroundCheck(const mjModel* model, const std::vector<RobotBinding>& robots) {
  // A missing wheel is -1 and is skipped; actuator_trnid holds two ids per actuator, the first
  // being the joint.
  for (int robot = 0; robot < static_cast<int>(robots.size()); ++robot)
    for (int actuator : {robots[robot].left_wheel, robots[robot].right_wheel})
      if (actuator >= 0)
        wheels_.push_back(
            {robot, actuator, model->jnt_bodyid[model->actuator_trnid[2 * actuator]]});
}

void WheelGroundCheck::observe(const mjModel* model, const mjData* data, const Report& report) {
  if (wheels_.empty()) return;
  // The bodies touched, then the wheels among them: a pass over each, not over every wheel for
  // each contact.
  touched_bodies_.assign(static_cast<std::size_t>(model->nbody), 0);
  // Either geom may be the wheel's, and a contact with a box counts as much as one with the floor.
  for (int i = 0; i < data->ncon; ++i)
    for (int geom : {data->contact[i].geom1, data->contact[i].geom2})
      touched_bodies_[model->geom_bodyid[geom]] = 1;
  for (Wheel& wheel : wheels_)
    if (touched_bodies_[wheel.body]) wheel.touched = true;
  std::erase_if(wheels_, [](const Wheel& wheel) { return wheel.touched; });
  // Tested after the removal, so a wheel that lands at exactly 0.5 s is not reported.
  if (data->time < ground_window) return;
  for (const Wheel& wheel : wheels_)
    report(wheel.robot,
           fmt::format("the wheel of actuator '{}' touched nothing in the first {:g} s: it does "
                       "not reach the floor, and the robot cannot drive on it",
                       mj_id2name(model, mjOBJ_ACTUATOR, wheel.actuator), ground_window));
  // Without this, every later step would report the same wheels again.
  wheels_.clear();
}

}  // namespace arena::world
