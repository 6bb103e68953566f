/*
 * Draws one frame of the world with a renderer made for this call alone, and writes it as a PNG.
 */
#include "picture.h"

#include "png_writer.h"

namespace arena::world {

void render_picture(const World& world, const std::filesystem::path& file, const std::string& view,
                    RenderContext context, std::optional<PathsShown> paths, bool rays) {
  WorldRenderer renderer(world, picture_size, picture_size, view, Framing::what_happened, file,
                         context);
  renderer.show_paths(paths ? *paths : default_paths_shown(world));
  renderer.draw_rays(rays);
  // write_png throws unless it gets exactly 3 * picture_size * picture_size bytes, so the renderer
  // above takes the same size.
  write_png(file, picture_size, picture_size, renderer.render(world));
}

}  // namespace arena::world
