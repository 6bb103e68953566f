// Loose bodies: top-level bodies with a free joint that are no robot's body (a ball, a block).
// The recording follows them and the replay page moves them, both by the same label, so that the
// page can match a recorded position to the body's geoms (body_label).

#ifndef ARENA_WORLD_PHYSICS_LOOSE_BODIES_H
#define ARENA_WORLD_PHYSICS_LOOSE_BODIES_H

#include <mujoco/mujoco.h>

#include <string>
#include <vector>

#include "arena/world/loading/world_file.h"
#include "body_parts.h"

namespace arena::world {

bool is_loose_body(const mjModel* model, const std::vector<RobotBinding>& robots, int body);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_LOOSE_BODIES_H
