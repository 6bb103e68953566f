// `arena view WORLD`: runs a world as `arena run` does, with the same options, and shows it live in
// a window.

#include <cstdlib>
#include <iostream>

#include "arena/cli/subcommand.h"
#include "arena/cli/world_options.h"
#include "arena/files/exit_status.h"
#include "arena/view/world_viewer.h"

namespace arena::cli {

namespace {

struct ViewArguments {
  WorldArguments world;
  view::ViewSettings settings;
};

void add_view_options(CLI::App& command, ViewArguments& arguments) {
  add_world_options(command, arguments.world);
  command
      .add_option("--speed", arguments.settings.speed,
                  "the speed to start at: x0.25, x0.5, x1 (real time, the default), x2 .. x16, "
                  "or max (as fast as it goes)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return view::is_speed(text) ? "" : "'" + text + "' is not a speed: x0.25 .. x16 or max";
          },
          "SPEED"));
  command.add_flag("--paused", arguments.settings.paused,
                   "start paused at time 0 (Space runs, Right steps)");
  command.add_flag("--hold", arguments.settings.hold,
                   "at the run's end keep the window open on its last frame, paused, until Esc "
                   "or the window is closed (the camera still moves; Backspace runs it again)");
}

int view(const Invocation& invocation, ViewArguments& arguments) {
  if (std::string problem = complete_world_options(invocation, arguments.world); !problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  // A file that scripts and tests read to follow what the viewer does.
  if (const char* status = std::getenv("ARENA_VIEW_STATUS")) arguments.settings.status = status;
  return view::view_world(arguments.world.run, arguments.settings, std::cout, std::cerr);
}

}  // namespace

Subcommand view_command() {
  return subcommand_of<ViewArguments>("view", "run a world and watch it live in a window",
                                      add_view_options, view);
}

}  // namespace arena::cli
