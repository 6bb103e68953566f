// `arena replay`: one self-contained HTML page (script, style and data inlined, nothing fetched)
// that shows a recorded run in 3D with a time slider, play and step controls, and plots of the
// selected robot's signals. The page's script is web/dist/replay.bundle.js, built into arena.

#ifndef ARENA_REPLAY_REPLAY_PAGE_H
#define ARENA_REPLAY_REPLAY_PAGE_H

#include <filesystem>
#include <ostream>

namespace arena::replay {

// Writes the page of the recording (and of the world, when one is given: without it the robots
// are drawn as plain markers). Problems go to errors, as one line each. Returns the exit status:
// 0, or 2 for a file that is not a recording, a bad world, a recording of robots the world lacks,
// or a page that cannot be written.
int write_replay_page(const std::filesystem::path& recording_file,
                      const std::filesystem::path& world_file,
                      const std::filesystem::path& page_file, std::ostream& errors);

}  // namespace arena::replay

#endif  // ARENA_REPLAY_REPLAY_PAGE_H
