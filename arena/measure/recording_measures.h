// The measures of one run from its recording: what each robot did, and, for two robots or more,
// the swarm's figures at the end and their means over the run (docs/measures.md).

#ifndef ARENA_MEASURE_RECORDING_MEASURES_H
#define ARENA_MEASURE_RECORDING_MEASURES_H

#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/measure/swarm_figures.h"

namespace arena::measure {

// The swarm's figures over time are taken at every whole multiple of this many simulated seconds.
inline constexpr double sample_every = 1.0;

struct MeasureSettings {
  double cluster_distance = default_cluster_distance;  // metres
};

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
  // With two robots or more: at each robot's last line, and the mean of the figures at each
  // multiple of sample_every and at the end.
  std::optional<SwarmFigures> at_end;
  std::optional<SwarmFigures> over_run;
};

// Reads a recording; a line that is not a robot's line of the recording is skipped.
RecordingMeasures measure_recording(std::istream& recording, const MeasureSettings& settings = {});

// The figures of the run as a whole, in their order, as the summary's columns and `arena measure`
// name them: robots, path_length, then each swarm figure at the end and over the run (none for
// fewer than two robots).
std::vector<std::pair<std::string, std::optional<double>>> run_figures(
    const RecordingMeasures& measures);

// The names of run_figures, whatever the run.
std::vector<std::string> run_figure_names();

}  // namespace arena::measure

#endif  // ARENA_MEASURE_RECORDING_MEASURES_H
