// 32-bit floats in JSON output as the shortest decimal that reads back as the same float (0.058,
// not 0.057999998), for the trace and the recording alike.

#ifndef ARENA_TEXT_SHORTEST_DECIMAL_H
#define ARENA_TEXT_SHORTEST_DECIMAL_H

#include <charconv>
#include <cstdlib>

namespace arena::text {

// The shortest decimal of the float, read back as a double: JSON output of that double prints the
// same short text, since a double holds every 9-digit decimal closely enough to print it back.
inline double shortest_decimal(float value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace arena::text

#endif  // ARENA_TEXT_SHORTEST_DECIMAL_H
