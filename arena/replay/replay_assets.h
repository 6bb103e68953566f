// The replay page's template, style and script, built into arena from web/ (the script and
// style are esbuild's bundle in web/dist/, the template web/src/page.html).

#ifndef ARENA_REPLAY_REPLAY_ASSETS_H
#define ARENA_REPLAY_REPLAY_ASSETS_H

#include <string_view>

namespace arena::replay {

std::string_view replay_page_template();
std::string_view replay_page_style();
std::string_view replay_page_script();

}  // namespace arena::replay

#endif  // ARENA_REPLAY_REPLAY_ASSETS_H
