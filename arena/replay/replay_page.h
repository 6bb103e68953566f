// `arena replay`: one self-contained HTML page (script, style and data inlined, nothing fetched)
// that shows a recorded run in 3D with a time slider, play and step controls, and plots of the
// selected robot's signals. The page's script is web/dist/replay.bundle.js, built into arena.

#ifndef ARENA_REPLAY_REPLAY_PAGE_H
#define ARENA_REPLAY_REPLAY_PAGE_H

#include <filesystem>
#include <ostream>
#include <string>

#include "arena/world/loading/world_parameters.h"

namespace arena::replay {

// What a page is made of.
struct ReplayInputs {
  std::filesystem::path recording;
  // What the page and messages call the recording; empty: its path.
  std::string recording_name;
  std::filesystem::path world;  // empty: none (the robots are drawn as plain markers)
  // The run's seed and binding keys (--set): the world is loaded with them, as the run was.
  world::WorldParameters parameters;
};

// Writes the page of the recording (and of the world, when one is given). Problems go to errors,
// as one line each. Returns the exit status: 0, or 2 for a file that is not a recording, a bad
// world, a recording of robots the world lacks, a page that would be one of its own inputs, or a
// page that cannot be written. The page appears only once complete: an earlier one of the name
// stays until then, and stays when this one fails.
int write_replay_page(const ReplayInputs& inputs, const std::filesystem::path& page_file,
                      std::ostream& errors);

}  // namespace arena::replay

#endif  // ARENA_REPLAY_REPLAY_PAGE_H
