// A pool of processes: commands run at most N at once, each with its standard error in a file of
// its own, each one's exit status and wall time told as it ends.

#ifndef ARENA_SWEEP_RUN_POOL_H
#define ARENA_SWEEP_RUN_POOL_H

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace arena::sweep {

struct PoolCommand {
  std::filesystem::path executable;
  std::vector<std::string> arguments;  // after the executable
  // Its standard error, in a folder made as it starts; standard output is dropped.
  std::filesystem::path errors;
};

struct RunOutcome {
  // The exit code, 128 + N for a process ended by signal N (as a shell says it), 127 for a
  // command that could not be started.
  int exit_status = 0;
  double wall_seconds = 0;
};

// Runs the commands in their order, at most `jobs` at once, and calls `finished` with each one's
// index and outcome as it ends. A stop request (Ctrl-C) starts no more commands and asks the
// running ones to stop; those never started get no call. Should this process die without asking
// (kill -9), each running command is asked to stop (SIGTERM) all the same.
void run_pool(const std::vector<PoolCommand>& commands, int jobs,
              const std::function<void(std::size_t, const RunOutcome&)>& finished);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_RUN_POOL_H
