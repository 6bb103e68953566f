#include "arena/sweep/run_pool.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>

#include "arena/files/exit_status.h"
#include "arena/files/stop_request.h"

namespace arena::sweep {

namespace {

using Clock = std::chrono::steady_clock;

// Starts the command in a process group of its own, so that a terminal's Ctrl-C reaches only the
// sweep, which then asks each run to stop once. The run is also asked to stop (SIGTERM) when the
// sweep dies without asking, even by SIGKILL, so that no run goes on for nobody. Its errors file's
// folder is made as it starts. -1 when it cannot be started (said in its errors file).
pid_t start(const PoolCommand& command) {
  std::error_code made;
  std::filesystem::create_directories(command.errors.parent_path(), made);
  std::vector<std::string> words{command.executable.string()};
  words.insert(words.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The child tells why it could not start through this pipe, which closes unread on exec.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    std::ofstream(command.errors, std::ios::app)
        << "arena sweep: cannot start " << command.executable.string() << ": "
        << std::strerror(errno) << '\n';
    return -1;
  }
  const pid_t sweep = ::getpid();
  pid_t pid = ::fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec.
    ::close(report[0]);
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != sweep) ::_exit(exit_not_started);  // the sweep died before prctl
    int input = ::open("/dev/null", O_RDONLY);
    int output = ::open("/dev/null", O_WRONLY);
    int errors = ::open(command.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int error = 0;
    if (input < 0 || output < 0 || errors < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
        ::dup2(output, STDOUT_FILENO) < 0 || ::dup2(errors, STDERR_FILENO) < 0)
      error = errno;
    else
      ::execv(argv[0], argv.data());
    if (error == 0) error = errno;
    [[maybe_unused]] ssize_t written = ::write(report[1], &error, sizeof error);
    ::_exit(exit_not_started);
  }
  ::close(report[1]);
  int error = pid < 0 ? errno : 0;
  if (pid > 0) {
    ssize_t got;
    do got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    if (got != sizeof error) error = 0;  // closed by a successful exec
  }
  ::close(report[0]);
  if (error != 0) {
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    std::ofstream(command.errors, std::ios::app)
        << "arena sweep: cannot start " << command.executable.string() << ": "
        << std::strerror(error) << '\n';
    return -1;
  }
  return pid;
}

int exit_status(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return exit_not_started;
}

struct Running {
  std::size_t index;
  Clock::time_point started;
};

}  // namespace

void run_pool(const std::vector<PoolCommand>& commands, int jobs,
              const std::function<void(std::size_t, const RunOutcome&)>& finished) {
  std::map<pid_t, Running> running;
  std::size_t next = 0;
  bool stopping = false;
  while (next < commands.size() || !running.empty()) {
    if (!stopping && host::stop_requested()) {
      stopping = true;
      for (const auto& [pid, run] : running) ::kill(-pid, SIGTERM);
    }
    while (!stopping && next < commands.size() && static_cast<int>(running.size()) < jobs) {
      Clock::time_point started = Clock::now();
      pid_t pid = start(commands[next]);
      if (pid < 0)
        finished(next, {exit_not_started, 0});
      else
        running[pid] = {next, started};
      ++next;
    }
    if (running.empty()) break;
    int status = 0;
    pid_t pid = ::waitpid(-1, &status, 0);
    if (pid < 0) {
      if (errno == EINTR) continue;  // a stop request: seen at the top of the loop
      break;                         // no child left to wait for
    }
    auto found = running.find(pid);
    if (found == running.end()) continue;
    double wall = std::chrono::duration<double>(Clock::now() - found->second.started).count();
    std::size_t index = found->second.index;
    running.erase(found);
    finished(index, {exit_status(status), wall});
  }
}

}  // namespace arena::sweep
