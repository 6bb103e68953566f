// A sweep as a Slurm job array: one task per run, each task `arena sweep-task RUN_LIST` with the
// run at its array index; submitted with sbatch and waited for with squeue.

#ifndef ARENA_SWEEP_SLURM_H
#define ARENA_SWEEP_SLURM_H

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
};

// Submits the array and waits until all its tasks have left the queue. Returns an empty string,
// or what went wrong (sbatch refused, the controller could not be reached, a stop request).
std::string run_slurm_array(const SlurmArray& array, std::ostream& progress);

// A word for sh: in single quotes, with its own single quotes kept.
std::string shell_quoted(const std::string& word);

}  // namespace arena::sweep

#endif  // ARENA_SWEEP_SLURM_H
