// A robot's parts: the bodies of a robot that move on their own, each carrying its geoms and those
// of the bodies welded below it (bodies without a joint). The robot's body is always one; every
// body below it that a joint moves and that carries a drawn geom is another. The recording gives
// each part's pose at every step and the replay page places each part's geoms by it, both under
// the same label, so that servos turn, fingers close and a fallen robot lies on the floor.

#ifndef ARENA_WORLD_PHYSICS_BODY_PARTS_H
#define ARENA_WORLD_PHYSICS_BODY_PARTS_H

#include <mujoco/mujoco.h>

#include <array>
#include <string>
#include <vector>

namespace arena::world {

// The body's name, or "#N" (N its index in the model) when it has none.
std::string body_label(const mjModel* model, int body);

// The colour a geom is drawn in: its own, or its material's when the geom keeps the default.
std::array<float, 4> geom_colour(const mjModel* model, int geom);

// Whether the geom is drawn: a shape that pictures and the replay page draw (not a height field),
// in a group that is shown by default, and not fully transparent.
bool is_drawn_geom(const mjModel* model, int geom);

// The part that a body of a robot moves with: the nearest of itself and the bodies above it that
// is the robot's body or is moved by a joint.
int part_of(const mjModel* model, int robot_body, int body);

// The robot's parts in the model's order: its body first, then each body below it that a joint
// moves and that carries a drawn geom.
std::vector<int> robot_parts(const mjModel* model, int robot_body);

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_BODY_PARTS_H
