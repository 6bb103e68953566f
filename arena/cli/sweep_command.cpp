// `arena sweep SWEEP.json`: runs a grid of runs and summarises them (arena/sweep).

#include "arena/sweep/sweep_command.h"

#include <fmt/format.h>

#include <iostream>

#include "arena/cli/number_options.h"
#include "arena/cli/subcommand.h"

namespace arena::cli {

namespace {

void add_sweep_options(CLI::App& command, sweep::SweepOptions& options) {
  command.add_option("sweep", options.sweep_file, "the sweep (JSON, docs/sweeps.md)")->required();
  command.add_option("-o,--output", options.output,
                     "folder for the runs and summary.csv (default: sweep-<the sweep's name>)");
  command
      .add_option("--jobs", options.jobs, "runs at once on this machine (default: one per core)")
      ->check(CLI::Range(1, 4096));
  command
      .add_option(
          "--max-runs", options.max_runs,
          fmt::format("refuse a grid of more runs than this (default {})", sweep::default_max_runs))
      ->check(CLI::PositiveNumber);
  command
      .add_option("--record-every", options.record_every,
                  "S: each run records each robot's line only at every S simulated seconds "
                  "(with its first and last), over the sweep file's record_every")
      ->check(seconds_between(0.000001, 1e9, false));
  command.add_flag("--slurm", options.slurm,
                   "submit the runs to Slurm as a job array and wait for it");
}

// The --programs folders given to arena, before or after the subcommand, as they were written:
// each run of the sweep is given them as they were.
std::vector<std::string> programs_given(CLI::App& app, CLI::App& command) {
  std::vector<std::string> folders;
  for (CLI::App* where : {&app, &command})
    if (const CLI::Option* option = where->get_option_no_throw("--programs"))
      for (const std::string& folder : option->results()) folders.push_back(folder);
  return folders;
}

int run(const Invocation& invocation, sweep::SweepOptions& options) {
  options.programs = programs_given(invocation.app, invocation.command);
  return sweep::run_sweep(options, std::cerr);
}

}  // namespace

Subcommand sweep_command() {
  return subcommand_of<sweep::SweepOptions>(
      "sweep", "run a grid of runs (worlds x seeds x --set values x durations) and summarise them",
      add_sweep_options, run);
}

}  // namespace arena::cli
