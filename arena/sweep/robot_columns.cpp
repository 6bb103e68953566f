/*
 * Fixes the summary's robot columns for a whole sweep, then fills one row per run. The constructor
 * scans all the runs to choose the column groups, and header() and cells() both walk those groups
 * in the same order: run figures, then aggregates or per-robot blocks. A change to one of the two
 * needs the same change in the other, or values land under the wrong heading. What a run lacks
 * becomes empty cells, so its row keeps its width.
 */
#include "arena/sweep/robot_columns.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/sweep/summary.h"

namespace arena::sweep {

namespace {

using measure::RecordingMeasures;
using measure::RobotMeasures;

// The figures of one robot, in this order.
constexpr const char* robot_figures[] = {"distance", "x", "y", "yaw", "contact_steps", "touched"};
constexpr const char* aggregates[] = {"mean", "min", "max"};

// The values must stay in the order and number of robot_figures, whose size bounds the index into
// them.
std::vector<double> figures_of(const RobotMeasures& robot) {
  return {robot.distance,
          robot.x,
          robot.y,
          robot.yaw,
          static_cast<double>(robot.contact_steps),
          static_cast<double>(robot.touched)};
}

// A figure to the micrometre (or the millionth), written as its shortest decimal.
std::string number(double value) {
  double rounded = std::round(value * 1e6) / 1e6;
  // A tiny negative such as -0.0000001 rounds to -0.0, which equals 0 and so is written as "0",
  // not "-0".
  return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

void add_robot_cells(std::vector<std::string>& row, const RobotMeasures* robot) {
  if (!robot) {
    row.insert(row.end(), std::size(robot_figures), "");
    return;
  }
  // Distance keeps six decimals, so 1.5 gives "1.500000" here, where x gives "1.5".
  row.push_back(fmt::format("{:.6f}", robot->distance));
  row.push_back(fmt::format("{}", robot->x));
  row.push_back(fmt::format("{}", robot->y));
  row.push_back(fmt::format("{}", robot->yaw));
  row.push_back(fmt::format("{}", robot->contact_steps));
  row.push_back(fmt::format("{}", robot->touched));
}

// Each figure's mean, min and max over the run's robots.
void add_aggregate_cells(std::vector<std::string>& row, const RecordingMeasures& run) {
  // Without robots the mean would be 0/0 and the extremes infinite, so the 6 x 3 cells stay blank.
  if (run.robots.empty()) {
    row.insert(row.end(), std::size(robot_figures) * std::size(aggregates), "");
    return;
  }
  std::size_t count = std::size(robot_figures);
  // The infinities let the first robot set both extremes; distances 1 and 4 end as "2.5", "1",
  // "4".
  std::vector<double> sum(count, 0), low(count, std::numeric_limits<double>::infinity()),
      high(count, -std::numeric_limits<double>::infinity());
  for (const RobotMeasures& robot : run.robots) {
    std::vector<double> figures = figures_of(robot);
    for (std::size_t f = 0; f < count; ++f) {
      sum[f] += figures[f];
      low[f] = std::min(low[f], figures[f]);
      high[f] = std::max(high[f], figures[f]);
    }
  }
  for (std::size_t f = 0; f < count; ++f) {
    row.push_back(number(sum[f] / static_cast<double>(run.robots.size())));
    row.push_back(number(low[f]));
    row.push_back(number(high[f]));
  }
}

}  // namespace

RobotColumns::RobotColumns(const std::vector<RecordingMeasures>& runs) {
  for (const RecordingMeasures& run : runs) {
    run_figures_ = run_figures_ || run.robots.size() >= 2;
    aggregated_ = aggregated_ || run.robots.size() > per_robot_columns_up_to;
    for (const RobotMeasures& robot : run.robots)
      if (std::find(robots_.begin(), robots_.end(), robot.robot) == robots_.end())
        robots_.push_back(robot.robot);
  }
  // One run over the limit switches every row to aggregates, so the names must go or both layouts
  // would appear.
  if (aggregated_) robots_.clear();
}

std::vector<std::string> RobotColumns::header() const {
  std::vector<std::string> header;
  if (run_figures_) header = measure::run_figure_names();
  if (aggregated_)
    for (const char* figure : robot_figures)
      for (const char* aggregate : aggregates)
        header.push_back(std::string(figure) + "." + aggregate);
  for (const std::string& robot : robots_)
    for (const char* figure : robot_figures) header.push_back(robot + "." + figure);
  return header;
}

std::vector<std::string> RobotColumns::cells(const RecordingMeasures& run) const {
  std::vector<std::string> row;
  if (run_figures_)
    for (const auto& [name, value] : measure::run_figures(run))
      row.push_back(value && !run.robots.empty() ? number(*value) : "");
  if (aggregated_) add_aggregate_cells(row, run);
  for (const std::string& robot : robots_) {
    // Matching by name keeps a robot in its column whatever its position in this run.
    auto found = std::find_if(run.robots.begin(), run.robots.end(),
                              [&](const RobotMeasures& m) { return m.robot == robot; });
    add_robot_cells(row, found == run.robots.end() ? nullptr : &*found);
  }
  return row;
}

}  // namespace arena::sweep
