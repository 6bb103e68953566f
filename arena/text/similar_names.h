// arena/text: small text helpers for what arena prints and writes: bytes as hexadecimal, floats
// as their shortest decimal, names that are near misses of others.
//
// Names that a user may have meant: a device name looked up by a program that differs from one
// the robot has only in the case of its letters, by one letter added, dropped or changed, or by
// two neighbouring letters swapped ("rigth"). A digit added, dropped or changed for another, or
// two digits swapped, is no slip: "ds6" next to "ds5" is the next of a numbered row, which a
// program may well look for on robots that have more.

#ifndef ARENA_TEXT_SIMILAR_NAMES_H
#define ARENA_TEXT_SIMILAR_NAMES_H

#include <string>
#include <vector>

namespace arena::text {

// True when a and b differ, but only in letter case or by a single edit (one byte inserted,
// deleted or substituted, or two neighbouring bytes swapped) that is not of digits alone.
bool is_near_miss(const std::string& a, const std::string& b);

// The first of names that is a near miss of name; empty when there is none.
std::string near_miss_among(const std::string& name, const std::vector<std::string>& names);

}  // namespace arena::text

#endif  // ARENA_TEXT_SIMILAR_NAMES_H
