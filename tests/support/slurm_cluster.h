// A single-node Slurm cluster for a test (tests/support/slurm_cluster.sh): started on demand,
// stopped with every one of its processes when the test program is done with it, or ends.

#ifndef ARENA_TESTS_SUPPORT_SLURM_CLUSTER_H
#define ARENA_TESTS_SUPPORT_SLURM_CLUSTER_H

#include <filesystem>
#include <string>

namespace arena::testing {

class SlurmCluster {
 public:
  SlurmCluster() = default;
  SlurmCluster(const SlurmCluster&) = delete;
  SlurmCluster& operator=(const SlurmCluster&) = delete;
  ~SlurmCluster() { stop(); }

  // Starts the daemons and points this process's Slurm commands at them (SLURM_CONF); false,
  // with the reason in problem(), when no cluster can run here or its daemons do not come up.
  bool start();
  void stop();
  const std::string& problem() const { return problem_; }
  // False when start() found that no cluster can run on this machine: a program of Slurm or munge
  // is missing, or the daemons' process namespace cannot have its own /proc (a chroot).
  bool runs_here() const { return runs_here_; }

 private:
  std::filesystem::path folder_;
  std::string problem_;
  bool runs_here_ = true;
};

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_SLURM_CLUSTER_H
