// `arena script SCENARIO`: serves one program a scripted scenario and writes the trace of its
// library calls.

#include <iostream>
#include <memory>

#include "arena/cli/number_options.h"
#include "arena/cli/program_search.h"
#include "arena/cli/subcommand.h"
#include "arena/files/exit_status.h"
#include "arena/files/line_output.h"
#include "arena/host/console.h"
#include "arena/host/controller_process.h"
#include "arena/host/program_locations.h"
#include "arena/script/scenario.h"
#include "arena/script/scripted_host.h"

namespace arena::cli {

namespace {

// Loads a scenario, opens the trace's output, then runs the scenario's program against it while a
// trace writer takes down the calls. The parsed options live in one struct that the option setup
// fills and the run reads. Each stage reports its own failure on standard error and returns, so
// the program starts only once the scenario and output are good.
struct ScriptArguments {
  std::string scenario_file;
  std::string output_file;
  script::ScriptOptions options;
};

void add_script_options(CLI::App& command, ScriptArguments& arguments) {
  command.add_option("scenario", arguments.scenario_file, "the scenario (JSON)")->required();
  command.add_option("-o,--output", arguments.output_file,
                     "write the trace to this file, not stdout");
  // Zero passes the check besides the range itself: 0 turns the limit off, 0.001 is accepted,
  // 0.0005 is refused while parsing.
  command.add_option("--step-timeout", arguments.options.step_timeout, step_timeout_help)
      ->check(seconds_between(0.001, 1e6, true));
}

int run_script(const Invocation& invocation, ScriptArguments& arguments) {
  script::Scenario scenario;
  try {
    scenario = script::load_scenario(arguments.scenario_file);
  } catch (const script::ScenarioError& error) {
    std::cerr << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }

  // Opened before the program is launched, so an unusable path costs no run. Declared before the
  // trace writer, which is built on it, so it is destroyed after it.
  std::unique_ptr<host::LineOutput> output =
      arguments.output_file.empty()
          ? std::make_unique<host::LineOutput>("the trace")
          : std::make_unique<host::LineOutput>(arguments.output_file, "the trace");
  if (!output->ok()) {
    std::cerr << "arena: " << output->problem() << '\n';
    return exit_bad_input;
  }
  // The trace names the program as a world's trace does: a path as the absolute path it leads to.
  trace::TraceWriter trace(*output, host::resolved_program(scenario.program, scenario.folder),
                           scenario.robot_name, scenario.arguments);
  host::Console console(std::cerr);

  script::ScriptResult result;
  try {
    result = script::run_scenario(scenario, program_locations(invocation.program_folders), trace,
                                  console, arguments.options);
  } catch (const host::LaunchError& error) {
    std::cerr << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }
  // Launch failures have already returned as bad input; here the program did start, but the run
  // ended other than by the host, so it counts as a failed run.
  if (!result.ended_by_host) {
    std::cerr << "arena: controller '" << scenario.robot_name << "' (program " << scenario.program
              << ") " << result.failure << '\n';
    return exit_run_failed;
  }
  return exit_ok;
}

}  // namespace

Subcommand script_command() {
  return subcommand_of<ScriptArguments>("script", "run one program against a scenario file",
                                        add_script_options, run_script);
}

}  // namespace arena::cli
