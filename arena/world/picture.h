// The picture of a run: the world at its end, rendered offscreen by MuJoCo's renderer through
// OSMesa, with each robot's path and each pen's trail drawn on the floor. It is seen from above,
// from the side, or through one of the model's cameras.

#ifndef ARENA_WORLD_PICTURE_H
#define ARENA_WORLD_PICTURE_H

#include <filesystem>
#include <string>

#include "png_writer.h"
#include "world.h"

namespace arena::world {

inline constexpr int picture_size = 1024;  // pixels, width and height

// Where a picture is seen from: "top" looks straight down, x to the right and y up; "side" looks
// level along +y, x to the right and z up; any other name is a <camera> of the model.
inline constexpr const char* top_view = "top";
inline constexpr const char* side_view = "side";

// Whether the model can be seen from the view: top, side or the name of one of its cameras.
bool is_picture_view(const mjModel* model, const std::string& view);

// Writes the picture, seen from the view, as a PNG. Throws PictureError (png_writer.h), also for a
// view that is none of the model's.
void render_picture(const World& world, const std::filesystem::path& file,
                    const std::string& view = top_view);

}  // namespace arena::world

#endif  // ARENA_WORLD_PICTURE_H
