#include "controller_process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "stop_request.h"

namespace arena::host {
namespace {

// How often a wait that a stop request may cut short looks at the request.
constexpr auto stop_check_interval = std::chrono::milliseconds(100);

// What the child reports through the error pipe when it cannot become the program.
enum class StartStage : int { working_directory = 1, execute = 2 };
struct StartFailure {
  StartStage stage;
  int error;
};

// Marks every descriptor from 3 up close-on-exec, so that arena's own files and the other
// controllers' links never leak into a controller. Runs in the child: async-signal-safe only.
void close_other_descriptors_on_exec(int highest_fallback) {
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd <= highest_fallback; ++fd) {
    int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

int highest_descriptor() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 65535;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

}  // namespace

std::string ProcessEnd::describe() const {
  if (!unknown.empty()) return "an end that could not be learned (" + unknown + ")";
  if (signaled) return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  return "exit status " + std::to_string(status);
}

Clock::time_point deadline_after(std::chrono::duration<double> allowance) {
  // Beyond a few decades a deadline is no deadline (and would overflow the clock).
  if (allowance.count() <= 0 || allowance.count() > 1e9) return Clock::time_point::max();
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(allowance);
}

ControllerProcess::ControllerProcess(const LaunchSettings& launch) {
  auto cannot_start = [&](const std::string& reason) {
    return LaunchError("cannot start program " + launch.program + ": " + reason);
  };
  std::error_code error;
  if (!std::filesystem::is_regular_file(launch.executable, error) ||
      ::access(launch.executable.c_str(), X_OK) != 0)
    throw cannot_start("no executable program at " + launch.executable.string());
  if (!std::filesystem::is_directory(launch.working_directory, error))
    throw cannot_start("working directory " + launch.working_directory.string() +
                       " does not exist");

  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
    throw cannot_start(std::string("cannot create the link: ") + std::strerror(errno));
  int host_end = sockets[0];
  int controller_end = sockets[1];
  // Closed by a successful exec; a failed one writes why before the child exits.
  int start_pipe[2];
  if (::pipe2(start_pipe, O_CLOEXEC) != 0) {
    ::close(host_end);
    ::close(controller_end);
    throw cannot_start(std::string("cannot create a pipe: ") + std::strerror(errno));
  }

  // Everything the child needs is prepared before fork: after it, only async-signal-safe calls.
  std::string fd_prefix = std::string(link::link_fd_variable) + "=";
  std::string fd_setting = fd_prefix + std::to_string(controller_end);
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, fd_prefix.c_str(), fd_prefix.size()) != 0)
      environment.push_back(*variable);
  environment.push_back(fd_setting.data());
  environment.push_back(nullptr);
  std::string executable = std::filesystem::absolute(launch.executable).string();
  std::string directory = launch.working_directory.string();
  std::vector<std::string> argument_texts = launch.arguments;
  std::vector<char*> arguments{executable.data()};
  for (std::string& argument : argument_texts) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t parent = ::getpid();
  int highest = highest_descriptor();

  pid_ = ::fork();
  if (pid_ < 0) {
    int fork_error = errno;
    for (int fd : {host_end, controller_end, start_pipe[0], start_pipe[1]}) ::close(fd);
    throw cannot_start(std::string("cannot create a process: ") + std::strerror(fork_error));
  }
  if (pid_ == 0) {
    ::setpgid(0, 0);
    // A controller never outlives its host.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    close_other_descriptors_on_exec(highest);
    ::fcntl(controller_end, F_SETFD, 0);  // the link alone crosses the exec
    StartFailure failure{StartStage::working_directory, 0};
    if (::chdir(directory.c_str()) == 0) {
      ::execve(executable.c_str(), arguments.data(), environment.data());
      failure.stage = StartStage::execute;
    }
    failure.error = errno;
    [[maybe_unused]] ssize_t written = ::write(start_pipe[1], &failure, sizeof failure);
    ::_exit(127);
  }
  // Set on both sides, so that the group exists whichever runs first.
  ::setpgid(pid_, pid_);
  ::close(controller_end);
  ::close(start_pipe[1]);
  channel_ = link::FrameChannel(host_end);

