#include "controller_process.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "arena/files/stop_request.h"
#include "process_spawn.h"

namespace arena::host {
namespace {

// How often a wait that a stop request may cut short looks at the request.
constexpr auto stop_check_interval = std::chrono::milliseconds(100);

// The link's descriptor in every controller: the one after standard input, output and error.
constexpr int controller_link_descriptor = 3;

// "cannot start program NAME: REASON".
LaunchError launch_error(const LaunchSettings& launch, const std::string& reason) {
  return LaunchError("cannot start program " + launch.program + ": " + reason);
}

LaunchError entry_error(const LaunchSettings& launch, int error) {
  return launch_error(
      launch, "cannot enter " + launch.working_directory.string() + ": " + std::strerror(error));
}

// The program's executable and working directory are there to be used, or LaunchError says which
// is not.
void check_launch_places(const LaunchSettings& launch, bool python) {
  std::string directory = launch.working_directory.string();
  std::error_code error;
  if (python) {
    // A script need not be executable: the interpreter reads it.
    if (!std::filesystem::is_regular_file(launch.executable, error) ||
        ::access(launch.executable.c_str(), R_OK) != 0)
      throw launch_error(launch, "no readable Python program at " + launch.executable.string());
    if (launch.interpreter.empty())
      throw launch_error(launch, "no Python interpreter '" + launch.interpreter_name +
                                     "' found (the PATH, or ARENA_PYTHON, names it)");
  } else if (!std::filesystem::is_regular_file(launch.executable, error) ||
             ::access(launch.executable.c_str(), X_OK) != 0) {
    throw launch_error(launch, "no executable program at " + launch.executable.string());
  }
  if (!std::filesystem::exists(launch.working_directory, error))
    throw launch_error(launch, "working directory " + directory + " does not exist");
  if (!std::filesystem::is_directory(launch.working_directory, error))
    throw launch_error(launch, "working directory " + directory + " is not a directory");
  if (::access(directory.c_str(), X_OK) != 0) throw entry_error(launch, errno);
}

// arena's environment with settings ("NAME=VALUE") in place of any NAME it has.
std::vector<std::string> environment_with(const std::vector<std::string>& settings) {
  auto is_given = [&](const char* variable) {
    for (const std::string& setting : settings) {
      std::size_t name_end = setting.find('=') + 1;
      if (std::strncmp(variable, setting.c_str(), name_end) == 0) return true;
    }
    return false;
  };
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable)
    if (!is_given(*variable)) environment.emplace_back(*variable);
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

}  // namespace

Clock::time_point deadline_after(std::chrono::duration<double> allowance) {
  // Beyond a few decades a deadline is no deadline (and would overflow the clock).
  if (allowance.count() <= 0 || allowance.count() > 1e9) return Clock::time_point::max();
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(allowance);
}

ControllerProcess::ControllerProcess(const LaunchSettings& launch) {
  auto cannot_start = [&](const std::string& reason) { return launch_error(launch, reason); };
  std::string directory = launch.working_directory.string();
  auto cannot_enter = [&](int error) { return entry_error(launch, error); };
  const bool python = is_python_program(launch.executable);
  python_ = python;
  check_launch_places(launch, python);

  try {
    output_ = std::make_unique<ControllerOutput>();
  } catch (const std::system_error& error) {
    throw cannot_start(error.what());
  }
  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
    throw cannot_start(std::string("cannot create the link: ") + std::strerror(errno));
  channel_ = link::FrameChannel(sockets[0]);
  int controller_end = sockets[1];

  std::vector<std::string> given = launch.environment;
  given.push_back(std::string(link::link_fd_variable) + "=" +
                  std::to_string(controller_link_descriptor));
  // A Python program runs through the package, which runs it as the interpreter runs a script:
  // `python3 -m arena_controller /path/to/program.py ARGUMENTS`. Loaded first, the package reports
  // even what ends the program before it imports the package itself (a SyntaxError), on the line
  // that uncaught_exception() reads.
  std::string program_file = std::filesystem::absolute(launch.executable).string();
  SpawnRequest request;
  request.executable = python ? launch.interpreter.string() : program_file;
  request.arguments = {request.executable};
  if (python)
    request.arguments.insert(request.arguments.end(), {"-m", python_runner_module, program_file});
  request.arguments.insert(request.arguments.end(), launch.arguments.begin(),
                           launch.arguments.end());
  request.environment = environment_with(given);
  request.directory = directory;
  // The child keeps standard input, its own standard output and error (pipes that arena reads)
  // and the link, and nothing else: arena's own files and the other controllers' links never
  // leak into a controller.
  request.output = output_->output_write_end();
  request.error = output_->error_write_end();
  request.third = controller_end;
  SpawnFailure failure;
  pid_ = spawn_process(request, failure);
  ::close(controller_end);
  output_->start_reading();
  if (pid_ < 0) {
    channel_.close();
    if (failure.step == "enter") throw cannot_enter(failure.error);
    throw cannot_start(std::strerror(failure.error));
  }
  channel_.set_spin_limit(std::chrono::microseconds(launch.hello.spin_microseconds));
  try {
    channel_.send(link::FrameType::hello, link::encode_hello(launch.hello));
  } catch (const link::WireError& error) {
    // The destructor does not run for an object whose constructor throws: the program that waits
    // for its greeting is ended here.
    reap_at_once();
    throw cannot_start(std::string("cannot greet it: ") + error.what());
  }
}

void ControllerProcess::reap_at_once() {
  kill_group();
  int status;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  end_ = ProcessEnd{};
  channel_.close();
}

ControllerProcess::~ControllerProcess() {
  if (pid_ > 0 && !end_) reap_at_once();
}

Received ControllerProcess::receive(Clock::time_point deadline, bool interruptible, bool readable) {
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
      wait = channel_.receive_until(wait_end, frame, readable);
      readable = false;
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
    for (const link::Call& call : received.message.calls) {
      std::string beyond = limits_.check(call);
      if (beyond.empty()) continue;
      received.kind = Received::Kind::refused;
      received.problem = std::move(beyond);
      received.message = {};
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
  drain(deadline, take);
  return reap(deadline);
}

ProcessEnd ControllerProcess::terminate(Clock::time_point deadline,
                                        const std::function<void(const ControllerMessage&)>& take) {
  if (end_) return *end_;
  ::kill(pid_, SIGTERM);
  drain(deadline, take);
  return reap(deadline);
}

void ControllerProcess::drain(Clock::time_point deadline,
                              const std::function<void(const ControllerMessage&)>& take) {
  for (;;) {
    // In slices: a child that the program forked holds the link open after the program exits,
    // and would hold the run until the deadline.
    Clock::time_point slice_end = std::min(deadline, Clock::now() + stop_check_interval);
    bool exited = has_exited();
    Received received = receive(slice_end, /*interruptible=*/false);
    // A controller that goes beyond a limit as it ends gets no more time to end.
    if (received.kind == Received::Kind::refused) {
      kill_group();
      return;
    }
    if (received.kind == Received::Kind::message) {
      take(received.message);
      continue;
    }
    if (received.kind != Received::Kind::timed_out || Clock::now() >= deadline) return;
    // Exited before a whole slice in which nothing came: whatever still holds the link is not
    // the program.
    if (exited) {
      link_held_after_exit_ = true;
      return;
    }
  }
}

bool ControllerProcess::has_exited() const {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

ControllerOutput::Taken ControllerProcess::take_output(bool ended, bool gathered) {
  ControllerOutput::Taken taken = output_->take(ended, gathered);
  if (python_)
    for (const ConsoleLine& line : taken.error.lines)
      if (line.text.starts_with(python_uncaught_prefix))
        uncaught_exception_ = line.text.substr(std::strlen(python_uncaught_prefix));
  return taken;
}

void ControllerProcess::gather_outputs(const std::vector<ControllerProcess*>& processes) {
  std::vector<std::uint64_t> outputs;
  outputs.reserve(processes.size());
  for (const ControllerProcess* process : processes)
    if (process) outputs.push_back(process->output_->id());
  OutputHub::shared().gather(outputs);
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
  end.link_held_after_exit = link_held_after_exit_;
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
