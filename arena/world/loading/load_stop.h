// A stop request (Ctrl-C, a polite kill) ends the load of a world as it ends a run: the load looks
// for one between its steps and within each step that grows with the world (each copy placed and
// made, each robot's bindings read), and ends by LoadStopped. The XML library's reading, copying
// and printing of the whole document and MuJoCo's compiling of it cannot be asked to stop (MuJoCo
// takes minutes for tens of thousands of robots): during them a stop ends arena at once
// (host::StopEndsAtOnce), as no controller has started and no output is open yet.

#ifndef ARENA_WORLD_LOADING_LOAD_STOP_H
#define ARENA_WORLD_LOADING_LOAD_STOP_H

#include <filesystem>
#include <stdexcept>

namespace arena::world {

// The load of a world was stopped; the message names the file.
class LoadStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws LoadStopped when a stop has been requested.
void end_load_if_stopped(const std::filesystem::path& file);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_LOAD_STOP_H
