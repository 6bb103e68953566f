// `arena view WORLD`: the run of `arena run`, shown live in a window as it goes. The viewer
// watches the run between physics steps: it keeps the pace the user chose, holds the run while it
// is paused, and draws at most as often as the display shows frames and never so often that
// drawing takes more than a quarter of the time; the run itself is the same, byte for byte in its
// recording, as when nobody watches.

#ifndef ARENA_VIEW_WORLD_VIEWER_H
#define ARENA_VIEW_WORLD_VIEWER_H

#include <filesystem>
#include <ostream>
#include <string>

#include "arena/run/world_run.h"

namespace arena::view {

struct ViewSettings {
  std::string speed = "x1";  // the speed to start at: x0.25 .. x16 or max
  bool paused = false;       // the run starts paused, at time 0
  // At the run's end the window stays open on its last frame, paused, until Esc or its closing.
  bool hold = false;
  // A file the viewer rewrites with its state (simulated time, paused or not, frames drawn) each
  // time it draws or pauses, for tests and scripts that watch the viewer; empty: none.
  std::filesystem::path status;
};

// The speed label is valid ("x2", "0.5", "max", ...).
bool is_speed(const std::string& label);

// Runs the world as run_world does, shown in a window until the run ends (with hold: until Esc or
// the window's closing after it), the window is closed or Esc is pressed (every controller ends
// cleanly, as with Ctrl-C); a reset starts the run anew (the recording, traces and video start
// over). Without a display: one line, exit status 2.
int view_world(const world::RunOptions& options, const ViewSettings& settings,
               std::ostream& console, std::ostream& errors);

}  // namespace arena::view

#endif  // ARENA_VIEW_WORLD_VIEWER_H
