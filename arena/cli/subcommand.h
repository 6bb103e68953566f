// arena's subcommands as one table: each has a file of its own (script_command.cpp,
// run_command.cpp, ...) that gives its name, its help, its options and what it runs; main adds
// them all to the command line, parses it and runs the one given.

#ifndef ARENA_CLI_SUBCOMMAND_H
#define ARENA_CLI_SUBCOMMAND_H

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace arena::cli {

// What a subcommand runs with besides its own options.
struct Invocation {
  CLI::App& app;      // arena's whole command line, parsed
  CLI::App& command;  // the subcommand given
  // The folders of --programs (given before or after the subcommand), in the order given.
  const std::vector<std::filesystem::path>& program_folders;
};

// One subcommand: its name and one line of help as `arena --help` lists them, a function that adds
// its options to its CLI11 subcommand and one that runs it once the command line is parsed,
// returning arena's exit status. The two share the values that the options are parsed into.
struct Subcommand {
  std::string name;
  std::string help;
  std::function<void(CLI::App& command)> add_options;
  std::function<int(const Invocation& invocation)> run;
};

// A subcommand whose options are parsed into an Arguments that its two functions share.
template <typename Arguments>
Subcommand subcommand_of(std::string name, std::string help,
                         void (*add_options)(CLI::App& command, Arguments& arguments),
                         int (*run)(const Invocation& invocation, Arguments& arguments)) {
  auto arguments = std::make_shared<Arguments>();
  return {std::move(name), std::move(help),
          [arguments, add_options](CLI::App& command) { add_options(command, *arguments); },
          [arguments, run](const Invocation& invocation) { return run(invocation, *arguments); }};
}

// The subcommands, each from its own file.
Subcommand new_command();
Subcommand robots_command();
Subcommand script_command();
Subcommand run_command();
Subcommand view_command();
Subcommand trace_to_scenario_command();
Subcommand replay_command();
Subcommand sweep_command();
Subcommand sweep_task_command();
Subcommand measure_command();

}  // namespace arena::cli

#endif  // ARENA_CLI_SUBCOMMAND_H
