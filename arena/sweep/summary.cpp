#include "arena/sweep/summary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "arena/host/pending_file.h"

namespace arena::sweep {

namespace {

// A cell as CSV needs it: quoted when it holds a comma, a quote or a line end.
std::string cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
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
  RecordingMeasures result;
  std::vector<RobotTrack> tracks;
  std::map<std::string, std::size_t> track_of;
  std::string line;
  while (std::getline(recording, line)) {
    nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_object() || !entry.contains("robot") || !entry["robot"].is_string() ||
        !entry.value("x", nlohmann::json()).is_number() ||
        !entry.value("y", nlohmann::json()).is_number())
      continue;
    std::string robot = entry["robot"].get<std::string>();
    auto [found, added] = track_of.try_emplace(robot, tracks.size());
    if (added) tracks.push_back({{robot}, {}, false});
    RobotTrack& track = tracks[found->second];
    double x = entry["x"].get<double>(), y = entry["y"].get<double>();
    if (track.started)
      track.measures.distance += std::hypot(x - track.measures.x, y - track.measures.y);
    track.started = true;
    track.measures.x = x;
    track.measures.y = y;
    if (entry.contains("yaw") && entry["yaw"].is_number())
      track.measures.yaw = entry["yaw"].get<double>();
    if (entry.contains("contacts") && entry["contacts"].is_array() && !entry["contacts"].empty()) {
      ++track.measures.contact_steps;
      for (const auto& thing : entry["contacts"])
        if (thing.is_string()) track.touched.insert(thing.get<std::string>());
    }
    if (entry.contains("time") && entry["time"].is_number())
      result.last_time = std::max(result.last_time, entry["time"].get<double>());
  }
  for (RobotTrack& track : tracks) {
    track.measures.touched = static_cast<int>(track.touched.size());
    result.robots.push_back(track.measures);
  }
  return result;
}

void write_run_status(const std::filesystem::path& file, const RunOutcome& outcome) {
  nlohmann::ordered_json status = {{"exit_status", outcome.exit_status},
                                   {"wall_seconds", outcome.wall_seconds}};
  std::ofstream(file, std::ios::binary) << status.dump() << '\n';
}

std::optional<RunOutcome> read_run_status(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) return std::nullopt;
  nlohmann::json status = nlohmann::json::parse(input, nullptr, false);
  if (!status.is_object() || !status.value("exit_status", nlohmann::json()).is_number_integer() ||
      !status.value("wall_seconds", nlohmann::json()).is_number())
    return std::nullopt;
  return RunOutcome{status["exit_status"].get<int>(), status["wall_seconds"].get<double>()};
}

std::optional<double> closing_speed_factor(std::istream& errors) {
  // "arena: 10.000 s simulated in 0.512 s of wall time (19.5 times real time)"
  static const std::regex closing(R"(^arena: (?:stopped: )?([0-9.]+) s simulated in ([0-9.]+) s)");
  std::optional<double> factor;
  std::string line;
  std::smatch match;
  while (std::getline(errors, line))
    if (std::regex_search(line, match, closing)) {
      double simulated = std::stod(match[1]), wall = std::stod(match[2]);
      factor = wall > 0 ? simulated / wall : 0.0;
    }
  return factor;
}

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
  std::vector<std::string> header{"run", "world", "seed"};
  for (const SweepSetting& setting : sweep.settings) header.push_back(setting.key);
  for (const char* name : {"duration", "repeat", "exit_status", "wall_seconds", "speed_factor"})
    header.push_back(name);
  for (const std::string& robot : robots)
    for (const char* measure : {"distance", "x", "y", "yaw", "contact_steps", "touched"})
      header.push_back(robot + "." + measure);
  write_row(csv, header);

  int failed = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const SweepRun& run = runs[i];
    std::vector<std::string> row{run.id, run.world->written,
                                 run.seed ? fmt::format("{}", *run.seed) : ""};
    for (const auto& [key, value] : run.settings) row.push_back(value);
    row.push_back(fmt::format("{}", run.duration));
    row.push_back(fmt::format("{}", run.repeat));

    std::optional<RunOutcome> outcome = read_run_status(run_status(output, run));
    if (!outcome || outcome->exit_status != 0) ++failed;
    std::ifstream errors(run_errors(output, run), std::ios::binary);
    std::optional<double> speed = closing_speed_factor(errors);
    if (!speed && outcome && outcome->wall_seconds > 0 && measures[i].last_time > 0)
      speed = measures[i].last_time / outcome->wall_seconds;
    row.push_back(outcome ? fmt::format("{}", outcome->exit_status) : "-1");
    row.push_back(outcome ? fmt::format("{:.3f}", outcome->wall_seconds) : "");
    row.push_back(speed ? fmt::format("{:.2f}", *speed) : "");

    for (const std::string& robot : robots) {
      auto found = std::find_if(measures[i].robots.begin(), measures[i].robots.end(),
                                [&](const RobotMeasures& m) { return m.robot == robot; });
      if (found == measures[i].robots.end()) {
        row.insert(row.end(), 6, "");
        continue;
      }
      row.push_back(fmt::format("{:.6f}", found->distance));
      row.push_back(fmt::format("{}", found->x));
      row.push_back(fmt::format("{}", found->y));
      row.push_back(fmt::format("{}", found->yaw));
      row.push_back(fmt::format("{}", found->contact_steps));
      row.push_back(fmt::format("{}", found->touched));
    }
    write_row(csv, row);
  }
  std::string problem = host::write_whole_file(summary_file(output), csv.str(), "the summary");
  if (!problem.empty()) throw std::runtime_error(problem);
  return failed;
}

}  // namespace arena::sweep
