/*
 * Takes a sweep from its file to its summary: the grid is loaded, counted, expanded into runs and
 * listed in runs.jsonl, then run on a local pool or as a Slurm array, and summed up. `runs` and
 * `listed` hold the same runs in the same order, so one index serves both, and it is also the
 * index a Slurm task looks up in the run list. Results pass through files: each run's status is
 * written as it ends and the summary reads it back, so both ways of running share the last step.
 */
#include "arena/sweep/sweep_command.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "arena/files/exit_status.h"
#include "arena/files/stop_request.h"
#include "arena/host/own_executable.h"
#include "arena/host/usable_cpus.h"
#include "arena/sweep/run_pool.h"
#include "arena/sweep/slurm.h"
#include "arena/sweep/summary.h"
#include "arena/sweep/sweep_file.h"
#include "arena/sweep/sweep_runs.h"

namespace arena::sweep {

namespace {

// list_runs writes to this path and run_on_slurm hands it to the tasks, so both take it from here.
std::filesystem::path run_list_file(const std::filesystem::path& output) {
  return output / "runs.jsonl";
}

// For grids/speed.json this is sweep-speed in the current folder, not in grids. Sweep files with
// the same stem share the folder.
std::filesystem::path default_output(const std::filesystem::path& sweep_file) {
  return std::filesystem::current_path() / ("sweep-" + sweep_file.stem().string());
}

// Text on one line: line ends, tabs and other control characters written as escapes.
std::string on_one_line(const std::string& text) {
  std::string line;
  for (char c : text) {
    // A plain char may be signed: the UTF-8 byte 0xc3 would then be negative, fall below 0x20 and
    // be escaped. As unsigned it is 195 and is kept.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n')
      line += "\\n";
    else if (c == '\r')
      line += "\\r";
    else if (c == '\t')
      line += "\\t";
    else if (byte < 0x20 || byte == 0x7f)
      line += fmt::format("\\x{:02x}", byte);
    else
      line += c;
  }
  return line;
}

// For example "w.json seed 3 r.speed=0.5 2.5 s repeat 2". The seed is left out when the run has
// none, and the repeat when it is 1.
std::string describe(const SweepRun& run) {
  std::string text = on_one_line(run.world->written);
  if (run.seed) text += fmt::format(" seed {}", *run.seed);
  for (const auto& [key, value] : run.settings) text += " " + key + "=" + on_one_line(value);
  text += fmt::format(" {} s", run.duration);
  if (run.repeat > 1) text += fmt::format(" repeat {}", run.repeat);
  return text;
}

void run_locally(const std::vector<SweepRun>& runs, const std::vector<ListedRun>& listed, int jobs,
                 const std::filesystem::path& output, std::ostream& errors) {
  std::vector<PoolCommand> commands;
  std::filesystem::path executable = host::own_executable();
  for (const ListedRun& run : listed) commands.push_back({executable, run.arguments, run.errors});
  std::size_t done = 0;
  run_pool(commands, jobs, [&](std::size_t index, const RunOutcome& outcome) {
    // The status goes to disk before the progress line is printed. When it cannot be written the
    // pool goes on; a run without a status file counts as failed in the summary.
    std::string problem = write_run_status(run_status(output, runs[index]), outcome);
    if (!problem.empty()) errors << "arena sweep: " << problem << '\n';
    // Counts runs that have ended, not their place in the grid: if the second of 8 runs ends
    // first, its line says [1/8].
    ++done;
    errors << fmt::format(
                  "arena sweep: [{}/{}] run {} ({}) ended with exit status {} in {:.1f} s\n", done,
                  runs.size(), runs[index].id, describe(runs[index]), outcome.exit_status,
                  outcome.wall_seconds)
           << std::flush;
  });
}

// Makes the sweep's output folder; false when it cannot (said on errors).
bool make_output_folder(const std::filesystem::path& output, std::ostream& errors) {
  std::error_code made;
  // The return value is also false when the folder is there already, so only the error code tells
  // a failure from a sweep into an existing folder.
  std::filesystem::create_directories(output, made);
  if (!made) return true;
  errors << fmt::format("arena: cannot make the output folder {}: {}\n", output.string(),
                        made.message());
  return false;
}

// Lists every run's command and files in OUTPUT/runs.jsonl, for the runs to start from. Each
// run's folder is made as the run starts; until then nothing of it is written. Returns the exit
// status when it cannot (said on errors), else exit_ok.
int list_runs(const Sweep& sweep, const std::vector<SweepRun>& runs,
              const std::filesystem::path& output, const std::vector<std::string>& programs,
              std::vector<ListedRun>& listed, std::ostream& errors) {
  for (const SweepRun& run : runs) {
    // Asked before each run, since a grid may have thousands. Stopping here leaves the run list
    // unwritten, though earlier files of the runs already passed are gone.
    if (host::stop_requested()) {
      errors << "arena: stopped before any run started\n";
      return exit_run_failed;
    }
    // An old status of 0 would make a run that never started count as a success, and would end the
    // wait for a Slurm task's status file too early. A file that is not there is no error for
    // remove.
    std::error_code error;
    // Files left by an earlier sweep into the same folder must not stand for this run's.
    for (const auto& file : {run_status(output, run), run_arena_status(output, run),
                             run_recording(output, run), run_errors(output, run)})
      std::filesystem::remove(file, error);
    listed.push_back({run.id, run_arguments(sweep, run, output, programs), run_errors(output, run),
                      run_status(output, run)});
  }
  try {
    write_run_list(run_list_file(output), listed);
  } catch (const RunListError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }
  return exit_ok;
}

// Submits the runs as a Slurm job array and waits for it; false when it could not (said on
// errors).
bool run_on_slurm(const Sweep& sweep, const std::vector<SweepRun>& runs,
                  const std::vector<ListedRun>& listed, const std::filesystem::path& output,
                  std::ostream& errors) {
  // Made before the array is submitted, because Slurm does not create the folder of a task's
  // output file.
  std::filesystem::path task_output = output / "slurm";
  std::error_code error;
  std::filesystem::create_directories(task_output, error);
  SlurmArray array;
  array.executable = host::own_executable();
  array.run_list = run_list_file(output);
  array.runs = runs.size();
  array.task_output = task_output;
  array.sbatch_options = sweep.slurm_options;
  // The same paths stand in the run list, where run_sweep_task finds the one to write, so the wait
  // looks at the files that the tasks produce.
  for (const ListedRun& run : listed) array.status_files.push_back(run.status);
  std::string problem = run_slurm_array(array, errors);
  if (problem.empty()) return true;
  errors << "arena: " << problem << '\n';
  return false;
}

// Writes the summary and says how many runs failed; false when any did, or it cannot be written.
bool summarise(const Sweep& sweep, const std::vector<SweepRun>& runs,
               const std::filesystem::path& output, std::ostream& errors) {
  try {
    SummaryCounts counts = write_summary(sweep, runs, output, errors);
    errors << fmt::format(
        "arena sweep: {} runs, {} failed{}; summary in {}\n", runs.size(), counts.failed_runs,
        counts.failed_measures
            ? fmt::format(", the measure program failed on {}", counts.failed_measures)
            : "",
        summary_file(output).string());
    // A run that ended with 0 still fails the sweep when the measure program failed on its
    // recording.
    return counts.failed_runs == 0 && counts.failed_measures == 0;
  } catch (const std::runtime_error& error) {
    errors << "arena: " << error.what() << '\n';
    return false;
  }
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
  if (options.record_every > 0) sweep.record_every = options.record_every;
  // Counted before expanding, so that an oversized grid is refused without building its runs in
  // memory. No count means that the number does not fit, and a grid of exactly max_runs is
  // accepted.
  std::optional<std::size_t> count = count_runs(sweep);
  if (!count || *count > options.max_runs) {
    errors << fmt::format(
        "arena: {}: the grid has {} runs, more than the limit of {} (--max-runs raises it)\n",
        options.sweep_file.string(), count ? fmt::format("{}", *count) : "more than 2^64",
        options.max_runs);
    return exit_bad_input;
  }
  std::vector<SweepRun> runs = expand_sweep(sweep);
  // Made absolute because paths built from it go into the run list, and must mean the same in
  // whatever folder a task starts.
  std::filesystem::path output = std::filesystem::absolute(
      options.output.empty() ? default_output(options.sweep_file) : options.output);
  if (!make_output_folder(output, errors)) return exit_bad_input;
  std::vector<ListedRun> listed;
  if (int status = list_runs(sweep, runs, output, options.programs, listed, errors);
      status != exit_ok)
    return status;

  int status = exit_ok;
  if (options.slurm) {
    // No early return: the summary is still written from what the runs left, and the status stays
    // failed whatever summarise returns.
    if (!run_on_slurm(sweep, runs, listed, output, errors)) status = exit_run_failed;
  } else {
    int jobs = options.jobs > 0 ? options.jobs : host::usable_cpus();
    errors << fmt::format("arena sweep: {} runs, {} at once, into {}\n", runs.size(), jobs,
                          output.string());
    run_locally(runs, listed, jobs, output, errors);
  }
  if (!summarise(sweep, runs, output, errors)) status = exit_run_failed;
  return status;
}

std::optional<std::size_t> run_index(const std::string& text) {
  std::size_t index = 0;
  // from_chars takes no leading space or plus sign, and no minus for an unsigned type. "12" gives
  // 12; "12x" stops before the x and fails the end check; a number too large for size_t gives an
  // error.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return index;
}

int run_sweep_task(const std::filesystem::path& run_list, std::optional<std::size_t> index,
                   std::ostream& errors) {
  if (!index) {
    // Read only when no index was given, so --index wins over the environment.
    const char* task = std::getenv("SLURM_ARRAY_TASK_ID");
    index = task ? run_index(task) : std::nullopt;
    if (!index) {
      errors << "arena: sweep-task needs --index N or SLURM_ARRAY_TASK_ID (a Slurm array task's)"
             << (task ? fmt::format(", not '{}'", task) : "") << '\n';
      return exit_bad_input;
    }
  }
  ListedRun run;
  try {
    run = read_listed_run(run_list, *index);
  } catch (const RunListError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }
  // Starts as failed, so that if the pool never reports an end, the status written is not a
  // success.
  RunOutcome outcome{exit_run_failed, 0};
  run_pool({{host::own_executable(), run.arguments, run.errors}}, 1,
           [&](std::size_t, const RunOutcome& ended) { outcome = ended; });
  std::string problem = write_run_status(run.status, outcome);
  if (!problem.empty()) {
    errors << "arena: " << problem << '\n';
    // A run that ended with 0 but left no status would be missing from the summary, so it is
    // returned as failed. A failing status, say 3, is returned unchanged.
    return outcome.exit_status == 0 ? exit_run_failed : outcome.exit_status;
  }
  return outcome.exit_status;
}

}  // namespace arena::sweep
