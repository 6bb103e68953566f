// Reads a run's recording (JSON Lines, docs/recording.md) line by line, for every reader of it:
// each line numbered, parsed with the bound on nesting, and checked for the shape of a recording
// line. What a reader does with a line that is not one (refuse the file, skip the line) is its own.

#ifndef ARENA_REPLAY_RECORDING_READER_H
#define ARENA_REPLAY_RECORDING_READER_H

#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace arena::replay {

struct RecordingLine {
  int number = 0;               // in the file, counted from 1
  bool blank = false;           // an empty line, which no reader takes for one of a robot
  nlohmann::ordered_json json;  // discarded when the line is not JSON
  // What is wrong with the line ("is not JSON", "has no field \"time\"", "field \"sent\"[0]: ...",
  // the bound on nesting when it nests too deep, or the key it gives twice); empty for a blank line
  // or a good one.
  std::string problem;
  // It nests deeper than any recording does, or gives a key twice in one object: json is
  // discarded, and the line is no recording's wherever it stands (not even a last one cut short).
  bool refused = false;
  bool ends_with_newline = true;
};

class RecordingReader {
 public:
  explicit RecordingReader(std::istream& input) : input_(input) {}
  // The next line, blank ones included; nothing once the recording ends.
  std::optional<RecordingLine> next();
  // The bytes of the lines read so far, each with its line end.
  std::uintmax_t bytes_read() const { return bytes_read_; }

 private:
  std::istream& input_;
  int number_ = 0;
  std::uintmax_t bytes_read_ = 0;
};

}  // namespace arena::replay

#endif  // ARENA_REPLAY_RECORDING_READER_H
