// arena/world/outputs: what a run writes beside its console: the recording, the controllers'
// call traces, camera image files and the progress line.
//
// The recording of a run: one JSON line per control step of each robot with a body, written as
// the controller is served (docs/recording.md gives the format).

#ifndef ARENA_WORLD_OUTPUTS_RECORDING_H
#define ARENA_WORLD_OUTPUTS_RECORDING_H

#include <ostream>
#include <string>
#include <vector>

#include "arena/world/world.h"

namespace arena::world {

// The line for the robot at this moment, without its line end; console holds what its controller
// printed in answer to this step (and before, since its last line).
std::string recording_line(const World& world, int robot,
                           const std::vector<std::string>& console = {});

}  // namespace arena::world

#endif  // ARENA_WORLD_OUTPUTS_RECORDING_H
