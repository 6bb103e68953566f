// Someone who watches a world run as it goes (the live viewer): told of what the controllers are
// served and print, and given the turn between two physics steps. A watcher reads the world; it
// never changes it, so a run is the same whether it is watched or not.

#ifndef ARENA_RUN_RUN_WATCHER_H
#define ARENA_RUN_RUN_WATCHER_H

#include <string>

#include "arena/world/world.h"
#include "link/wire.h"

namespace arena::world {

class RunWatcher {
 public:
  // Between two physics steps (and once before the first, after the controllers' first steps):
  // may take as long as it likes, to draw, to keep a pace or to hold the run. It ends the run by
  // asking it to stop (host::request_stop), as Ctrl-C does.
  virtual void between_steps(const World& world) = 0;
  // The robot's controller is served this state now.
  virtual void served(int /*robot*/, const link::StepState& /*state*/) {}
  // The robot's controller printed text on its console (also in a quiet run).
  virtual void printed(int /*robot*/, const std::string& /*text*/) {}
  // The run is over: its controllers ended, its outputs closed and its closing line said. The
  // world stays as the run left it while this lasts (the viewer holds its last frame).
  virtual void run_ended(const World& /*world*/) {}

 protected:
  ~RunWatcher() = default;
};

}  // namespace arena::world

#endif  // ARENA_RUN_RUN_WATCHER_H
