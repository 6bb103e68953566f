// What a replay page draws of a world: every visible geom of the compiled model with its shape,
// colour and pose, the robot or loose body whose body it moves with (neither: it stays where the
// model puts it), meshes, the loose bodies with where they start, and per robot its LEDs' geoms
// and its pen's tip. Poses of a robot's geoms are relative to the robot's frame: its body's
// position and heading, so that a recorded x, y, z and yaw place them; a loose body's are relative
// to where the body starts, so that a recorded position places them.

#ifndef ARENA_REPLAY_REPLAY_SCENE_H
#define ARENA_REPLAY_REPLAY_SCENE_H

#include <nlohmann/json.hpp>
#include <string>

#include "arena/world/physics/world_file.h"
#include "arena/world/physics/world_parameters.h"

namespace arena::replay {

// The scene of a loaded world, as JSON for the page; `file` names the world in messages. The
// binding keys of parameters (the run's --set) apply to the devices as they did when the world
// was loaded with them.
nlohmann::ordered_json replay_scene(const world::WorldFile& world, const std::string& file,
                                    const world::WorldParameters& parameters = {});

}  // namespace arena::replay

#endif  // ARENA_REPLAY_REPLAY_SCENE_H
