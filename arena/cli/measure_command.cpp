// `arena measure RECORDING`: the built-in measures of one run from its recording (arena/measure),
// as aligned lines to read, or as one JSON object with --json.

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "arena/cli/number_options.h"
#include "arena/cli/subcommand.h"
#include "arena/files/exit_status.h"
#include "arena/measure/recording_measures.h"

namespace arena::cli {

namespace {

struct MeasureArguments {
  std::filesystem::path recording;
  bool json = false;
  // In metres; the same value drives the measuring and the heading that print_lines writes.
  double cluster_distance = measure::default_cluster_distance;
};

void add_measure_options(CLI::App& command, MeasureArguments& arguments) {
  command.add_option("recording", arguments.recording, "a run's recording (JSON Lines)")
      ->required();
  command.add_flag("--json", arguments.json, "print one JSON object in place of aligned lines");
  command
      .add_option("--cluster-distance", arguments.cluster_distance,
                  fmt::format("metres within which robots are linked into one cluster (default "
                              "{:g})",
                              measure::default_cluster_distance))
      ->check(number_between("metres", 0.000001, 1e6, false));
}

// A figure to the micrometre (or the millionth).
double rounded(double value) {
  // Scales, rounds and scales back: 0.12345678 becomes 123456.78, then 123457, then 0.123457.
  double result = std::round(value * 1e6) / 1e6;
  // A tiny negative such as -0.0000001 rounds to -0.0, which equals 0; returning 0.0 keeps a "-0"
  // out of the output.
  return result == 0 ? 0.0 : result;
}

// ordered_json keeps insertion order: last_time first, then the figures as run_figures gives them.
// A figure without a value is written as null, so its key is still there.
nlohmann::ordered_json as_json(const measure::RecordingMeasures& measures) {
  nlohmann::ordered_json object;
  object["last_time"] = rounded(measures.last_time);
  // The whole-number test looks at the unrounded value: 3.0 becomes the integer 3, while 2.9999999
  // goes through rounded and stays a floating 3.0. The 1e15 bound keeps the cast within int64 and
  // in the range where doubles hold whole numbers exactly; it also keeps infinity away from the
  // cast.
  for (const auto& [name, value] : measure::run_figures(measures))
    object[name] = !value ? nlohmann::ordered_json()
                   // Counts (robots, clusters at the end) as the whole numbers they are.
                   : *value == std::trunc(*value) && std::fabs(*value) < 1e15
                       ? nlohmann::ordered_json(static_cast<std::int64_t>(*value))
                       : nlohmann::ordered_json(rounded(*value));
  return object;
}

// What each figure is, for the aligned lines; a figure's mean over the run is said alike.
std::string meaning(const std::string& name) {
  static const std::vector<std::pair<std::string, std::string>> meanings = {
      {"robots", "robots recorded"},
      {"path_length", "metres driven by all robots together"},
      {"nearest_neighbour", "metres to the nearest other robot, mean over robots"},
      {"largest_cluster", "robots in the largest cluster"},
      {"clusters", "clusters"},
      {"hull_area", "square metres inside the convex hull of the positions"}};
  for (const auto& [figure, what] : meanings) {
    // "clusters" gives "clusters"; "clusters.run_mean" gives "clusters, mean over the run".
    if (name == figure) return what;
    if (name == figure + ".run_mean") return what + ", mean over the run";
  }
  // A figure missing from the table still gets its line, with no description after the value.
  return "";
}

void print_lines(const MeasureArguments& arguments, const measure::RecordingMeasures& measures) {
  std::cout << fmt::format("{}: {} robots, {:g} s; clusters link robots within {:g} m\n",
                           arguments.recording.string(), measures.robots.size(),
                           rounded(measures.last_time), arguments.cluster_distance);
  // {:g} keeps six significant digits, so these lines can be coarser than the JSON: 1234.567891
  // prints as 1234.57. A figure without a value prints "-".
  for (const auto& [name, value] : measure::run_figures(measures))
    std::cout << fmt::format("  {:<28} {:>12}  {}\n", name,
                             value ? fmt::format("{:g}", rounded(*value)) : "-", meaning(name));
  if (measures.robots.size() < 2) std::cout << "  (the swarm's figures need two robots or more)\n";
}

int run(const Invocation&, MeasureArguments& arguments) {
  std::ifstream input(arguments.recording, std::ios::binary);
  std::error_code error;
  // On Linux a directory can be opened as a file stream and fails only on reading, so it is asked
  // for separately. The error code keeps a failed query from throwing.
  if (!input || std::filesystem::is_directory(arguments.recording, error)) {
    std::cerr << "arena: cannot read the recording " << arguments.recording.string() << '\n';
    return exit_bad_input;
  }
  measure::MeasureSettings settings;
  settings.cluster_distance = arguments.cluster_distance;
  measure::RecordingMeasures measures = measure::measure_recording(input, settings);
  // Checked before anything goes to standard output, so a file without robots gives only the error
  // and its status, not an empty table or object.
  if (measures.robots.empty()) {
    std::cerr << "arena: " << arguments.recording.string()
              << ": no line of a robot (a recording's lines have \"robot\", \"x\" and \"y\"; "
                 "docs/recording.md)\n";
    return exit_bad_input;
  }
  if (arguments.json)
    std::cout << as_json(measures).dump() << '\n';
  else
    print_lines(arguments, measures);
  return exit_ok;
}

}  // namespace

Subcommand measure_command() {
  return subcommand_of<MeasureArguments>(
      "measure", "print the built-in measures of a run from its recording (docs/measures.md)",
      add_measure_options, run);
}

}  // namespace arena::cli
