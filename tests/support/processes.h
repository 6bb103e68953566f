// Starting arena as a terminal would, and watching processes come and go, for tests of how runs
// start, stop and end.

#ifndef ARENA_TESTS_SUPPORT_PROCESSES_H
#define ARENA_TESTS_SUPPORT_PROCESSES_H

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace arena::testing {

// arena started with the arguments in a process group of its own, as a shell starts a job, its
// standard output and error going to output. Signals to the group (-pid()) reach it as a
// terminal's Ctrl-C would. A job still running when its test ends is killed, so that a failed
// test leaves nothing behind.
class ArenaJob {
 public:
  ArenaJob(const std::vector<std::string>& arguments, const std::filesystem::path& output);
  ArenaJob(const ArenaJob&) = delete;
  ArenaJob& operator=(const ArenaJob&) = delete;
  ~ArenaJob();

  pid_t pid() const { return pid_; }
  // The exit status once arena ends, or -1 when it has not ended within the patience (it is
  // killed then) or ended by a signal.
  int wait_for_exit(std::chrono::milliseconds patience = std::chrono::seconds(20));

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

// Waits, polling, until the condition holds or the patience runs out; says which.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds patience = std::chrono::seconds(20));

// Whether the process has ended (gone, or a zombie not yet reaped).
bool process_gone(pid_t pid);

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_PROCESSES_H
