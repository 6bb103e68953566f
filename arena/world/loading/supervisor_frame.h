// A supervisor's poses and the frame it sees them in, as a robot binding names it (frame=z_up or
// y_up); physics/supervisor_access.h reads and sets the poses.

#ifndef ARENA_WORLD_LOADING_SUPERVISOR_FRAME_H
#define ARENA_WORLD_LOADING_SUPERVISOR_FRAME_H

#include <array>

namespace arena::world {

using Pose = std::array<float, 7>;

// The frame in which a supervisor sees and sets poses. The world is z-up; a y-up supervisor sees
// a world point (x, y, z) as (x, z, -y), and rotation axes alike (angles are unchanged).
enum class SupervisorFrame { z_up, y_up };

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_SUPERVISOR_FRAME_H
