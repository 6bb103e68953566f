// `arena sweep SWEEP.json`: every run of the grid as its own `arena run` process, on the local
// cores or as a Slurm job array, then the summary; `arena sweep-task RUN_LIST` runs one of them
// (a Slurm task's part).

#ifndef ARENA_SWEEP_SWEEP_COMMAND_H
#define ARENA_SWEEP_SWEEP_COMMAND_H

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace arena::sweep {

// The most runs a sweep makes unless told otherwise (--max-runs): a grid of more is most likely a
// mistake, and its run list, folders and summary grow with it.
inline constexpr std::size_t default_max_runs = 10000;

struct SweepOptions {
  std::filesystem::path sweep_file;
  std::filesystem::path output;  // empty: sweep-<the sweep file's name> in the current folder
  int jobs = 0;                  // 0: one per core
  bool slurm = false;
  std::size_t max_runs = default_max_runs;
  std::vector<std::string> programs;  // arena's own --programs, passed on to each run
  double record_every = 0;            // over the sweep file's record_every when more than 0
};

// Returns the sweep's exit status: 0 when every run ended with 0, 1 when any did not (or the
// summary could not be written), 2 for a bad sweep file or an output folder that cannot be made.
int run_sweep(const SweepOptions& options, std::ostream& errors);

// A run's index as written: a whole number from 0, digits only (no sign, no spaces).
std::optional<std::size_t> run_index(const std::string& text);

// Runs the run at `index` of the run list (the Slurm array's task id when none is given), keeps
// its status beside its recording, and returns its exit status.
int run_sweep_task(const std::filesystem::path& run_list, std::optional<std::size_t> index,
                   std::ostream& errors);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SWEEP_COMMAND_H
