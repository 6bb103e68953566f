/*
 * Gathers notices and merges those with equal text and program into one entry that lists its
 * robots. Nothing is written until flush(), which then empties the list, so a text added again
 * later is printed again.
 */
#include "robot_notices.h"

namespace arena::world {
namespace {

// The robots a line names: all of them up to three, else the first two and the last.
std::string robot_list(const std::vector<std::string>& names, const std::vector<int>& robots) {
  std::string list;
  for (std::size_t i = 0; i < robots.size(); ++i) {
    if (robots.size() > 3 && i == 2) {
      list += ", ...";
      // Jumps to the last robot, which the line below appends before the loop ends: 22 names give
      // 'r1', 'r2', ..., 'r22'.
      i = robots.size() - 1;
    }
    list += (i == 0 ? "'" : ", '") + names[robots[i]] + "'";
  }
  return list;
}

}  // namespace

void RobotNotices::add(int robot, const std::string& text) {
  for (Pending& pending : pending_)
    if (pending.text == text && pending.program == programs_[robot]) {
      pending.robots.push_back(robot);
      return;
    }
  pending_.push_back({text, programs_[robot], {robot}});
}

void RobotNotices::flush() {
  for (const Pending& pending : pending_) {
    if (pending.robots.size() == 1)
      errors_ << "arena: robot '" << robots_[pending.robots[0]] << "': " << pending.text << '\n';
    else
      errors_ << "arena: " << pending.robots.size() << " robots of program " << pending.program
              << " (" << robot_list(robots_, pending.robots) << "): " << pending.text << '\n';
  }
  pending_.clear();
}

}  // namespace arena::world
