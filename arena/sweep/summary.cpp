#include "arena/sweep/summary.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "arena/files/bounded_json.h"
#include "arena/files/pending_file.h"
#include "arena/files/run_status_file.h"
#include "arena/measure/measure_program.h"
#include "arena/measure/recording_measures.h"
#include "arena/replay/recording_reader.h"
#include "arena/sweep/robot_columns.h"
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

}  // namespace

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

std::vector<std::string> run_header(const Sweep& sweep) {
  std::vector<std::string> header{"run", "world", "seed"};
  for (const SweepSetting& setting : sweep.settings) header.push_back(setting.key);
  for (const char* name : {"duration", "repeat", "exit_status", "wall_seconds", "speed_factor"})
    header.push_back(name);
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

// The measure program's figures of each run, by key, and its keys in the order they first
// appear; a run whose program failed (said on errors) has none.
struct ProgramColumns {
  std::vector<std::string> keys;
  std::vector<std::map<std::string, std::string>> runs;
};

ProgramColumns run_measure_programs(const Sweep& sweep, const std::vector<SweepRun>& runs,
                                    const std::filesystem::path& output,
                                    const std::vector<std::string>& taken, std::ostream& errors,
                                    int& failed) {
  ProgramColumns columns;
  columns.runs.resize(runs.size());
  if (sweep.measure.empty()) return columns;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::filesystem::path recording = run_recording(output, runs[i]);
    std::error_code error;
    // A run that recorded nothing (it never started, or failed before its first step) has
    // nothing to measure.
    if (!std::filesystem::is_regular_file(recording, error)) continue;
    try {
      for (auto& [key, value] : measure::run_measure_program(sweep.measure, recording)) {
        if (std::find(taken.begin(), taken.end(), key) != taken.end())
          throw measure::MeasureProgramError(fmt::format(
              "the measure program {} printed the key \"{}\", which is a column of the summary "
              "already",
              sweep.measure.string(), key));
        if (std::find(columns.keys.begin(), columns.keys.end(), key) == columns.keys.end())
          columns.keys.push_back(key);
        columns.runs[i][key] = value;
      }
    } catch (const measure::MeasureProgramError& problem) {
      columns.runs[i].clear();
      errors << fmt::format("arena sweep: run {} ({}): {}\n", runs[i].id, recording.string(),
                            problem.what());
      ++failed;
    }
  }
  return columns;
}

}  // namespace

std::filesystem::path summary_file(const std::filesystem::path& output) {
  return output / "summary.csv";
}

SummaryCounts write_summary(const Sweep& sweep, const std::vector<SweepRun>& runs,
                            const std::filesystem::path& output, std::ostream& errors) {
  measure::MeasureSettings settings;
  if (sweep.cluster_distance) settings.cluster_distance = *sweep.cluster_distance;
  std::vector<measure::RecordingMeasures> measures;
  for (const SweepRun& run : runs) {
    std::ifstream recording(run_recording(output, run), std::ios::binary);
    measures.push_back(measure::measure_recording(recording, settings));
  }
  RobotColumns robot_columns(measures);
  std::vector<std::string> header = run_header(sweep);
  for (std::string& name : robot_columns.header()) header.push_back(std::move(name));

  SummaryCounts counts;
  ProgramColumns program =
      run_measure_programs(sweep, runs, output, header, errors, counts.failed_measures);
  header.insert(header.end(), program.keys.begin(), program.keys.end());

  // Written whole when complete: a summary of an earlier sweep stays until then.
  std::ostringstream csv;
  write_row(csv, header);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    std::vector<std::string> row =
        run_cells(runs[i], output, measures[i].last_time, counts.failed_runs);
    for (std::string& cell : robot_columns.cells(measures[i])) row.push_back(std::move(cell));
    for (const std::string& key : program.keys) {
      auto found = program.runs[i].find(key);
      row.push_back(found == program.runs[i].end() ? "" : found->second);
    }
    write_row(csv, row);
  }
  std::string problem = host::write_whole_file(summary_file(output), csv.str(), "the summary");
  if (!problem.empty()) throw std::runtime_error(problem);
  return counts;
}

}  // namespace arena::sweep
