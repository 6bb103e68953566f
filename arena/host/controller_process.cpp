#include "controller_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace arena::host {

std::string ProcessEnd::describe() const {
  if (signaled) return "signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  return "exit status " + std::to_string(status);
}

ControllerProcess::ControllerProcess(const LaunchSpec& launch) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(launch.executable, error) ||
      ::access(launch.executable.c_str(), X_OK) != 0)
    throw LaunchError("no executable program at " + launch.executable.string());
  if (!std::filesystem::is_directory(launch.working_directory, error))
    throw LaunchError("working directory " + launch.working_directory.string() + " does not exist");

  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
    throw LaunchError(std::string("cannot create the link: ") + std::strerror(errno));
  int host_end = sockets[0];
  int controller_end = sockets[1];

  // Everything the child needs is prepared before fork: after it, only async-signal-safe calls.
  std::string fd_setting =
      std::string(link::link_fd_variable) + "=" + std::to_string(controller_end);
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, link::link_fd_variable, std::strlen(link::link_fd_variable)) != 0)
      environment.push_back(*variable);
  environment.push_back(fd_setting.data());
  environment.push_back(nullptr);
  std::string executable = std::filesystem::absolute(launch.executable).string();
  std::string directory = launch.working_directory.string();
  char* arguments[] = {executable.data(), nullptr};
  pid_t parent = ::getpid();

  pid_ = ::fork();
  if (pid_ < 0) {
    ::close(host_end);
    ::close(controller_end);
    throw LaunchError(std::string("cannot start a process: ") + std::strerror(errno));
  }
  if (pid_ == 0) {
    // A controller never outlives its host.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    ::fcntl(controller_end, F_SETFD, 0);  // keep this end open across exec
    if (::chdir(directory.c_str()) != 0) ::_exit(127);
    ::execve(executable.c_str(), arguments, environment.data());
    ::_exit(127);
  }
  ::close(controller_end);
  channel_ = link::FrameChannel(host_end);
  channel_.send(link::FrameType::hello, link::encode_hello(launch.hello));
}

ControllerProcess::~ControllerProcess() {
  if (pid_ > 0 && !end_) {
    ::kill(pid_, SIGKILL);
    int status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

std::optional<ControllerMessage> ControllerProcess::receive() {
  std::optional<link::Frame> frame = channel_.receive();
  if (!frame) return std::nullopt;
  ControllerMessage message;
  link::Reader reader(frame->payload);
  if (frame->type == link::FrameType::step) {
    message.is_step = true;
    message.ms = static_cast<int>(reader.u32());
  } else if (frame->type != link::FrameType::final) {
    throw link::WireError("unexpected frame type " + std::to_string(static_cast<int>(frame->type)) +
                          " from a controller");
  }
  while (!reader.at_end()) message.calls.push_back(reader.call());
  return message;
}

void ControllerProcess::send_state(const link::StepState& state) {
  link::Writer writer;
  writer.step_state(state);
  channel_.send(link::FrameType::state, writer.bytes());
}

void ControllerProcess::kill() {
  if (pid_ > 0 && !end_) ::kill(pid_, SIGKILL);
}

void ControllerProcess::send_end() {
  channel_.send(link::FrameType::end, {});
}

ProcessEnd ControllerProcess::wait() {
  if (end_) return *end_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) return ProcessEnd{};
  }
  ProcessEnd end;
  if (WIFSIGNALED(status)) {
    end.signaled = true;
    end.signal = WTERMSIG(status);
  } else {
    end.status = WEXITSTATUS(status);
  }
  end_ = end;
  channel_.close();
  return end;
}

long ControllerProcess::peak_resident_kib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace arena::host