  StartFailure failure{};
  ssize_t got;
  do {
    got = ::read(start_pipe[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  ::close(start_pipe[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    reap(Clock::time_point::max());
    throw cannot_start(failure.stage == StartStage::working_directory
                           ? "cannot enter " + directory + ": " + std::strerror(failure.error)
                           : std::string(std::strerror(failure.error)));
  }
  channel_.send(link::FrameType::hello, link::encode_hello(launch.hello));
}

ControllerProcess::~ControllerProcess() {
  if (pid_ > 0 && !end_) {
    kill_group();
    int status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

Received ControllerProcess::receive(Clock::time_point deadline, bool interruptible) {
  Received received;
  for (;;) {
    if (interruptible && stop_requested()) {
      received.kind = Received::Kind::stopped;
      return received;
    }
    Clock::time_point wait_end = deadline;
    if (interruptible) wait_end = std::min(deadline, Clock::now() + stop_check_interval);
    link::Frame frame;
    link::FrameChannel::Wait wait;
    try {
      wait = channel_.receive_until(wait_end, frame);
    } catch (const link::WireError& error) {
      received.kind = Received::Kind::garbled;
      received.problem = error.what();
      return received;
    }
    if (wait == link::FrameChannel::Wait::closed) {
      received.kind = Received::Kind::closed;
      return received;
    }
    if (wait == link::FrameChannel::Wait::timed_out) {
      if (Clock::now() >= deadline) {
        received.kind = Received::Kind::timed_out;
        return received;
      }
      continue;
    }
    try {
      link::Reader reader(frame.payload);
      ControllerMessage& message = received.message;
      if (frame.type == link::FrameType::step) {
        message.is_step = true;
        message.ms = static_cast<int>(reader.u32());
      } else if (frame.type != link::FrameType::final) {
        throw link::WireError("unexpected frame type " +
                              std::to_string(static_cast<int>(frame.type)) + " from a controller");
      }
      while (!reader.at_end()) message.calls.push_back(reader.call());
    } catch (const link::WireError& error) {
      received.kind = Received::Kind::garbled;
      received.problem = error.what();
      return received;
    }
    received.kind = Received::Kind::message;
    return received;
  }
}

bool ControllerProcess::send_state(const link::StepState& state) {
  link::Writer writer;
  writer.step_state(state);
  return channel_.send(link::FrameType::state, writer.bytes());
}

void ControllerProcess::send_end() {
  if (end_sent_) return;
  end_sent_ = true;
  channel_.send(link::FrameType::end, {});
}

ProcessEnd ControllerProcess::finish(Clock::time_point deadline,
                                     const std::function<void(const ControllerMessage&)>& take) {
  if (end_) return *end_;
  send_end();
  for (;;) {
    Received received = receive(deadline, /*interruptible=*/false);
    if (received.kind != Received::Kind::message) break;
    take(received.message);
  }
  return reap(deadline);
}

ProcessEnd ControllerProcess::terminate(Clock::time_point deadline,
                                        const std::function<void(const ControllerMessage&)>& take) {
  if (end_) return *end_;
  ::kill(pid_, SIGTERM);
  for (;;) {
    Received received = receive(deadline, /*interruptible=*/false);
    if (received.kind != Received::Kind::message) break;
    take(received.message);
  }
  return reap(deadline);
}

void ControllerProcess::kill() {
  if (pid_ > 0 && !end_) kill_group();
}

void ControllerProcess::kill_group() {
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);  // in case it never became its group's leader
}

ProcessEnd ControllerProcess::reap(Clock::time_point deadline) {
  if (end_) return *end_;
  ProcessEnd end;
  auto pause = std::chrono::microseconds(50);
  for (;;) {
    // Looked at without reaping: while the exited controller is a zombie its process group cannot
    // be reused, so whatever it started can be ended safely first.
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) < 0) {
      if (errno == EINTR) continue;
      end.unknown = std::string("waitid: ") + std::strerror(errno);
      break;
    }
    if (info.si_pid == pid_) break;
    if (Clock::now() >= deadline && !end.killed_at_deadline) {
      end.killed_at_deadline = true;
      kill_group();
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
  }
  ::kill(-pid_, SIGKILL);
  int status = 0;
  pid_t reaped;
  do {
    reaped = ::waitpid(pid_, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  if (reaped != pid_ && end.unknown.empty())
    end.unknown = std::string("waitpid: ") + std::strerror(errno);
  if (end.unknown.empty()) {
    if (WIFSIGNALED(status)) {
      end.signaled = true;
      end.signal = WTERMSIG(status);
    } else {
      end.status = WEXITSTATUS(status);
    }
  }
  end_ = end;
  channel_.close();
  return end;
}

}  // namespace arena::host
