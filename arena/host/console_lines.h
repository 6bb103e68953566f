// Text that a controller printed, gathered into the lines the console shows: a line is cut at
// console_line_limit bytes, and a control step shows at most console_step_lines lines of one
// source (robot_console_print, standard output or standard error); what is dropped is counted so
// that one notice can say how much. Memory stays bounded however much a program prints.

#ifndef ARENA_HOST_CONSOLE_LINES_H
#define ARENA_HOST_CONSOLE_LINES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arena::host {

// Bytes of a line that the console shows; the rest of a longer line is dropped and counted.
inline constexpr std::size_t console_line_limit = 4096;
// Lines of one source that one control step shows; the rest are dropped and counted.
inline constexpr std::size_t console_step_lines = 100;

struct ConsoleLine {
  std::string text;        // the line without its line end, at most console_line_limit bytes
  std::size_t length = 0;  // its length as printed, in bytes
  bool cut() const { return length > text.size(); }
};

// What a source printed since it was last taken.
struct CollectedLines {
  std::vector<ConsoleLine> lines;
  std::size_t dropped = 0;  // lines of the step past console_step_lines
};

class LineCollector {
 public:
  // Adds printed text; each "\n" ends a line.
  void add(std::string_view text);
  // The complete lines since the last take, and with unfinished, the line still without its end.
  // The count of dropped lines goes with them.
  CollectedLines take(bool unfinished);
  // A new control step: its lines count afresh towards console_step_lines.
  void start_step() { kept_in_step_ = 0; }

 private:
  void end_line();

  CollectedLines collected_;
  ConsoleLine open_;  // the line being printed
  std::size_t kept_in_step_ = 0;
};

// The line as the console shows it: bytes that are not printable UTF-8 text (control characters
// such as a terminal's escape sequences, and bytes that are no valid UTF-8) as \xNN, tabs kept.
std::string printable_text(std::string_view line);

}  // namespace arena::host

#endif  // ARENA_HOST_CONSOLE_LINES_H
