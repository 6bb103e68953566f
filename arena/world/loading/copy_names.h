// The names of copies (robot_copies.h): which copies a copies:ROBOT text made, which robot a copy
// was made from, so that a setting for ROBOT reaches every copy, and lists of a world's robots in
// messages, where a thousand copies are one range with their count and not a thousand names.

#ifndef ARENA_WORLD_LOADING_COPY_NAMES_H
#define ARENA_WORLD_LOADING_COPY_NAMES_H

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace arena::world {

// The copies that a copies:ROBOT text made: ROBOT_0 .. ROBOT_{count-1}.
struct RobotCopies {
  std::string robot;
  int count = 0;
  // Per binding key that names elements ("body", "geom", "left_wheel", ...), the names of the
  // robot's own elements of its kind, which each copy holds suffixed _K.
  std::unordered_map<std::string, std::unordered_set<std::string>> element_names;
  // What each copy holds of its own, as the robot is written: its actuators, and the free joints
  // of its body (a first model that holds the robot once leaves them out: world_source.h).
  int actuators = 0;
  int free_joints = 0;
};

// value, a name or comma-separated names, with each of names suffixed: what a copy's binding holds
// where the robot's holds value.
std::string names_of_copy(const std::string& value, const std::unordered_set<std::string>& names,
                          const std::string& suffix);

// The value of key in copy K's binding where the robot's binding has value: the robot's element
// names pointed at the copy's, other values as they are.
std::string value_of_copy(const RobotCopies& copies, const std::string& robot_of_copy,
                          const std::string& key, const std::string& value);

// K when text spells a copy's number as the copies are named (digits, no sign, no leading zero)
// and K is below count; -1 otherwise.
int copy_suffix(const std::string& text, int count);

// The copies that robot is one of; nullptr for a robot that the file writes by name.
const RobotCopies* copies_holding(const std::string& robot, const std::vector<RobotCopies>& copies);

// The robots, for a message: those written by name (the first few, and how many more), then each
// robot's copies as a range with their count: "scout, boss; bot_0 ... bot_149, 150 copies of
// 'bot'". "none" when there are none.
std::string robot_list(const std::vector<std::string>& robots,
                       const std::vector<RobotCopies>& copies);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_COPY_NAMES_H
