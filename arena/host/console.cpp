/*
 * Writes the robots' lines to one shared stream. Printed text passes through a collector per
 * robot, which holds an unfinished line between calls, while show gets lines already collected;
 * end_step reports the drops that print has summed.
 */
#include "console.h"

namespace arena::host {

void Console::print(const std::string& robot, const std::string& text) {
  Printed& printed = printed_[robot];
  printed.lines.add(text);
  // Taking clears the collector's own dropped count, so it is summed here until the step ends: 130
  // short lines in one step show 100 and leave 30.
  CollectedLines lines = printed.lines.take(/*unfinished=*/false);
  printed.dropped += lines.dropped;
  write(robot, lines);
  output_.flush();
}

void Console::show(const std::string& robot, const CollectedLines& lines) {
  write(robot, lines);
  tell_dropped(robot, lines.dropped);
  output_.flush();
}

void Console::end_step(const std::string& robot) {
  auto printed = printed_.find(robot);
  if (printed == printed_.end()) return;
  tell_dropped(robot, printed->second.dropped);
  printed->second.dropped = 0;
  printed->second.lines.start_step();
  output_.flush();
}

void Console::flush() {
  for (auto& [robot, printed] : printed_) {
    // Ending the unfinished line can drop it when the step has already kept its 100, hence the sum
    // below.
    CollectedLines lines = printed.lines.take(/*unfinished=*/true);
    write(robot, lines);
    tell_dropped(robot, printed.dropped + lines.dropped);
    printed.dropped = 0;
  }
  output_.flush();
}

void Console::write(const std::string& robot, const CollectedLines& lines) {
  for (const ConsoleLine& line : lines.lines) {
    output_ << '[' << robot << "] " << printable_text(line.text);
    if (line.cut())
      output_ << " [line cut at " << console_line_limit << " of its " << line.length << " bytes]";
    output_ << '\n';
  }
}

void Console::tell_dropped(const std::string& robot, std::size_t dropped) {
  if (dropped == 0) return;
  output_ << '[' << robot << "] arena: " << dropped << (dropped == 1 ? " line" : " lines")
          << " of this control step not shown (at most " << console_step_lines
          << " lines a step)\n";
}

}  // namespace arena::host
