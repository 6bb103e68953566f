#include "support/slurm_cluster.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/temporary_files.h"

namespace arena::testing {

namespace {

std::filesystem::path cluster_script() {
  return std::filesystem::path(ARENA_SOURCE_DIR) / "tests" / "support" / "slurm_cluster.sh";
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

}  // namespace

bool SlurmCluster::start() {
  folder_ = fresh_directory("arena-slurm");
  // munged refuses a socket or key in a folder that others may write to.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  std::filesystem::path output = folder_ / "start.out", errors = folder_ / "start.err";
  // The cluster's files go in a folder of their own, so that the outputs above stay readable.
  std::string command = "bash '" + cluster_script().string() + "' start '" +
                        (folder_ / "cluster").string() + "' " + std::to_string(::getpid()) + " >'" +
                        output.string() + "' 2>'" + errors.string() + "'";
  int status = std::system(command.c_str());
  // slurm_cluster.sh exits 77 when a program it needs is not installed or cannot work here.
  runs_here_ = !(WIFEXITED(status) && WEXITSTATUS(status) == 77);
  if (status != 0) {
    problem_ = read_file(errors);
    if (problem_.empty()) problem_ = "slurm_cluster.sh start failed";
    stop();
    return false;
  }
  std::string setting = first_line(read_file(output));
  const std::string prefix = "SLURM_CONF=";
  if (setting.rfind(prefix, 0) != 0) {
    problem_ = "slurm_cluster.sh start printed no SLURM_CONF: " + setting;
    stop();
    return false;
  }
  ::setenv("SLURM_CONF", setting.substr(prefix.size()).c_str(), 1);
  return true;
}

void SlurmCluster::stop() {
  if (folder_.empty()) return;
  std::string command = "bash '" + cluster_script().string() + "' stop '" +
                        (folder_ / "cluster").string() + "' >/dev/null 2>&1";
  [[maybe_unused]] int status = std::system(command.c_str());
  ::unsetenv("SLURM_CONF");
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
  folder_.clear();
}

}  // namespace arena::testing
