// `arena replay RECORDING [WORLD] -o PAGE`: writes a run's recording as a page to open in a
// browser.

#include <iostream>

#include "arena/cli/subcommand.h"
#include "arena/host/exit_status.h"
#include "arena/replay/replay_page.h"

namespace arena::cli {

namespace {

struct ReplayArguments {
  std::string recording_file;
  std::string world_file;
  std::string page_file;
};

void add_replay_options(CLI::App& command, ReplayArguments& arguments) {
  command
      .add_option("recording", arguments.recording_file,
                  "the recording (JSON Lines, from --record)")
      ->required();
  command.add_option("world", arguments.world_file,
                     "the world it was recorded in (its walls and robots)");
  command.add_option("-o,--output", arguments.page_file, "the page to write (HTML)")->required();
}

int write_page(const Invocation&, ReplayArguments& arguments) {
  return replay::write_replay_page({arguments.recording_file, "", arguments.world_file, {}},
                                   arguments.page_file, std::cerr);
}

}  // namespace

Subcommand replay_command() {
  return subcommand_of<ReplayArguments>(
      "replay", "write a recording as one HTML page: the run in 3D, a time slider and plots",
      add_replay_options, write_page);
}

}  // namespace arena::cli
