// Starting a program as a child process whose cost does not grow with arena's open descriptors.
//
// posix_spawn copies the parent's whole descriptor table into the child and then closes what the
// child must not keep: with thousands of controllers each holding a link and two pipes, every
// start copies and closes every other controller's descriptors, and starting n controllers costs
// n squared. Here the child shares the table until it takes a private copy of just its lowest
// few slots, where the parent has put the three descriptors the child keeps.

#ifndef ARENA_HOST_PROCESS_SPAWN_H
#define ARENA_HOST_PROCESS_SPAWN_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace arena::host {

// What a new child becomes: the program, its arguments (the first is its name) and environment
// ("NAME=VALUE"), the folder it starts in, and the descriptors that become its standard output,
// its standard error and its descriptor 3. Standard input is arena's; nothing else is inherited.
// The child leads a process group of its own, with every signal at its default and none blocked.
struct SpawnRequest {
  std::string executable;
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
  std::string directory;
  int output = -1;
  int error = -1;
  int third = -1;
};

// What went wrong starting a child: the step ("enter DIRECTORY", "run EXECUTABLE", ...) and its
// errno.
struct SpawnFailure {
  std::string step;
  int error = 0;
};

// Starts the child and returns its pid once it runs the program, or -1 with `failure` filled in
// when it could not (a folder it cannot enter, a program it cannot run): the child then has
// ended and is reaped. Safe to call from several threads.
pid_t spawn_process(const SpawnRequest& request, SpawnFailure& failure);

}  // namespace arena::host

#endif  // ARENA_HOST_PROCESS_SPAWN_H
