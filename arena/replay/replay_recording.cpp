#include "replay_recording.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>

#include "arena/host/bounded_json.h"
#include "recording_line_shape.h"

namespace arena::replay {
namespace {

using Json = nlohmann::ordered_json;

// What later forms of the recording added; a line without them is of an older form.
constexpr const char* later_fields[] = {"tilt", "wheels", "contacts"};

RecordingError too_large(const std::string& file) {
  return RecordingError(
      fmt::format("{}: the recording is larger than {} MB, the most that a replay page shows: "
                  "record a shorter run, or fewer robots",
                  file, largest_replayed_recording >> 20));
}

}  // namespace

Recording read_recording(const std::filesystem::path& file) {
  std::error_code error;
  std::ifstream input(file, std::ios::binary);
  if (!input || std::filesystem::is_directory(file, error))
    throw RecordingError(fmt::format("cannot read the recording {}", file.string()));
  // A device or a pipe may never end (/dev/zero): only a file whose size is known is read.
  if (!std::filesystem::is_regular_file(file, error))
    throw RecordingError(
        fmt::format("cannot read the recording {}: it is not a regular file", file.string()));
  std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > largest_replayed_recording) throw too_large(file.string());
  return read_recording(input, file.string());
}

Recording read_recording(std::istream& input, const std::string& file) {
  Recording recording;
  std::string text;
  int number = 0;
  std::string cut_short;  // the problem of a last line, known only once no line follows it
  bool ends_with_newline = true;
  std::uintmax_t size = 0;
  while (std::getline(input, text)) {
    ++number;
    ends_with_newline = !input.eof();
    size += text.size() + 1;
    if (size > largest_replayed_recording) throw too_large(file);
    if (!cut_short.empty())
      throw RecordingError(fmt::format("{}:{}: {}", file, number - 1, cut_short));
    if (text.empty()) continue;
    Json line = host::parse_bounded_json<Json, RecordingError>(
        text, fmt::format("{}:{}", file, number), /*allow_exceptions=*/false);
    std::string problem = line.is_discarded() ? "is not JSON" : recording_line_problem(line);
    if (problem.empty()) {
      recording.lines.push_back(std::move(line));
      continue;
    }
    // The very first line decides whether this is a recording at all.
    if (recording.lines.empty() && problem.rfind("field ", 0) != 0)
      throw RecordingError(
          fmt::format("{}:{}: not a recording of a run: the line {} (each line "
                      "is a robot's step: time, robot, step, x, y, z, yaw)",
                      file, number, problem));
    // Only a line that is not JSON can be one that a killed run left unfinished; a whole line
    // of the wrong shape is wrong wherever it stands.
    if (!line.is_discarded())
      throw RecordingError(
          fmt::format("{}:{}: {}", file, number,
                      problem.rfind("field ", 0) == 0 ? problem : "the line " + problem));
    cut_short = "the line " + problem;
  }
  if (!cut_short.empty()) {
    // A run killed while writing leaves its last line unfinished: what came before still holds.
    recording.notes.push_back(fmt::format(
        "The recording is cut short: its last line ({}) is incomplete{}; the replay ends at the "
        "line before it.",
        number, ends_with_newline ? "" : " and has no line end"));
  }
  if (recording.lines.empty())
    throw RecordingError(fmt::format("{}: not a recording of a run: it holds no line", file));

  // Older forms: fields that later lines have and these lack.
  std::set<std::string> missing;
  for (const Json& line : recording.lines)
    for (const char* field : later_fields)
      if (!line.contains(field)) missing.insert(field);
  for (const std::string& field : missing)
    recording.notes.push_back(fmt::format(
        "Some lines have no \"{}\" (a recording of an older form): the page shows none there.",
        field));

  // Robots that stop before the others: a run cut short while serving them.
  // Each robot's last two times: a robot whose last line is more than two of its own steps before
  // the end was cut off while the others went on.
  std::map<std::string, std::pair<double, double>> last_times;
  double end = 0;
  for (const Json& line : recording.lines) {
    double time = line["time"].get<double>();
    auto& [before, last] = last_times[line["robot"].get<std::string>()];
    before = last, last = time;
    end = std::max(end, time);
  }
  for (const auto& [robot, times] : last_times)
    if (end - times.second > 2 * std::max(times.second - times.first, 0.001))
      recording.notes.push_back(fmt::format(
          "Robot '{}' is recorded only until {:.3f} s; the recording goes on to {:.3f} s.", robot,
          times.second, end));
  return recording;
}

}  // namespace arena::replay
