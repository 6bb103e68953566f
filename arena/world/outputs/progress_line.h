// The progress line that a run shows on a terminal while it goes: the simulated time, of how much
// when the run has a duration, the speed, and an estimate of the wall time left.

#ifndef ARENA_WORLD_OUTPUTS_PROGRESS_LINE_H
#define ARENA_WORLD_OUTPUTS_PROGRESS_LINE_H

#include <optional>
#include <string>

namespace arena::world {

// The line after simulated of duration seconds (none: until stopped) took wall seconds; frames is
// the video's frames so far, or negative without a video. The time left assumes the speed so far.
std::string progress_line(double simulated, std::optional<double> duration, double wall,
                          long frames);

}  // namespace arena::world

#endif  // ARENA_WORLD_OUTPUTS_PROGRESS_LINE_H
