// Bytes as lowercase hex, two digits a byte, for the trace and the recording alike.

#ifndef ARENA_TEXT_HEX_TEXT_H
#define ARENA_TEXT_HEX_TEXT_H

#include <string>
#include <string_view>

namespace arena::text {

inline std::string hex_text(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * bytes.size());
  for (unsigned char byte : bytes) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 15]);
  }
  return text;
}

}  // namespace arena::text

#endif  // ARENA_TEXT_HEX_TEXT_H
