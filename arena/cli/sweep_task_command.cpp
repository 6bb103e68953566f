// `arena sweep-task RUN_LIST`: runs one run of a sweep's run list, as a task of the sweep's Slurm
// job array does (arena/sweep).

#include <iostream>
#include <optional>

#include "arena/cli/subcommand.h"
#include "arena/sweep/sweep_command.h"

namespace arena::cli {

namespace {

struct SweepTaskArguments {
  std::string run_list;
  // Kept as text, because the same sweep::run_index that checks it during parsing also converts it
  // in run.
  std::string index;
};

void add_sweep_task_options(CLI::App& command, SweepTaskArguments& arguments) {
  command.add_option("run_list", arguments.run_list, "the sweep's runs.jsonl")->required();
  command
      .add_option("--index", arguments.index,
                  "the run's index in the list (default: $SLURM_ARRAY_TASK_ID)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // An empty string tells CLI11 that the text is accepted; anything else is the error it
            // reports.
            return sweep::run_index(text) ? "" : "'" + text + "' is not a run's index: 0, 1, 2 ...";
          },
          "N"));
}

int run(const Invocation& invocation, SweepTaskArguments& arguments) {
  std::optional<std::size_t> index;
  // Without --index the optional stays empty instead of becoming 0, which is itself a valid index.
  // The empty value is passed on to run_sweep_task, so the default named in the help is not
  // applied here.
  if (invocation.command.count("--index")) index = sweep::run_index(arguments.index);
  return sweep::run_sweep_task(arguments.run_list, index, std::cerr);
}

}  // namespace

Subcommand sweep_task_command() {
  return subcommand_of<SweepTaskArguments>("sweep-task",
                                           "run one run of a sweep's run list (a Slurm task)",
                                           add_sweep_task_options, run);
}

}  // namespace arena::cli
