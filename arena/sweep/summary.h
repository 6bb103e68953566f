// The summary of a sweep: one CSV row per run, in grid order, with the run's parameters, how it
// ended, its speed, and what each robot did according to its recording.

#ifndef ARENA_SWEEP_SUMMARY_H
#define ARENA_SWEEP_SUMMARY_H

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "arena/sweep/run_pool.h"
#include "arena/sweep/sweep_file.h"
#include "arena/sweep/sweep_runs.h"

namespace arena::sweep {

// What one robot did in a run, from its recorded lines.
struct RobotMeasures {
  std::string robot;
  double distance = 0;           // metres: the sum of its x-y steps from line to line
  double x = 0, y = 0, yaw = 0;  // its last line's pose
  int contact_steps = 0;         // lines whose contacts are not empty
  int touched = 0;               // distinct things it touched in the whole run
};

struct RecordingMeasures {
  std::vector<RobotMeasures> robots;  // in the order they first appear
  double last_time = 0;               // simulated seconds of the last line
};

// Reads a recording; a line that is not a robot's line of the recording is skipped.
RecordingMeasures measure_recording(std::istream& recording);

// A run's status file as the sweep saw the run's process end: its exit status and how long it
// took, written when it ends. Writing returns what went wrong, empty when it is written.
std::string write_run_status(const std::filesystem::path& file, const RunOutcome& outcome);
std::optional<RunOutcome> read_run_status(const std::filesystem::path& file);

// Writes OUTPUT/summary.csv from the runs' files; returns the number of runs that failed (ended
// with a status other than 0, or left no status).
int write_summary(const Sweep& sweep, const std::vector<SweepRun>& runs,
                  const std::filesystem::path& output);

std::filesystem::path summary_file(const std::filesystem::path& output);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SUMMARY_H
