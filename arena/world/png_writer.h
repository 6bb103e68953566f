// A small PNG encoder: 8-bit RGB, no interlacing, the image data deflated by zlib.

#ifndef ARENA_WORLD_PNG_WRITER_H
#define ARENA_WORLD_PNG_WRITER_H

#include <filesystem>
#include <string>
#include <vector>

namespace arena::world {

// rgb holds height rows of width pixels, top row first. Returns what went wrong, or empty.
std::string write_png(const std::filesystem::path& file, int width, int height,
                      const std::vector<unsigned char>& rgb);

}  // namespace arena::world

#endif  // ARENA_WORLD_PNG_WRITER_H
