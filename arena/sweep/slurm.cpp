#include "arena/sweep/slurm.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "arena/files/stop_request.h"

namespace arena::sweep {

namespace {

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and error together
};

CommandResult run_command(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += shell_quoted(word) + " ";
  line += "2>&1";
  CommandResult result;
  FILE* pipe = ::popen(line.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Whether no task of the job is queued or running, or what squeue said when it cannot tell.
struct QueueState {
  bool known = false;
  bool empty = false;
  std::string problem;
};

QueueState queue_state(const std::string& job) {
  // squeue lists the array's tasks while any is pending or running; a job that the controller
  // has already forgotten is an "invalid job id".
  CommandResult queue =
      run_command({"squeue", "--noheader", "--array", "--jobs=" + job, "--format=%i %T"});
  if (queue.status == 0) return {true, trimmed(queue.output).empty(), {}};
  if (queue.output.find("Invalid job id") != std::string::npos) return {true, true, {}};
  return {false, false, trimmed(queue.output)};
}

// Polls until the job has left the queue or a stop is requested; returns what went wrong when
// squeue failed too many times in a row, else nothing.
std::string wait_for_queue(const SlurmArray& array, const std::string& job) {
  int unreachable = 0;
  while (!host::stop_requested()) {
    QueueState queue = queue_state(job);
    if (queue.known && queue.empty) return {};
    if (queue.known)
      unreachable = 0;
    else if (++unreachable > array.unreachable_polls_allowed)
      return fmt::format("squeue cannot tell whether job {} is done: {}", job, queue.problem);
    std::this_thread::sleep_for(array.poll_interval);
  }
  return {};
}

std::size_t count_missing(const std::vector<std::filesystem::path>& files) {
  std::size_t missing = 0;
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) ++missing;
  }
  return missing;
}

// Waits until every file exists or the patience runs out; returns how many are still missing.
std::size_t wait_for_files(const SlurmArray& array) {
  auto deadline = std::chrono::steady_clock::now() + array.status_patience;
  std::size_t missing = count_missing(array.status_files);
  while (missing > 0 && std::chrono::steady_clock::now() < deadline && !host::stop_requested()) {
    std::this_thread::sleep_for(array.poll_interval);
    missing = count_missing(array.status_files);
  }
  return missing;
}

}  // namespace

std::string shell_quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string run_slurm_array(const SlurmArray& array, std::ostream& progress) {
  std::vector<std::string> sbatch{
      "sbatch", "--parsable", fmt::format("--array=0-{}", array.runs - 1), "--job-name=arena-sweep",
      "--output=" + (array.task_output / "task-%a.out").string()};
  sbatch.insert(sbatch.end(), array.sbatch_options.begin(), array.sbatch_options.end());
  sbatch.push_back("--wrap=" + shell_quoted(array.executable.string()) + " sweep-task " +
                   shell_quoted(array.run_list.string()));
  CommandResult submitted = run_command(sbatch);
  // --parsable prints "JOBID" or "JOBID;CLUSTER" on its last line, after any warning.
  std::string job = trimmed(submitted.output);
  job = job.substr(job.rfind('\n') == std::string::npos ? 0 : job.rfind('\n') + 1);
  job = job.substr(0, job.find(';'));
  if (submitted.status != 0 || job.empty() ||
      job.find_first_not_of("0123456789") != std::string::npos)
    return fmt::format("sbatch did not take the job array: {}",
                       submitted.status < 0 ? "cannot run sbatch" : trimmed(submitted.output));
  progress << fmt::format("arena sweep: Slurm job array {} with {} tasks submitted\n", job,
                          array.runs)
           << std::flush;

  std::string problem = wait_for_queue(array, job);
  if (!problem.empty()) return problem;
  if (host::stop_requested()) {
    run_command({"scancel", job});
    // The cancelled tasks end their runs (each asked to stop) and write their files: the
    // summary waits for them to leave the queue.
    auto deadline = std::chrono::steady_clock::now() + array.cancel_patience;
    while (std::chrono::steady_clock::now() < deadline) {
      QueueState queue = queue_state(job);
      if (queue.known && queue.empty) break;
      std::this_thread::sleep_for(array.poll_interval);
    }
    return fmt::format("stopped: Slurm job {} cancelled", job);
  }
  std::size_t missing = wait_for_files(array);
  if (missing > 0)
    return fmt::format(
        "{} of the {} runs' status files did not show within {:g} s after job {} left the queue",
        missing, array.status_files.size(),
        std::chrono::duration<double>(array.status_patience).count(), job);
  return {};
}

}  // namespace arena::sweep
