// arena: runs controller programs. `arena script SCENARIO.json` serves one program a scripted
// scenario and writes the trace of its library calls; `arena run WORLD.xml` runs a physical world
// with one controller process per robot.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "arena/host/console.h"
#include "arena/host/controller_process.h"
#include "arena/script/scenario.h"
#include "arena/script/scripted_host.h"
#include "arena/world/world_run.h"

namespace {

constexpr int exit_bad_input = 2;
constexpr int exit_run_failed = 1;

int run_script(const std::string& scenario_file, const std::string& output_file,
               const arena::script::ProgramLocations& locations) {
  using namespace arena;
  script::Scenario scenario;
  try {
    scenario = script::load_scenario(scenario_file);
  } catch (const script::ScenarioError& error) {
    std::cerr << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }

  std::ofstream file;
  if (!output_file.empty()) {
    file.open(output_file);
    if (!file) {
      std::cerr << "arena: cannot write the trace to " << output_file << '\n';
      return exit_bad_input;
    }
  }
  std::ostream& trace = output_file.empty() ? std::cout : file;
  host::Console console(std::cerr);

  script::ScriptResult result;
  try {
    result = script::run_scenario(scenario, locations, trace, console);
  } catch (const host::LaunchError& error) {
    std::cerr << "arena: cannot start program '" << scenario.program << "': " << error.what()
              << '\n';
    return exit_bad_input;
  }
  if (!result.ended_by_host) {
    std::cerr << "arena: controller '" << scenario.robot_name << "' (program " << scenario.program
              << ") " << result.failure << '\n';
    return exit_run_failed;
  }
  return 0;
}

// Ctrl-C (or a polite kill) ends the run at its next physics step, and every controller cleanly;
// a second one ends arena at once, and its controllers with it.
void on_stop_signal(int) {
  arena::world::request_stop();
}

void install_stop_handlers() {
  struct sigaction action = {};
  action.sa_handler = on_stop_signal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"arena: a robot simulator that runs one controller process per robot"};
  app.require_subcommand(1);

  arena::script::ProgramLocations locations{ARENA_PROGRAMS_BUILD_DIR, ARENA_PROGRAMS_SOURCE_DIR};
  app.add_option("--programs", locations.executables,
                 "folder of the built programs (<dir>/<name>/<name>)");

  std::string scenario_file;
  std::string output_file;
  CLI::App* script = app.add_subcommand("script", "run one program against a scenario file");
  script->add_option("scenario", scenario_file, "the scenario (JSON)")->required();
  script->add_option("-o,--output", output_file, "write the trace to this file, not stdout");

  arena::world::RunOptions run_options;
  double duration = 0;
  CLI::App* run = app.add_subcommand("run", "run a world: one controller process per robot");
  run->add_option("world", run_options.world_file, "the world (MJCF with robot bindings)")
      ->required();
  run->add_option("--duration", duration, "seconds of simulated time (default: until Ctrl-C)")
      ->check(CLI::PositiveNumber);
  run->add_option("--picture", run_options.picture, "render the world from above into this PNG");
  run->add_option("--record", run_options.record, "write a JSON line per robot per control step");
  run->add_flag("--quiet", run_options.quiet, "show no console lines and no progress line");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int code = app.exit(error);
    return code == 0 ? 0 : exit_bad_input;
  }
  if (*script) return run_script(scenario_file, output_file, locations);
  if (*run) {
    if (run->count("--duration")) run_options.duration = duration;
    run_options.locations = locations;
    run_options.progress = ::isatty(STDERR_FILENO);
    install_stop_handlers();
    return arena::world::run_world(run_options, std::cout, std::cerr);
  }
  return exit_bad_input;
}
