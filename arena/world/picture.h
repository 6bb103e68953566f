// The picture of a run: the world at its end seen from above, rendered offscreen by MuJoCo's
// renderer through OSMesa, with each robot's path and each pen's trail drawn on the floor.

#ifndef ARENA_WORLD_PICTURE_H
#define ARENA_WORLD_PICTURE_H

#include <filesystem>
#include <string>

#include "png_writer.h"
#include "world.h"

namespace arena::world {

inline constexpr int picture_size = 1024;  // pixels, width and height

// Writes the picture as a PNG. Throws PictureError (png_writer.h).
void render_picture(const World& world, const std::filesystem::path& file);

}  // namespace arena::world

#endif  // ARENA_WORLD_PICTURE_H
