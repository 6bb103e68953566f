/*
 * Measures a run in one pass over its recording. measure_recording keeps a track per robot, in
 * order of first appearance, and brings it up to date from each usable line. When a line's time
 * passes a sampling moment, the swarm is measured from the tracks before that line changes them,
 * and the weighted sums become means after the last line. run_figures then lays the result out as
 * named cells, matched by position with run_figure_names.
 */
#include "arena/measure/recording_measures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "arena/replay/recording_reader.h"
#include "arena/world/outputs/recording_fields.h"

namespace arena::measure {

namespace {

// touched is a set, so a thing touched on many lines counts once; its size reaches
// measures.touched only after the last line.
struct RobotTrack {
  RobotMeasures measures;
  std::set<std::string> touched;
  bool started = false;
};

// The sums of the swarm's figures at the moments sampled, for their means.
struct FigureSums {
  SwarmFigures sum;
  double moments = 0;

  // times is how many sampling moments the same figures stand for, so a gap of three moments costs
  // one measurement added with weight 3.
  void add(const SwarmFigures& figures, double times) {
    sum.nearest_neighbour += times * figures.nearest_neighbour;
    sum.largest_cluster += times * figures.largest_cluster;
    sum.clusters += times * figures.clusters;
    sum.hull_area += times * figures.hull_area;
    moments += times;
  }
  // Needs at least one moment added, or it divides by zero; measure_recording adds the end's
  // figures first.
  SwarmFigures mean() const {
    return {sum.nearest_neighbour / moments, sum.largest_cluster / moments, sum.clusters / moments,
            sum.hull_area / moments};
  }
};

std::vector<Position> positions(const std::vector<RobotTrack>& tracks) {
  std::vector<Position> result;
  result.reserve(tracks.size());
  for (const RobotTrack& track : tracks) result.push_back({track.measures.x, track.measures.y});
  return result;
}

// The figure's name at the end, and over the run.
constexpr const char* swarm_figure_names[] = {"nearest_neighbour", "largest_cluster", "clusters",
                                              "hull_area"};
constexpr const char* over_run_suffix = ".run_mean";

// The order has to match swarm_figure_names, because run_figures pairs the two by index.
std::vector<double> values(const SwarmFigures& figures) {
  return {figures.nearest_neighbour, figures.largest_cluster, figures.clusters, figures.hull_area};
}

}  // namespace

RecordingMeasures measure_recording(std::istream& recording, const MeasureSettings& settings) {
  namespace field = recording_field;
  RecordingMeasures result;
  std::vector<RobotTrack> tracks;
  std::map<std::string, std::size_t> track_of;
  FigureSums sampled;
  double next_sample = sample_every;
  replay::RecordingReader reader(recording);
  // A line of a robot has its name and position; the measures take what else it has, as they
  // find it, of whatever form of the recording.
  while (std::optional<replay::RecordingLine> line = reader.next()) {
    const nlohmann::ordered_json& entry = line->json;
    // A blank or unparsable line holds a discarded value, which is no object, so it is skipped
    // here. The reader's problem text is not consulted: a line with a fault elsewhere still counts
    // if its name and position are good.
    if (!entry.is_object() || !entry.contains(field::robot) || !entry[field::robot].is_string() ||
        !entry.value(field::x, nlohmann::ordered_json()).is_number() ||
        !entry.value(field::y, nlohmann::ordered_json()).is_number())
      continue;
    // A line without a numeric time takes the latest time so far, which triggers no sample.
    double time = entry.contains(field::time) && entry[field::time].is_number()
                      ? entry[field::time].get<double>()
                      : result.last_time;
    // The first line past a multiple of the sampling: the swarm as it was at that moment, each
    // robot at its latest line, stands for every multiple passed since the last line.
    if (time > next_sample && std::isfinite(time)) {
      // With next_sample at 1 and a line at 3.5, floor(2.5) + 1 = 3 moments (1, 2 and 3) have
      // passed, and next_sample becomes 4.
      double passed = std::floor((time - next_sample) / sample_every) + 1;
      if (tracks.size() >= 2)
        sampled.add(swarm_figures(positions(tracks), settings.cluster_distance), passed);
      // Moves on even when fewer than two robots were known, so those moments stay out of the
      // mean.
      next_sample += passed * sample_every;
    }
    std::string robot = entry[field::robot].get<std::string>();
    // For a new robot the index stored is the slot that push_back fills next.
    auto [found, added] = track_of.try_emplace(robot, tracks.size());
    if (added) tracks.push_back({{robot}, {}, false});
    RobotTrack& track = tracks[found->second];
    double x = entry[field::x].get<double>(), y = entry[field::y].get<double>();
    // The first line only sets the position, or the path would include a step from (0, 0). The
    // step must be added before x and y are overwritten.
    if (track.started)
      track.measures.distance += std::hypot(x - track.measures.x, y - track.measures.y);
    track.started = true;
    track.measures.x = x;
    track.measures.y = y;
    if (entry.contains(field::yaw) && entry[field::yaw].is_number())
      track.measures.yaw = entry[field::yaw].get<double>();
    if (entry.contains(field::contacts) && entry[field::contacts].is_array() &&
        !entry[field::contacts].empty()) {
      // Counts lines, not contacts: one line naming two things adds 1 here and two names to
      // touched.
      ++track.measures.contact_steps;
      for (const auto& thing : entry[field::contacts])
        if (thing.is_string()) track.touched.insert(thing.get<std::string>());
    }
    result.last_time = std::max(result.last_time, time);
  }
  for (RobotTrack& track : tracks) {
    track.measures.touched = static_cast<int>(track.touched.size());
    result.robots.push_back(track.measures);
  }
  if (tracks.size() >= 2) {
    result.at_end = swarm_figures(positions(tracks), settings.cluster_distance);
    // The end weighs as one more moment: two samples of 0.3 and an end of 0.6 give a mean of 0.4.
    sampled.add(*result.at_end, 1);
    result.over_run = sampled.mean();
  }
  return result;
}

std::vector<std::string> run_figure_names() {
  std::vector<std::string> names{"robots", "path_length"};
  for (const char* name : swarm_figure_names) names.push_back(name);
  for (const char* name : swarm_figure_names) names.push_back(std::string(name) + over_run_suffix);
  return names;
}

std::vector<std::pair<std::string, std::optional<double>>> run_figures(
    const RecordingMeasures& measures) {
  double path_length = 0;
  for (const RobotMeasures& robot : measures.robots) path_length += robot.distance;
  std::vector<std::optional<double>> cells{static_cast<double>(measures.robots.size()),
                                           path_length};
  for (const std::optional<SwarmFigures>& figures : {measures.at_end, measures.over_run}) {
    std::vector<double> numbers = figures ? values(*figures) : std::vector<double>();
    // Missing figures still fill their cells, as nullopt, so there are always ten cells for the
    // ten names.
    for (std::size_t i = 0; i < std::size(swarm_figure_names); ++i)
      cells.push_back(figures ? std::optional<double>(numbers[i]) : std::nullopt);
  }
  std::vector<std::string> names = run_figure_names();
  std::vector<std::pair<std::string, std::optional<double>>> result;
  for (std::size_t i = 0; i < names.size(); ++i) result.emplace_back(names[i], cells[i]);
  return result;
}

}  // namespace arena::measure
