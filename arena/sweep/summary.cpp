#include "arena/sweep/summary.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "arena/files/bounded_json.h"
#include "arena/files/pending_file.h"
#include "arena/files/run_status_file.h"
#include "arena/replay/recording_reader.h"
#include "arena/world/outputs/recording_fields.h"

namespace arena::sweep {

namespace {

bool is_number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
         std::isfinite(value);
}

// Text that a spreadsheet would take for a formula: it starts with = + - @ (or a tab or carriage
// return before one), and is not simply a number such as -0.5.
bool reads_as_formula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos &&
         !is_number(text);
}

// A cell as CSV needs it: quoted when it holds a comma, a quote or a line end; text that a
// spreadsheet would take for a formula is quoted behind a single quote, so that it shows as text.
std::string cell(const std::string& text) {
  bool formula = reads_as_formula(text);
  if (!formula && text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// A line or file of JSON as a run left it; anything else (not JSON, too deep, a key
// given twice) is discarded.
nlohmann::json parsed_or_discarded(const std::string& text) {
  try {
    return host::parse_bounded_json<nlohmann::json>(text, "", false);
  } catch (const host::BoundedJsonError&) {
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}

void write_row(std::ostream& output, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) output << (i ? "," : "") << cell(cells[i]);
  output << '\n';
}

struct RobotTrack {
  RobotMeasures measures;
  std::set<std::string> touched;
  bool started = false;
};

}  // namespace

RecordingMeasures measure_recording(std::istream& recording) {
  namespace field = recording_field;
  RecordingMeasures result;
  std::vector<RobotTrack> tracks;
  std::map<std::string, std::size_t> track_of;
  replay::RecordingReader reader(recording);
  // A line of a robot has its name and position; the measures take what else it has, as they
  // find it, of whatever form of the recording.
  while (std::optional<replay::RecordingLine> line = reader.next()) {
    const nlohmann::ordered_json& entry = line->json;
    if (!entry.is_object() || !entry.contains(field::robot) || !entry[field::robot].is_string() ||
        !entry.value(field::x, nlohmann::ordered_json()).is_number() ||
        !entry.value(field::y, nlohmann::ordered_json()).is_number())
      continue;
    std::string robot = entry[field::robot].get<std::string>();
    auto [found, added] = track_of.try_emplace(robot, tracks.size());
    if (added) tracks.push_back({{robot}, {}, false});
    RobotTrack& track = tracks[found->second];
    double x = entry[field::x].get<double>(), y = entry[field::y].get<double>();
    if (track.started)
      track.measures.distance += std::hypot(x - track.measures.x, y - track.measures.y);
    track.started = true;
    track.measures.x = x;
    track.measures.y = y;
    if (entry.contains(field::yaw) && entry[field::yaw].is_number())
      track.measures.yaw = entry[field::yaw].get<double>();
    if (entry.contains(field::contacts) && entry[field::contacts].is_array() &&
        !entry[field::contacts].empty()) {
      ++track.measures.contact_steps;
      for (const auto& thing : entry[field::contacts])
        if (thing.is_string()) track.touched.insert(thing.get<std::string>());
    }
    if (entry.contains(field::time) && entry[field::time].is_number())
      result.last_time = std::max(result.last_time, entry[field::time].get<double>());
  }
  for (RobotTrack& track : tracks) {
    track.measures.touched = static_cast<int>(track.touched.size());
    result.robots.push_back(track.measures);
  }
  return result;
}

std::string write_run_status(const std::filesystem::path& file, const RunOutcome& outcome) {
  nlohmann::ordered_json status = {{"exit_status", outcome.exit_status},
                                   {"wall_seconds", outcome.wall_seconds}};
  std::ofstream output(file, std::ios::binary);
  output << status.dump() << '\n';
  output.close();
  if (!output) return fmt::format("cannot write the run's status {}", file.string());
  return {};
}

std::optional<RunOutcome> read_run_status(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  std::ostringstream text;
  text << input.rdbuf();
  nlohmann::json status = parsed_or_discarded(text.str());
  if (!status.is_object() || !status.value("exit_status", nlohmann::json()).is_number_integer() ||
      !status.value("wall_seconds", nlohmann::json()).is_number())
    return std::nullopt;
  return RunOutcome{status["exit_status"].get<int>(), status["wall_seconds"].get<double>()};
}

namespace {

// The measures of one robot in each row, in this order.
constexpr const char* robot_measures[] = {"distance", "x", "y", "yaw", "contact_steps", "touched"};

std::vector<std::string> summary_header(const Sweep& sweep,
                                        const std::vector<std::string>& robots) {
  std::vector<std::string> header{"run", "world", "seed"};
  for (const SweepSetting& setting : sweep.settings) header.push_back(setting.key);
  for (const char* name : {"duration", "repeat", "exit_status", "wall_seconds", "speed_factor"})
    header.push_back(name);
  for (const std::string& robot : robots)
    for (const char* measure : robot_measures) header.push_back(robot + "." + measure);
  return header;
}

// A row's cells of the run itself: its parameters and how it ended; counts it in failed when it
// failed or left no status.
std::vector<std::string> run_cells(const SweepRun& run, const std::filesystem::path& output,
                                   double recorded_time, int& failed) {
  std::vector<std::string> row{run.id, run.world->written,
                               run.seed ? fmt::format("{}", *run.seed) : ""};
  for (const auto& [key, value] : run.settings) row.push_back(value);
  row.push_back(fmt::format("{}", run.duration));
  row.push_back(fmt::format("{}", run.repeat));

  std::optional<RunOutcome> outcome = read_run_status(run_status(output, run));
  if (!outcome || outcome->exit_status != 0) ++failed;
  // The run's own figures, as arena wrote them; a run that left none (it crashed, or never
  // started) has its recorded time over the wall time the sweep measured.
  std::optional<double> speed;
  if (auto ended = host::read_run_status(run_arena_status(output, run)))
    speed = ended->speed_factor;
  if (!speed && outcome && outcome->wall_seconds > 0 && recorded_time > 0)
    speed = recorded_time / outcome->wall_seconds;
  row.push_back(outcome ? fmt::format("{}", outcome->exit_status) : "-1");
  row.push_back(outcome ? fmt::format("{:.3f}", outcome->wall_seconds) : "");
  row.push_back(speed ? fmt::format("{:.2f}", *speed) : "");
  return row;
}

// A robot's measures in the run, or empty cells for a robot the run did not record.
void add_robot_cells(std::vector<std::string>& row, const RecordingMeasures& measures,
                     const std::string& robot) {
  auto found = std::find_if(measures.robots.begin(), measures.robots.end(),
                            [&](const RobotMeasures& m) { return m.robot == robot; });
  if (found == measures.robots.end()) {
    row.insert(row.end(), std::size(robot_measures), "");
    return;
  }
  row.push_back(fmt::format("{:.6f}", found->distance));
  row.push_back(fmt::format("{}", found->x));
  row.push_back(fmt::format("{}", found->y));
  row.push_back(fmt::format("{}", found->yaw));
  row.push_back(fmt::format("{}", found->contact_steps));
  row.push_back(fmt::format("{}", found->touched));
}

}  // namespace

std::filesystem::path summary_file(const std::filesystem::path& output) {
  return output / "summary.csv";
}

int write_summary(const Sweep& sweep, const std::vector<SweepRun>& runs,
                  const std::filesystem::path& output) {
  std::vector<RecordingMeasures> measures;
  std::vector<std::string> robots;  // every run's robots, in the order they first appear
  for (const SweepRun& run : runs) {
    std::ifstream recording(run_recording(output, run), std::ios::binary);
    measures.push_back(measure_recording(recording));
    for (const RobotMeasures& robot : measures.back().robots)
      if (std::find(robots.begin(), robots.end(), robot.robot) == robots.end())
        robots.push_back(robot.robot);
  }

  // Written whole when complete: a summary of an earlier sweep stays until then.
  std::ostringstream csv;
  write_row(csv, summary_header(sweep, robots));
  int failed = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::vector<std::string> row = run_cells(runs[i], output, measures[i].last_time, failed);
    for (const std::string& robot : robots) add_robot_cells(row, measures[i], robot);
    write_row(csv, row);
  }
  std::string problem = host::write_whole_file(summary_file(output), csv.str(), "the summary");
  if (!problem.empty()) throw std::runtime_error(problem);
  return failed;
}

}  // namespace arena::sweep
