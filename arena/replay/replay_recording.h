// Reads a run's recording (JSON Lines, docs/recording.md) for a replay: every line as it is,
// unknown fields kept, with notes on what is missing when the run was cut short or the recording
// is of an older form. A file that is not a recording at all is an error.

#ifndef ARENA_REPLAY_REPLAY_RECORDING_H
#define ARENA_REPLAY_REPLAY_RECORDING_H

#include <cstdint>
#include <filesystem>
#include <istream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena::replay {

class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest recording that a page is made of, in bytes. A page holds the recording's lines
// whole, and a browser gives up on a page of a few hundred MB (its script's strings and the
// objects it makes of them outgrow what one tab may hold): 64 MB keeps the page well under that.
inline constexpr std::uintmax_t largest_replayed_recording = std::uintmax_t{64} << 20;

struct Recording {
  std::vector<nlohmann::ordered_json> lines;  // in the file's order
  std::vector<std::string> notes;             // what the page should say is missing
};

// Throws RecordingError naming the file, the line and the problem when the file cannot be read
// (or is no regular file), holds more than largest_replayed_recording bytes, holds no line, or
// has a line that is not a recording line (other than a last one cut short), naming its field.
Recording read_recording(const std::filesystem::path& file);
// The same from a stream; name stands for it in messages.
Recording read_recording(std::istream& input, const std::string& name);

}  // namespace arena::replay

#endif  // ARENA_REPLAY_REPLAY_RECORDING_H
