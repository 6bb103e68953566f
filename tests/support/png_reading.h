// Reading back the PNG files that arena writes (pictures, camera images), for tests of the world.
// Tests that include this link zlib.

#ifndef ARENA_TESTS_SUPPORT_PNG_READING_H
#define ARENA_TESTS_SUPPORT_PNG_READING_H

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace arena::testing {

inline std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
         (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) |
         std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// The RGB pixels of a PNG as arena's encoder writes it: one IDAT chunk, filter 0 on every row,
// each row after its filter byte. Empty when the data does not inflate to that size.
inline std::vector<unsigned char> png_pixels(const std::string& png, std::uint32_t width,
                                             std::uint32_t height) {
  std::size_t at = 8;
  std::string packed;
  while (at + 8 <= png.size()) {
    std::uint32_t length = big_endian(png, at);
    std::string type = png.substr(at + 4, 4);
    if (type == "IDAT") packed += png.substr(at + 8, length);
    at += 12 + length;
  }
  std::vector<unsigned char> raw(height * (1 + 3 * width));
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) !=
      Z_OK)
    return {};
  return raw;
}

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_PNG_READING_H
