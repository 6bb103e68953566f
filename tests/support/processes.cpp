/*
 * Runs the arena binary as a child in its own process group, with output and errors in one file. A
 * job is reaped either by wait_for_exit, which polls through eventually, or by the destructor,
 * which kills it first.
 */
#include "processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace arena::testing {

ArenaJob::ArenaJob(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  std::vector<std::string> words = {ARENA_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // These pointers refer into words, which must not change before execv.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::execv(ARENA_BINARY, argv.data());
    ::_exit(127);
  }
  ::setpgid(pid, pid);
  pid_ = pid;
}

ArenaJob::~ArenaJob() {
  // After a failed fork pid_ is -1, which kill would take as every process it may signal.
  if (reaped_ || pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  auto give_up = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < give_up) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One last check, so zero patience still tests the condition once.
  return condition();
}

bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string field, state;
  stat >> field >> field >> state;  // pid, (name), state
  // A zombie keeps its /proc entry until reaped, but has already ended.
  return state == "Z" || state == "X";
}

int ArenaJob::wait_for_exit(std::chrono::milliseconds patience) {
  int status = 0;
  bool ended = eventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, patience);
  if (!ended) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  reaped_ = true;
  // -1 means killed by a signal or out of patience; 127 can mean execv failed.
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace arena::testing
