#include "similar_names.h"

#include <cctype>

namespace arena::text {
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

// Two neighbouring bytes swapped ("rigth" for "right"), which is one slip of the fingers. Two
// digits swapped are no slip: "ds12" and "ds21" are two of a numbered row.
bool adjacent_bytes_swapped(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  std::size_t first = 0;
  while (first < a.size() && a[first] == b[first]) ++first;
  if (first + 1 >= a.size()) return false;
  if (a[first] != b[first + 1] || a[first + 1] != b[first]) return false;
  if (a.compare(first + 2, std::string::npos, b, first + 2, std::string::npos) != 0) return false;
  return !(std::isdigit(static_cast<unsigned char>(a[first])) &&
           std::isdigit(static_cast<unsigned char>(a[first + 1])));
}

}  // namespace

bool is_near_miss(const std::string& a, const std::string& b) {
  return a != b && (equal_but_case(a, b) || one_edit_apart(a, b) || adjacent_bytes_swapped(a, b));
}

std::string near_miss_among(const std::string& name, const std::vector<std::string>& names) {
  for (const std::string& candidate : names)
    if (is_near_miss(name, candidate)) return candidate;
  return "";
}

}  // namespace arena::text
