/*
 * Works out from names alone which robots are numbered copies: a copy is called its robot's name
 * plus _K. copies_holding splits a name and has copy_suffix check the number; robot_list uses that
 * to fold copies into ranges, and value_of_copy puts the same suffix on element names. No state is
 * kept between calls, and a returned RobotCopies pointer points into the caller's vector.
 */
#include "copy_names.h"

#include <fmt/format.h>

#include <set>

namespace arena::world {
namespace {

// The robots written by name that a list shows before it says how many more there are.
constexpr std::size_t listed_by_name = 8;

std::string copies_range(const RobotCopies& copies) {
  std::string first = copies.robot + "_0";
  if (copies.count == 1) return fmt::format("{}, 1 copy of '{}'", first, copies.robot);
  return fmt::format("{}{}{}_{}, {} copies of '{}'", first, copies.count == 2 ? ", " : " ... ",
                     copies.robot, copies.count - 1, copies.count, copies.robot);
}

}  // namespace

int copy_suffix(const std::string& text, int count) {
  // At most nine digits, so value stays within a 32-bit int; "0" passes but "07" does not.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = 10 * value + (c - '0');
  }
  return value < count ? value : -1;
}

std::string names_of_copy(const std::string& value, const std::unordered_set<std::string>& names,
                          const std::string& suffix) {
  std::string pointed;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = value.find(',', start);
    // Parts match whole, spaces included: "left,x" with names {left} and suffix "_3" gives
    // "left_3,x".
    std::string part = value.substr(start, comma - start);
    pointed += part + (names.count(part) ? suffix : "");
    if (comma == std::string::npos) return pointed;
    pointed += ',';
    start = comma + 1;
  }
}

std::string value_of_copy(const RobotCopies& copies, const std::string& robot_of_copy,
                          const std::string& key, const std::string& value) {
  auto names = copies.element_names.find(key);
  if (names == copies.element_names.end()) return value;
  // robot_of_copy must start with copies.robot: "bot_12" less "bot" leaves "_12".
  return names_of_copy(value, names->second, robot_of_copy.substr(copies.robot.size()));
}

const RobotCopies* copies_holding(const std::string& robot,
                                  const std::vector<RobotCopies>& copies) {
  // The last underscore, since a robot's own name may hold some: "red_bot_4" splits into "red_bot"
  // and "4".
  std::size_t underscore = robot.rfind('_');
  if (underscore == std::string::npos) return nullptr;
  std::string original = robot.substr(0, underscore), number = robot.substr(underscore + 1);
  for (const RobotCopies& each : copies)
    if (each.robot == original && copy_suffix(number, each.count) >= 0) return &each;
  return nullptr;
}

std::string robot_list(const std::vector<std::string>& robots,
                       const std::vector<RobotCopies>& copies) {
  std::string by_name, copied;
  std::set<const RobotCopies*> shown;
  std::size_t named = 0;
  for (const std::string& robot : robots) {
    if (const RobotCopies* of = copies_holding(robot, copies)) {
      // The first copy met adds the whole range, even if robots lists only some of its copies.
      if (shown.insert(of).second) copied += (copied.empty() ? "" : "; ") + copies_range(*of);
    } else if (++named <= listed_by_name) {
      by_name += (by_name.empty() ? "" : ", ") + robot;
    }
  }
  if (named > listed_by_name) by_name += fmt::format(" and {} more", named - listed_by_name);
  if (by_name.empty() && copied.empty()) return "none";
  return by_name + (by_name.empty() || copied.empty() ? "" : "; ") + copied;
}

}  // namespace arena::world
