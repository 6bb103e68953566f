// Console lines of the controllers, each prefixed with its robot's name so that several robots can
// share one terminal.

#ifndef ARENA_HOST_CONSOLE_H
#define ARENA_HOST_CONSOLE_H

#include <map>
#include <ostream>
#include <string>

namespace arena::host {

class Console {
 public:
  explicit Console(std::ostream& output) : output_(output) {}
  // Shows text that a robot printed. A line is written once its "\n" has come.
  void print(const std::string& robot, const std::string& text);
  // Writes what is left of every robot's unfinished line.
  void flush();

 private:
  std::ostream& output_;
  std::map<std::string, std::string> pending_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_CONSOLE_H
