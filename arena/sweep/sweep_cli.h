// The command line of `arena sweep` and `arena sweep-task`, added to arena's own.

#ifndef ARENA_SWEEP_SWEEP_CLI_H
#define ARENA_SWEEP_SWEEP_CLI_H

#include <CLI/CLI.hpp>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "arena/sweep/sweep_command.h"

namespace arena::sweep {

class SweepCommands {
 public:
  explicit SweepCommands(CLI::App& app);
  // After parsing: the exit status of the sweep subcommand given, or nothing when neither was.
  std::optional<int> run(std::ostream& errors);

 private:
  CLI::App& app_;
  CLI::App* sweep_ = nullptr;
  CLI::App* task_ = nullptr;
  SweepOptions options_;
  std::string run_list_;
  std::string task_index_;
};

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SWEEP_CLI_H
