// Console lines of the controllers, each prefixed with its robot's name so that several robots can
// share one terminal. What a robot printed is shown as text (see printable_text), cut and bounded
// as console_lines.h says; a notice in place tells what was dropped.

#ifndef ARENA_HOST_CONSOLE_H
#define ARENA_HOST_CONSOLE_H

#include <cstddef>
#include <map>
#include <ostream>
#include <string>

#include "console_lines.h"

namespace arena::host {

class Console {
 public:
  explicit Console(std::ostream& output) : output_(output) {}
  // Shows text that a robot printed with robot_console_print. A line is written once its "\n" has
  // come.
  void print(const std::string& robot, const std::string& text);
  // Shows lines that the robot's program wrote on its own standard output or error.
  void show(const std::string& robot, const CollectedLines& lines);
  // The robot's control step is over: its prints count afresh towards the lines a step shows, and
  // the lines it dropped are told.
  void end_step(const std::string& robot);
  // Writes what is left of every robot's unfinished line.
  void flush();

 private:
  struct Printed {
    LineCollector lines;
    std::size_t dropped = 0;  // in this step
  };
  void write(const std::string& robot, const CollectedLines& lines);
  void tell_dropped(const std::string& robot, std::size_t dropped);

  std::ostream& output_;
  std::map<std::string, Printed> printed_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_CONSOLE_H
