// arena: runs controller programs. `arena script SCENARIO.json` serves one program a scripted
// scenario and writes the trace of its library calls; `arena run WORLD.xml` runs a physical world
// with one controller process per robot (with --trace, each controller's trace), and `arena view
// WORLD.xml` shows such a run live in a window;
// `arena trace-to-scenario TRACE -o SCENARIO` turns such a trace into a scenario that replays it;
// `arena replay RECORDING [WORLD] -o PAGE` writes a run's recording as a page to open in a browser;
// `arena sweep SWEEP.json` runs a grid of runs and summarises them. Each subcommand is in a file
// of its own (subcommand.h); this one parses the command line and runs the one given.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "arena/cli/subcommand.h"
#include "arena/files/exit_status.h"
#include "arena/files/stop_request.h"

namespace {

using arena::cli::Subcommand;

// arena's subcommands, in the order that `arena --help` lists them.
std::vector<Subcommand> subcommands() {
  using namespace arena::cli;
  return {new_command(),    robots_command(), script_command(),
          run_command(),    view_command(),   trace_to_scenario_command(),
          replay_command(), sweep_command(),  sweep_task_command(),
          measure_command()};
}

// Options of arena itself, taken after a subcommand too.
void add_own_options(CLI::App& app, std::vector<std::filesystem::path>& program_folders) {
  app.add_option("--programs", program_folders,
                 "a folder to look for programs in (<dir>/<name>/<name>, <dir>/<name> or NAME.py), "
                 "before those of ARENA_PROGRAMS and the built-in ones; may be repeated")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.fallthrough();
}

// Parses the command line. Returns arena's exit status when it ends there: 0 after the help or the
// version, 2 for a command line that is not one.
std::optional<int> parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    std::cerr << "arena: " << error.what() << " (arena --help lists the options)\n";
    return arena::exit_bad_input;
  }
  return std::nullopt;
}

}  // namespace

// Whatever goes wrong past the subcommands' own reports ends arena with one line: caught here,
// it unwinds the subcommand, so each controller it started is ended and reaped on the way out.
int main(int argc, char** argv) try {
  CLI::App app{"arena: a robot simulator that runs one controller process per robot"};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("arena ") + ARENA_VERSION,
                       "print arena's version and exit");
  std::vector<std::filesystem::path> program_folders;
  add_own_options(app, program_folders);
  std::vector<Subcommand> table = subcommands();
  std::vector<CLI::App*> commands;
  for (Subcommand& subcommand : table) {
    commands.push_back(app.add_subcommand(subcommand.name, subcommand.help));
    subcommand.add_options(*commands.back());
  }

  if (std::optional<int> status = parse(app, argc, argv)) return *status;
  // Ctrl-C (or a polite kill) ends the run cleanly, every controller with its die function; a
  // second one ends arena at once, and its controllers with it.
  arena::host::install_stop_handlers();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (*commands[i]) return table[i].run({app, *commands[i], program_folders});
  return arena::exit_bad_input;
} catch (const std::exception& error) {
  std::cerr << "arena: " << error.what() << '\n';
  return arena::exit_run_failed;
}
