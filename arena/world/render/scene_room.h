// MuJoCo's scene holds as many geoms as it was made for; one that runs out drops the rest of the
// frame's geoms and warns ("Pre-allocated visual geom buffer is full"). What a frame takes is the
// model's own: its geoms and sites, and the decorations that the options turn on (tendons, joints,
// actuators, frames, contacts, ...), counted here from the model and the state; arena's own
// drawings (a robot's dot and failure cross, paths and pens' trails) are counted by whoever draws
// them.

#ifndef ARENA_WORLD_RENDER_SCENE_ROOM_H
#define ARENA_WORLD_RENDER_SCENE_ROOM_H

#include <mujoco/mujoco.h>

#include <cstddef>

namespace arena::world {

// The most geoms that mjv_updateScene adds for the model in the state data, seen with the options.
std::size_t engine_scene_geoms(const mjModel* model, const mjData* data, const mjvOption& options);

// Makes the scene (of the model) again when it holds fewer than needed geoms, with room for half
// as many again, so that what grows as a run goes on (paths, trails) does not remake it each frame.
void fit_scene(const mjModel* model, mjvScene& scene, std::size_t needed);

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_SCENE_ROOM_H
