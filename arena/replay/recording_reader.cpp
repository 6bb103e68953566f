/*
 * Takes one line from the stream per call, counts it, and sorts it into blank, refused, not JSON,
 * misshapen or good, with problem taken from the parser's error or the shape check.
 */
#include "recording_reader.h"

#include "arena/files/bounded_json.h"
#include "recording_line_shape.h"

namespace arena::replay {

std::optional<RecordingLine> RecordingReader::next() {
  std::string text;
  if (!std::getline(input_, text)) return std::nullopt;
  RecordingLine line;
  line.number = ++number_;
  // getline meets the end of input only when no newline closed the line, so eof marks an
  // unterminated last line.
  line.ends_with_newline = !input_.eof();
  bytes_read_ += text.size() + 1;
  if (text.empty()) {
    line.blank = true;
    line.json = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    return line;
  }
  try {
    line.json = host::parse_bounded_json<nlohmann::ordered_json>(text, "", false);
  } catch (const host::BoundedJsonError& error) {
    line.json = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    line.problem = error.what();
    line.refused = true;
    return line;
  }
  line.problem = line.json.is_discarded() ? "is not JSON" : recording_line_problem(line.json);
  return line;
}

}  // namespace arena::replay
