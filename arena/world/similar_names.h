// Names that a user may have meant: a device name looked up by a program that differs from one
// the robot has only in the case of its letters, or by one letter added, dropped or changed.

#ifndef ARENA_WORLD_SIMILAR_NAMES_H
#define ARENA_WORLD_SIMILAR_NAMES_H

#include <string>
#include <vector>

namespace arena::world {

// True when a and b differ, but only in letter case or by a single edit (one byte inserted,
// deleted or substituted).
bool is_near_miss(const std::string& a, const std::string& b);

// The first of names that is a near miss of name; empty when there is none.
std::string near_miss_among(const std::string& name, const std::vector<std::string>& names);

}  // namespace arena::world

#endif  // ARENA_WORLD_SIMILAR_NAMES_H
