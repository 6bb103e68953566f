// The picture of a run: the world at its end as a PNG (see world_renderer.h for what it shows and
// where it is seen from).

#ifndef ARENA_WORLD_RENDER_PICTURE_H
#define ARENA_WORLD_RENDER_PICTURE_H

#include <filesystem>
#include <optional>
#include <string>

#include "arena/world/world.h"
#include "png_writer.h"
#include "world_renderer.h"

namespace arena::world {

inline constexpr int picture_size = 1024;  // pixels, width and height

// Writes the picture, seen from the view, as a PNG, with the part of each path given (none given:
// default_paths_shown), and with the ray sensors' rays when rays is set. Throws PictureError
// (png_writer.h), also for a view that is none of the model's.
void render_picture(const World& world, const std::filesystem::path& file,
                    const std::string& view = top_view,
                    RenderContext context = RenderContext::own_offscreen,
                    std::optional<PathsShown> paths = std::nullopt, bool rays = false);

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_PICTURE_H
