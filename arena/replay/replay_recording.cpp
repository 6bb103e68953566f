#include "replay_recording.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "arena/world/outputs/recording_fields.h"
#include "recording_reader.h"

namespace arena::replay {
namespace {

using Json = nlohmann::ordered_json;

// What later forms of the recording added; a line without them is of an older form.
constexpr const char* later_fields[] = {recording_field::tilt, recording_field::wheels,
                                        recording_field::contacts};

RecordingError too_large(const std::string& file) {
  return RecordingError(
      fmt::format("{}: the recording is larger than {} MB, the most that a replay page shows: "
                  "record a shorter run, or fewer robots",
                  file, largest_replayed_recording >> 20));
}

// Takes every line of the recording; throws at a line that is not one of a robot, but for a last
// line cut short, which only gets a note.
void take_lines(std::istream& input, const std::string& file, Recording& recording) {
  RecordingReader reader(input);
  std::string cut_short;  // the problem of a last line, known only once no line follows it
  int last_number = 0;
  bool ends_with_newline = true;
  while (std::optional<RecordingLine> line = reader.next()) {
    last_number = line->number;
    ends_with_newline = line->ends_with_newline;
    if (reader.bytes_read() > largest_replayed_recording) throw too_large(file);
    if (!cut_short.empty())
      throw RecordingError(fmt::format("{}:{}: {}", file, line->number - 1, cut_short));
    if (line->blank) continue;
    if (line->refused)
      throw RecordingError(fmt::format("{}:{}: {}", file, line->number, line->problem));
    const std::string& problem = line->problem;
    if (problem.empty()) {
      recording.lines.push_back(std::move(line->json));
      continue;
    }
    // The very first line decides whether this is a recording at all.
    if (recording.lines.empty() && problem.rfind("field ", 0) != 0)
      throw RecordingError(
          fmt::format("{}:{}: not a recording of a run: the line {} (each line "
                      "is a robot's step: time, robot, step, x, y, z, yaw)",
                      file, line->number, problem));
    // Only a line that is not JSON can be one that a killed run left unfinished; a whole line
    // of the wrong shape is wrong wherever it stands.
    if (!line->json.is_discarded())
      throw RecordingError(
          fmt::format("{}:{}: {}", file, line->number,
                      problem.rfind("field ", 0) == 0 ? problem : "the line " + problem));
    cut_short = "the line " + problem;
  }
  if (!cut_short.empty()) {
    // A run killed while writing leaves its last line unfinished: what came before still holds.
    recording.notes.push_back(fmt::format(
        "The recording is cut short: its last line ({}) is incomplete{}; the replay ends at the "
        "line before it.",
        last_number, ends_with_newline ? "" : " and has no line end"));
  }
}

// Older forms: fields that later lines have and these lack.
void note_older_forms(Recording& recording) {
  std::set<std::string> missing;
  for (const Json& line : recording.lines)
    for (const char* field : later_fields)
      if (!line.contains(field)) missing.insert(field);
  for (const std::string& field : missing)
    recording.notes.push_back(fmt::format(
        "Some lines have no \"{}\" (a recording of an older form): the page shows none there.",
        field));
  // Without the parts' poses a robot is drawn as one rigid body, moved by its recorded pose.
  bool without_poses =
      std::any_of(recording.lines.begin(), recording.lines.end(),
                  [](const Json& line) { return !line.contains(recording_field::poses); });
  if (without_poses)
    recording.notes.push_back(
        "Some lines have no \"poses\" of the robots' parts (a recording of an older form): there "
        "each robot is drawn rigid, as it stands at the start, moved only by its recorded position "
        "and heading.");
}

// Robots that stop before the others: a run cut short while serving them.
// Each robot's last two times: a robot whose last line is more than two of its own steps before
// the end was cut off while the others went on.
void note_robots_cut_off(Recording& recording) {
  std::map<std::string, std::pair<double, double>> last_times;
  double end = 0;
  for (const Json& line : recording.lines) {
    double time = line[recording_field::time].get<double>();
    auto& [before, last] = last_times[line[recording_field::robot].get<std::string>()];
    before = last, last = time;
    end = std::max(end, time);
  }
  for (const auto& [robot, times] : last_times)
    if (end - times.second > 2 * std::max(times.second - times.first, 0.001))
      recording.notes.push_back(fmt::format(
          "Robot '{}' is recorded only until {:.3f} s; the recording goes on to {:.3f} s.", robot,
          times.second, end));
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
  take_lines(input, file, recording);
  if (recording.lines.empty())
    throw RecordingError(fmt::format("{}: not a recording of a run: it holds no line", file));
  note_older_forms(recording);
  note_robots_cut_off(recording);
  return recording;
}

}  // namespace arena::replay
