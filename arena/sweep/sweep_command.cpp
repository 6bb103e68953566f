#include "arena/sweep/sweep_command.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "arena/sweep/run_pool.h"
#include "arena/sweep/slurm.h"
#include "arena/sweep/summary.h"
#include "arena/sweep/sweep_file.h"
#include "arena/sweep/sweep_runs.h"

namespace arena::sweep {

namespace {

constexpr int exit_ok = 0;
constexpr int exit_run_failed = 1;
constexpr int exit_bad_input = 2;

// arena's own executable, which each run starts again.
std::filesystem::path own_executable() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("/proc/self/exe") : executable;
}

std::filesystem::path default_output(const std::filesystem::path& sweep_file) {
  return std::filesystem::current_path() / ("sweep-" + sweep_file.stem().string());
}

std::string describe(const SweepRun& run) {
  std::string text = run.world->written;
  if (run.seed) text += fmt::format(" seed {}", *run.seed);
  for (const auto& [key, value] : run.settings) text += " " + key + "=" + value;
  text += fmt::format(" {} s", run.duration);
  if (run.repeat > 1) text += fmt::format(" repeat {}", run.repeat);
  return text;
}

void run_locally(const std::vector<SweepRun>& runs, const std::vector<ListedRun>& listed, int jobs,
                 const std::filesystem::path& output, std::ostream& errors) {
  std::vector<PoolCommand> commands;
  std::filesystem::path executable = own_executable();
  for (const ListedRun& run : listed) commands.push_back({executable, run.arguments, run.errors});
  std::size_t done = 0;
  run_pool(commands, jobs, [&](std::size_t index, const RunOutcome& outcome) {
    write_run_status(run_status(output, runs[index]), outcome);
    ++done;
    errors << fmt::format(
                  "arena sweep: [{}/{}] run {} ({}) ended with exit status {} in {:.1f} s\n", done,
                  runs.size(), runs[index].id, describe(runs[index]), outcome.exit_status,
                  outcome.wall_seconds)
           << std::flush;
  });
}

}  // namespace

int run_sweep(const SweepOptions& options, std::ostream& errors) {
  Sweep sweep;
  try {
    sweep = load_sweep(options.sweep_file);
  } catch (const SweepError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }
  std::vector<SweepRun> runs = expand_sweep(sweep);
  std::filesystem::path output = std::filesystem::absolute(
      options.output.empty() ? default_output(options.sweep_file) : options.output);

  std::vector<ListedRun> listed;
  for (const SweepRun& run : runs) {
    std::error_code error;
    std::filesystem::create_directories(run_folder(output, run), error);
    if (error) {
      errors << fmt::format("arena: cannot make the run folder {}: {}\n",
                            run_folder(output, run).string(), error.message());
      return exit_bad_input;
    }
    // Files left by an earlier sweep into the same folder must not stand for this run's.
    for (const auto& file :
         {run_status(output, run), run_recording(output, run), run_errors(output, run)})
      std::filesystem::remove(file, error);
    listed.push_back({run.id, run_arguments(sweep, run, output, options.programs),
                      run_errors(output, run), run_status(output, run)});
  }
  std::filesystem::path run_list = output / "runs.jsonl";
  try {
    write_run_list(run_list, listed);
  } catch (const RunListError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }

  int status = exit_ok;
  if (options.slurm) {
    std::filesystem::path task_output = output / "slurm";
    std::error_code error;
    std::filesystem::create_directories(task_output, error);
    std::string problem = run_slurm_array(
        {own_executable(), run_list, runs.size(), task_output, sweep.slurm_options}, errors);
    if (!problem.empty()) {
      errors << "arena: " << problem << '\n';
      status = exit_run_failed;
    }
  } else {
    int jobs = options.jobs > 0 ? options.jobs : available_cores();
    errors << fmt::format("arena sweep: {} runs, {} at once, into {}\n", runs.size(), jobs,
                          output.string());
    run_locally(runs, listed, jobs, output, errors);
  }

  try {
    int failed = write_summary(sweep, runs, output);
    errors << fmt::format("arena sweep: {} runs, {} failed; summary in {}\n", runs.size(), failed,
                          summary_file(output).string());
    if (failed > 0) status = exit_run_failed;
  } catch (const std::runtime_error& error) {
    errors << "arena: " << error.what() << '\n';
    status = exit_run_failed;
  }
  return status;
}

int run_sweep_task(const std::filesystem::path& run_list, std::optional<std::size_t> index,
                   std::ostream& errors) {
  if (!index) {
    const char* task = std::getenv("SLURM_ARRAY_TASK_ID");
    char* end = nullptr;
    unsigned long long value = task ? std::strtoull(task, &end, 10) : 0;
    if (!task || *task == '\0' || *end != '\0') {
      errors << "arena: sweep-task needs --index N or SLURM_ARRAY_TASK_ID (a Slurm array task's)\n";
      return exit_bad_input;
    }
    index = static_cast<std::size_t>(value);
  }
  ListedRun run;
  try {
    run = read_listed_run(run_list, *index);
  } catch (const RunListError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }
  RunOutcome outcome{exit_run_failed, 0};
  run_pool({{own_executable(), run.arguments, run.errors}}, 1,
           [&](std::size_t, const RunOutcome& ended) { outcome = ended; });
  write_run_status(run.status, outcome);
  return outcome.exit_status;
}

}  // namespace arena::sweep
