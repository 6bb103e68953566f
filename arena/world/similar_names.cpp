#include "similar_names.h"

#include <cctype>

namespace arena::world {
namespace {

bool equal_but_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// One edit apart: after their common beginning and end, what is left of the longer is one byte
// and of the shorter at most one.
bool one_edit_apart(const std::string& a, const std::string& b) {
  const std::string& longer = a.size() >= b.size() ? a : b;
  const std::string& shorter = a.size() >= b.size() ? b : a;
  if (longer.size() - shorter.size() > 1) return false;
  std::size_t start = 0;
  while (start < shorter.size() && shorter[start] == longer[start]) ++start;
  std::size_t end = 0;
  while (end < shorter.size() - start &&
         shorter[shorter.size() - 1 - end] == longer[longer.size() - 1 - end])
    ++end;
  if (longer.size() - start - end != 1) return false;
  // The byte that differs is longer[start]; shorter has shorter[start] in its place when the
  // edit is a change, nothing when it is an insertion.
  bool longer_has_digit = std::isdigit(static_cast<unsigned char>(longer[start]));
  bool shorter_has_digit_or_nothing =
      longer.size() > shorter.size() || std::isdigit(static_cast<unsigned char>(shorter[start]));
  return !(longer_has_digit && shorter_has_digit_or_nothing);
}

}  // namespace

bool is_near_miss(const std::string& a, const std::string& b) {
  return a != b && (equal_but_case(a, b) || one_edit_apart(a, b));
}

std::string near_miss_among(const std::string& name, const std::vector<std::string>& names) {
  for (const std::string& candidate : names)
    if (is_near_miss(name, candidate)) return candidate;
  return "";
}

}  // namespace arena::world
