#include "console.h"

namespace arena::host {

void Console::print(const std::string& robot, const std::string& text) {
  std::string& line = pending_[robot];
  for (char c : text) {
    if (c == '\n') {
      output_ << '[' << robot << "] " << line << '\n';
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  output_.flush();
}

void Console::flush() {
  for (auto& [robot, line] : pending_) {
    if (!line.empty()) output_ << '[' << robot << "] " << line << '\n';
    line.clear();
  }
  output_.flush();
}

}  // namespace arena::host
