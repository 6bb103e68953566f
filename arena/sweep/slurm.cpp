#include "arena/sweep/slurm.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "arena/host/stop_request.h"

namespace arena::sweep {

namespace {

// How often the queue is asked whether the array is done, and how long the controller may stay
// out of reach before the sweep gives up on it.
constexpr auto poll_interval = std::chrono::seconds(1);
constexpr int unreachable_polls_allowed = 60;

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

  int unreachable = 0;
  while (true) {
    if (host::stop_requested()) {
      run_command({"scancel", job});
      return fmt::format("stopped: Slurm job {} cancelled", job);
    }
    // squeue lists the array's tasks while any is pending or running; a job that the controller
    // has already forgotten is an "invalid job id".
    CommandResult queue =
        run_command({"squeue", "--noheader", "--array", "--jobs=" + job, "--format=%i %T"});
    if (queue.status == 0) {
      unreachable = 0;
      if (trimmed(queue.output).empty()) return {};
    } else if (queue.output.find("Invalid job id") != std::string::npos) {
      return {};
    } else if (++unreachable > unreachable_polls_allowed) {
      return fmt::format("squeue cannot tell whether job {} is done: {}", job,
                         trimmed(queue.output));
    }
    std::this_thread::sleep_for(poll_interval);
  }
}

}  // namespace arena::sweep
