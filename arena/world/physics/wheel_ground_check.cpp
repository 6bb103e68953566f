#include "wheel_ground_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace arena::world {

// A planar robot's wheels touch nothing by design: the drive law carries it (drives.h).
WheelGroundCheck::WheelGroundCheck(const mjModel* model, const std::vector<RobotBinding>& robots) {
  auto name = [model](mjtObj type, int id) {
    const char* text = mj_id2name(model, type, id);
    return text ? std::string(text) : std::to_string(id);
  };
  for (int robot = 0; robot < static_cast<int>(robots.size()); ++robot) {
    const RobotBinding& binding = robots[robot];
    for (int actuator : {binding.left_wheel, binding.right_wheel})
      if (actuator >= 0)
        wheels_.push_back({robot, model->jnt_bodyid[model->actuator_trnid[2 * actuator]],
                           "the wheel of actuator '" + name(mjOBJ_ACTUATOR, actuator) + "'"});
    if (binding.drive == Drive::wheels)
      for (const WorldWheel& wheel : binding.world_wheels)
        wheels_.push_back({robot, model->jnt_bodyid[wheel.joint],
                           "the wheel of joint '" + name(mjOBJ_JOINT, wheel.joint) + "'"});
  }
  wheel_of_body_.assign(static_cast<std::size_t>(model->nbody), -1);
  for (std::size_t i = 0; i < wheels_.size(); ++i)
    wheel_of_body_[wheels_[i].body] = static_cast<int>(i);
}

// Each contact marks the wheel of its bodies, found through a table by body: the cost is the
// contacts', however many robots there are.
void WheelGroundCheck::observe(const mjModel* model, const mjData* data, const Report& report) {
  if (done_ || wheels_.empty()) return;
  for (int i = 0; i < data->ncon; ++i)
    for (int geom : {data->contact[i].geom1, data->contact[i].geom2}) {
      int wheel = wheel_of_body_[model->geom_bodyid[geom]];
      if (wheel >= 0) wheels_[wheel].touched = true;
    }
  if (data->time < ground_window) return;
  for (const Wheel& wheel : wheels_)
    if (!wheel.touched)
      report(wheel.robot, fmt::format("{} touched nothing in the first {:g} s: it does not reach "
                                      "the floor, and the robot cannot drive on it",
                                      wheel.label, ground_window));
  done_ = true;
}

}  // namespace arena::world
