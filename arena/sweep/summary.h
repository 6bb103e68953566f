// The summary of a sweep: one CSV row per run, in grid order, with the run's parameters, how it
// ended, its speed, what each robot (or the swarm) did according to its recording, and the
// figures of the sweep's measure program.

#ifndef ARENA_SWEEP_SUMMARY_H
#define ARENA_SWEEP_SUMMARY_H

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arena/sweep/run_pool.h"
#include "arena/sweep/sweep_file.h"
#include "arena/sweep/sweep_runs.h"

namespace arena::sweep {

// A run's status file as the sweep saw the run's process end: its exit status and how long it
// took, written when it ends. Writing returns what went wrong, empty when it is written.
std::string write_run_status(const std::filesystem::path& file, const RunOutcome& outcome);
std::optional<RunOutcome> read_run_status(const std::filesystem::path& file);

// Above this many robots in a run, the summary gives each per-robot figure's mean, min and max
// over the robots in place of columns per robot (docs/sweeps.md).
inline constexpr std::size_t per_robot_columns_up_to = 8;

struct SummaryCounts {
  int failed_runs = 0;      // ended with a status other than 0, or left no status
  int failed_measures = 0;  // runs whose measure program failed (each said on errors)
};

// Writes OUTPUT/summary.csv from the runs' files, with the sweep's measure program run on each
// run's recording; says each measure program's failure, naming the run, on errors.
SummaryCounts write_summary(const Sweep& sweep, const std::vector<SweepRun>& runs,
                            const std::filesystem::path& output, std::ostream& errors);

std::filesystem::path summary_file(const std::filesystem::path& output);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SUMMARY_H
