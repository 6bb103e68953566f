// One controller program running as its own process, linked to the host by a socket pair.

#ifndef ARENA_HOST_CONTROLLER_PROCESS_H
#define ARENA_HOST_CONTROLLER_PROCESS_H

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/frame_channel.h"
#include "link/wire.h"

namespace arena::host {

struct LaunchSpec {
  std::filesystem::path executable;
  std::filesystem::path working_directory;
  link::Hello hello;
};

// What a controller sent: a step request (the calls of the step and the milliseconds it asks
// for) or, as it ends, its final calls.
struct ControllerMessage {
  bool is_step = false;
  int ms = 0;
  std::vector<link::Call> calls;
};

// How a controller process ended.
struct ProcessEnd {
  bool signaled = false;
  int status = 0;                // exit status, when not signaled
  int signal = 0;                // the signal that ended it, when signaled
  std::string describe() const;  // "exit status 3", "signal 11 (Segmentation fault)"
};

class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ControllerProcess {
 public:
  // Starts the program in its working directory and greets it. Throws LaunchError.
  explicit ControllerProcess(const LaunchSpec& launch);
  ControllerProcess(const ControllerProcess&) = delete;
  ControllerProcess& operator=(const ControllerProcess&) = delete;
  // A process still running is killed and reaped: no controller outlives its host object.
  ~ControllerProcess();

  // The controller's next message; nullopt once it has closed the link (it has ended).
  // Throws link::WireError on a garbled frame.
  std::optional<ControllerMessage> receive();
  void send_state(const link::StepState& state);
  void send_end();
  // Kills the process at once (it misbehaved on the link); wait() then reports the signal.
  void kill();
  // Waits for the process to end and says how it did.
  ProcessEnd wait();
  // Peak resident memory of the running process in KiB (0 when unknown).
  long peak_resident_kib() const;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  link::FrameChannel channel_;
  std::optional<ProcessEnd> end_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_CONTROLLER_PROCESS_H
