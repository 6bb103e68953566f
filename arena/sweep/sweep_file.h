// A sweep file: the grid of runs that `arena sweep` makes, worlds x seeds x parameter values x
// durations, each combination run `repeat` times (docs/sweeps.md).

#ifndef ARENA_SWEEP_SWEEP_FILE_H
#define ARENA_SWEEP_SWEEP_FILE_H

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena::sweep {

struct SweepWorld {
  std::string written;         // as the sweep file has it: what the summary shows
  std::filesystem::path path;  // where it is: relative to the sweep file's folder
};

// One `--set ROBOT.KEY=VALUE` of the grid (or ROBOT.DEVICE.KEY, copies:ROBOT.KEY) and the values
// it takes.
struct SweepSetting {
  std::string key;  // ROBOT.KEY
  std::vector<std::string> values;
};

struct Sweep {
  std::vector<SweepWorld> worlds;
  std::vector<std::uint64_t> seeds;  // empty: runs get no --seed
  std::vector<SweepSetting> settings;
  std::vector<double> durations;
  int repeat = 1;
  std::vector<std::string> options;        // more `arena run` options, given to every run
  std::vector<std::string> slurm_options;  // more sbatch options, for --slurm
  double record_every = 0;  // each run's --record-every (a thinned recording); 0: every step
  // The user's measure program, run on each run's recording for the summary; empty: none.
  std::filesystem::path measure;
  std::optional<double> cluster_distance;  // metres; none: the measures' default
};

// A sweep file that cannot be used; the message names the file and the field.
class SweepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Sweep parse_sweep(const std::string& json_text, const std::string& source_name,
                  const std::filesystem::path& folder);
Sweep load_sweep(const std::filesystem::path& file);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SWEEP_FILE_H
