/*
 * Tells a loose body from a robot's by its place in the tree, its first joint's type and the
 * robots' bodies.
 */
#include "loose_bodies.h"

namespace arena::world {

bool is_loose_body(const mjModel* model, const std::vector<RobotBinding>& robots, int body) {
  if (body <= 0 || model->body_parentid[body] != 0 || model->body_jntnum[body] < 1 ||
      model->jnt_type[model->body_jntadr[body]] != mjJNT_FREE)
    return false;
  for (const RobotBinding& robot : robots)
    if (robot.body == body) return false;
  return true;
}

}  // namespace arena::world
