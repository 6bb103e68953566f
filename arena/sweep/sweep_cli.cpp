/*
 * Puts the sweep and sweep-task subcommands on arena's CLI11 application and runs whichever one
 * the parse selected. The constructor binds the options to this object's fields, so the object
 * must stay alive and in place until parsing is over. run() comes after the parse and passes the
 * filled fields to run_sweep or run_sweep_task.
 */
#include "arena/sweep/sweep_cli.h"

#include <fmt/format.h>

namespace arena::sweep {

namespace {

// The --programs folders given to arena, before or after the subcommand, as they were written.
std::vector<std::string> programs_given(CLI::App& app, CLI::App& command) {
  std::vector<std::string> folders;
  // The application's folders come before the subcommand's. The lookup gives null where --programs
  // is not declared, so either place may lack it.
  for (CLI::App* where : {&app, &command})
    if (const CLI::Option* option = where->get_option_no_throw("--programs"))
      for (const std::string& folder : option->results()) folders.push_back(folder);
  return folders;
}

}  // namespace

SweepCommands::SweepCommands(CLI::App& app) : app_(app) {
  sweep_ = app.add_subcommand(
      "sweep", "run a grid of runs (worlds x seeds x --set values x durations) and summarise them");
  sweep_->add_option("sweep", options_.sweep_file, "the sweep (JSON, docs/sweeps.md)")->required();
  sweep_->add_option("-o,--output", options_.output,
                     "folder for the runs and summary.csv (default: sweep-<the sweep's name>)");
  sweep_
      ->add_option("--jobs", options_.jobs, "runs at once on this machine (default: one per core)")
      ->check(CLI::Range(1, 4096));
  sweep_
      ->add_option(
          "--max-runs", options_.max_runs,
          fmt::format("refuse a grid of more runs than this (default {})", default_max_runs))
      ->check(CLI::PositiveNumber);
  sweep_->add_flag("--slurm", options_.slurm,
                   "submit the runs to Slurm as a job array and wait for it");

  task_ = app.add_subcommand("sweep-task", "run one run of a sweep's run list (a Slurm task)");
  task_->add_option("run_list", run_list_, "the sweep's runs.jsonl")->required();
  task_
      ->add_option("--index", task_index_,
                   "the run's index in the list (default: $SLURM_ARRAY_TASK_ID)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // In CLI11 an empty string from a validator means the text is accepted. The same
            // parser is used again in run(), so what passes here also converts there.
            return run_index(text) ? "" : "'" + text + "' is not a run's index: 0, 1, 2 ...";
          },
          "N"));
}

std::optional<int> SweepCommands::run(std::ostream& errors) {
  if (*sweep_) {
    options_.programs = programs_given(app_, *sweep_);
    return run_sweep(options_, errors);
  }
  if (*task_) {
    std::optional<std::size_t> index;
    // Without --index this stays empty, which makes run_sweep_task turn to the environment
    // variable.
    if (task_->count("--index")) index = run_index(task_index_);
    return run_sweep_task(run_list_, index, errors);
  }
  return std::nullopt;
}

}  // namespace arena::sweep
