// The summary's columns of what the robots did: the run's figures (robots, path length, the
// swarm's figures) once any run has two robots, then six columns per robot for a few robots, or,
// for a swarm, each per-robot figure's mean, min and max over the robots.

#ifndef ARENA_SWEEP_ROBOT_COLUMNS_H
#define ARENA_SWEEP_ROBOT_COLUMNS_H

#include <string>
#include <vector>

#include "arena/measure/recording_measures.h"

namespace arena::sweep {

class RobotColumns {
 public:
  // The columns that fit every run of the sweep: the same for every row.
  explicit RobotColumns(const std::vector<measure::RecordingMeasures>& runs);

  std::vector<std::string> header() const;
  // One run's cells; empty cells for what it did not record.
  std::vector<std::string> cells(const measure::RecordingMeasures& run) const;

 private:
  bool run_figures_ = false;         // any run has two robots or more
  bool aggregated_ = false;          // any run has more robots than per_robot_columns_up_to
  std::vector<std::string> robots_;  // every run's robots, in the order they first appear
};

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_ROBOT_COLUMNS_H
