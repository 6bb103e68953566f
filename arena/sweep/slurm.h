// A sweep as a Slurm job array: one task per run, each task `arena sweep-task RUN_LIST` with the
// run at its array index; submitted with sbatch and waited for with squeue.

#ifndef ARENA_SWEEP_SLURM_H
#define ARENA_SWEEP_SLURM_H

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace arena::sweep {

struct SlurmArray {
  std::filesystem::path executable;  // arena itself, as every node sees it
  std::filesystem::path run_list;
  std::size_t runs = 0;
  std::filesystem::path task_output;  // a folder for each task's own output
  std::vector<std::string> sbatch_options;
  // Each run's status file, which its task writes as it ends: after the queue is empty, the sweep
  // waits for them to show (a shared file system may show a node's files late).
  std::vector<std::filesystem::path> status_files;

  // How often the queue is asked whether the array is done, and how many answers in a row may
  // fail (the controller out of reach) before the sweep gives up on it.
  std::chrono::milliseconds poll_interval{1000};
  int unreachable_polls_allowed = 60;
  // How long the status files may take to show once the queue is empty, and how long cancelled
  // tasks may take to leave the queue after a stop request.
  std::chrono::milliseconds status_patience{60000};
  std::chrono::milliseconds cancel_patience{60000};
};

// Submits the array and waits until all its tasks have left the queue and every status file shows
// (within the patience). A stop request cancels the job and waits, within the patience, for its
// tasks to leave the queue, so that none writes after the summary. Returns an empty string, or
// what went wrong (sbatch refused, the controller could not be reached, a stop request, status
// files that did not show).
std::string run_slurm_array(const SlurmArray& array, std::ostream& progress);

// A word for sh: in single quotes, with its own single quotes kept.
std::string shell_quoted(const std::string& word);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SLURM_H
