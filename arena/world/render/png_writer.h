// A small PNG encoder: 8-bit RGB, no interlacing, the image data deflated by zlib.

#ifndef ARENA_WORLD_RENDER_PNG_WRITER_H
#define ARENA_WORLD_RENDER_PNG_WRITER_H

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena::world {

// A picture that cannot be made or written; the message names the file and the problem.
class PictureError : public std::runtime_error {
 public:
  PictureError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error("cannot write the picture " + file.string() + ": " + problem) {}
};

// rgb holds height rows of width pixels, top row first. Throws PictureError.
void write_png(const std::filesystem::path& file, int width, int height,
               const std::vector<unsigned char>& rgb);

// Whether the file's name ends in .png, in any case.
bool is_png_name(const std::filesystem::path& file);

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_PNG_WRITER_H
