// What a replay page draws of a world: every visible geom of the compiled model with its shape,
// colour and pose, the robot or loose body whose body it moves with (neither: it stays where the
// model puts it), meshes, the loose bodies with where they start, and per robot its parts (the
// bodies that move on their own, world/physics/body_parts.h) with where each starts in the robot's
// frame (its body's position and heading), and what its devices show (each kind writes its own
// part: Device::present). A robot's geom names its part and its pose is relative to that part's
// body, so that the part's recorded pose places it; a loose body's is relative to where the body
// starts, so that a recorded position places it.

#ifndef ARENA_REPLAY_REPLAY_SCENE_H
#define ARENA_REPLAY_REPLAY_SCENE_H

#include <nlohmann/json.hpp>
#include <string>

#include "arena/world/loading/world_file.h"

namespace arena::replay {

// The scene of a loaded world, as JSON for the page. Its devices show as they were loaded: with
// the run's binding keys (--set) when load_world was given them. `file` names the world; the
// scene has no more to say of it, since loading checked every binding.
nlohmann::ordered_json replay_scene(const world::WorldFile& world, const std::string& file);

}  // namespace arena::replay

#endif  // ARENA_REPLAY_REPLAY_SCENE_H
