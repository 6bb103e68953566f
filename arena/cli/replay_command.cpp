// `arena replay RECORDING [WORLD] -o PAGE`: writes a run's recording as a page to open in a
// browser. The world is loaded with the --set binding keys given, so that a page made after the
// run, with the run's settings, shows the world as the run had it.

#include <iostream>

#include "arena/cli/binding_settings.h"
#include "arena/cli/subcommand.h"
#include "arena/files/exit_status.h"
#include "arena/replay/replay_page.h"

namespace arena::cli {

namespace {

struct ReplayArguments {
  std::string recording_file;
  std::string world_file;
  std::string page_file;
  std::vector<std::string> settings;
};

void add_replay_options(CLI::App& command, ReplayArguments& arguments) {
  command
      .add_option("recording", arguments.recording_file,
                  "the recording (JSON Lines, from --record)")
      ->required();
  command.add_option("world", arguments.world_file,
                     "the world it was recorded in (its walls and robots)");
  command.add_option("-o,--output", arguments.page_file, "the page to write (HTML)")->required();
  add_set_option(command, arguments.settings);
}

int write_page(const Invocation&, ReplayArguments& arguments) {
  replay::ReplayInputs inputs{arguments.recording_file, "", arguments.world_file, {}};
  if (std::string problem = parse_settings(arguments.settings, inputs.parameters.overrides);
      !problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  return replay::write_replay_page(inputs, arguments.page_file, std::cerr);
}

}  // namespace

Subcommand replay_command() {
  return subcommand_of<ReplayArguments>(
      "replay", "write a recording as one HTML page: the run in 3D, a time slider and plots",
      add_replay_options, write_page);
}

}  // namespace arena::cli
