// The runs of a sweep in grid order, each run's `arena run` arguments, and the run list file that
// a Slurm job array's tasks read them from.

#ifndef ARENA_SWEEP_SWEEP_RUNS_H
#define ARENA_SWEEP_SWEEP_RUNS_H

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "arena/sweep/sweep_file.h"

namespace arena::sweep {

struct SweepRun {
  std::string id;  // the run's number in grid order, zero-padded: its folder's name
  const SweepWorld* world = nullptr;
  std::optional<std::uint64_t> seed;
  std::vector<std::pair<std::string, std::string>> settings;  // ROBOT.KEY, value
  double duration = 0;
  int repeat = 1;  // 1 .. the sweep's repeat
};

// How many runs the grid has, without making them: worlds x seeds x each setting's values x
// durations x repeat; nothing when the count overflows.
std::optional<std::size_t> count_runs(const Sweep& sweep);

// Every run of the sweep, in grid order: worlds, then seeds, then each setting's values (the
// first setting varies slowest), then durations, then repeats.
std::vector<SweepRun> expand_sweep(const Sweep& sweep);

// Where a run's files go.
std::filesystem::path run_folder(const std::filesystem::path& output, const SweepRun& run);
std::filesystem::path run_recording(const std::filesystem::path& output, const SweepRun& run);
std::filesystem::path run_errors(const std::filesystem::path& output, const SweepRun& run);
std::filesystem::path run_status(const std::filesystem::path& output, const SweepRun& run);
// What arena itself wrote of how the run ended (`arena run --status`).
std::filesystem::path run_arena_status(const std::filesystem::path& output, const SweepRun& run);

// The arguments after arena's own executable: the sweep's --programs, then `run WORLD ...`.
std::vector<std::string> run_arguments(const Sweep& sweep, const SweepRun& run,
                                       const std::filesystem::path& output,
                                       const std::vector<std::string>& programs);

// What one run needs to be started by itself: a line of the run list.
struct ListedRun {
  std::string id;
  std::vector<std::string> arguments;  // as run_arguments gives them
  std::filesystem::path errors;
  std::filesystem::path status;
};

class RunListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The run list: one JSON object per line, {"id", "arguments", "errors", "status"}, line N for the
// run at index N of the grid.
void write_run_list(const std::filesystem::path& file, const std::vector<ListedRun>& runs);
ListedRun read_listed_run(const std::filesystem::path& file, std::size_t index);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SWEEP_RUNS_H
