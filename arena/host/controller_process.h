// One controller program running as its own process, linked to the host by a socket pair: how it
// is started, served, ended and reaped, with a deadline on every wait. Both hosts (the scripted one
// and the world) go through this one lifecycle.
//
// Each controller leads a process group of its own: a terminal's Ctrl-C reaches arena alone (which
// ends the controllers cleanly), and whatever a controller starts is ended with it.

#ifndef ARENA_HOST_CONTROLLER_PROCESS_H
#define ARENA_HOST_CONTROLLER_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/files/process_end.h"
#include "call_limits.h"
#include "controller_output.h"
#include "link/frame_channel.h"
#include "link/wire.h"
#include "program_locations.h"

namespace arena::host {

using Clock = std::chrono::steady_clock;

// What a controller sent: a step request (the calls of the step and the milliseconds it asks
// for) or, as it ends, its final calls.
struct ControllerMessage {
  bool is_step = false;
  int ms = 0;
  std::vector<link::Call> calls;
};

// What waiting for a controller's next message came to.
struct Received {
  enum class Kind {
    message,    // message holds it
    closed,     // the controller closed the link: it has ended
    timed_out,  // nothing came before the deadline
    stopped,    // a stop was requested while waiting
    garbled,    // it sent what the link does not allow; problem says what
    refused     // it sent a call beyond what a controller may send or hold; problem says what
  };
  Kind kind = Kind::closed;
  ControllerMessage message;
  std::string problem;
};

// A program that cannot be started; the message names the program and the reason.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ControllerProcess {
 public:
  // Starts the program in its working directory and greets it. Throws LaunchError ("cannot start
  // program P: reason") when it cannot be run at all, exec failures included, or cannot be greeted
  // (a greeting too large for a frame); a program started but not greeted is killed and reaped.
  explicit ControllerProcess(const LaunchSettings& launch);
  ControllerProcess(const ControllerProcess&) = delete;
  ControllerProcess& operator=(const ControllerProcess&) = delete;
  // A process still running is killed with its group and reaped: no controller outlives its host.
  ~ControllerProcess();

  // The controller's next message, waiting until deadline at most; a stop request ends the wait
  // early when interruptible. Its calls are checked against the limits of a controller (a message
  // beyond them is Received::Kind::refused). readable: the link is known to hold bytes (an epoll
  // said so), which are read without a wait first.
  Received receive(Clock::time_point deadline, bool interruptible, bool readable = false);
  // False when the controller has gone. Throws link::WireError when the state is too large for a
  // link frame (the controller is then still waiting for it).
  bool send_state(const link::StepState& state);
  // Tells the controller to end: it runs its die function, sends its final calls and exits.
  void send_end();
  // Ends the controller: tells it to end (unless already told), hands each message it still sends
  // to take, and waits for it to exit until deadline; then it is killed. Returns how it ended.
  ProcessEnd finish(Clock::time_point deadline,
                    const std::function<void(const ControllerMessage&)>& take);
  // Ends a controller that hangs: asks it to terminate (the library then sends the calls of its
  // unfinished step, which go to take), and kills it and its group at the deadline.
  ProcessEnd terminate(Clock::time_point deadline,
                       const std::function<void(const ControllerMessage&)>& take);
  // Kills the process and its group at once (it misbehaved); reap() then reports the signal.
  void kill();
  // Waits for the process to exit until deadline, kills it (and its group) then, and says how it
  // ended.
  ProcessEnd reap(Clock::time_point deadline);

  // What the program wrote on its standard output and error since the last take, as console
  // lines; once it has ended, its last line without a line end too. Taken at each step;
  // gathered: gather_outputs() ran after the step came (the take syncs nothing itself).
  ControllerOutput::Taken take_output(bool ended, bool gathered = false);
  // Brings what these controllers (null ones skipped) have written by now, with one sync of each
  // relay that serves any of them (OutputHub::gather).
  static void gather_outputs(const std::vector<ControllerProcess*>& processes);

  // The type of the exception that ended a Python program, as the arena_controller package
  // reports it on standard error ("arena_controller: uncaught TYPE"), once that line has been
  // taken; empty for any other end and any other program.
  const std::string& uncaught_exception() const { return uncaught_exception_; }
  // The program runs in a Python interpreter.
  bool is_python() const { return python_; }

  pid_t pid() const { return pid_; }
  // The host's end of the link, for waiting on many controllers at once (answer_wait.h).
  int link_descriptor() const { return channel_.fd(); }

 private:
  void kill_group();
  // Hands what the controller still sends to take until the link closes, the deadline passes or
  // the process itself has exited and nothing more comes (what it started may hold the link).
  void drain(Clock::time_point deadline, const std::function<void(const ControllerMessage&)>& take);
  bool has_exited() const;
  // Kills the process and its group and reaps it, without learning how it ended.
  void reap_at_once();

  pid_t pid_ = -1;
  std::unique_ptr<ControllerOutput> output_;
  link::FrameChannel channel_;
  CallLimits limits_;
  bool end_sent_ = false;
  std::optional<ProcessEnd> end_;
  bool link_held_after_exit_ = false;
  bool python_ = false;
  std::string uncaught_exception_;
};

// The line the arena_controller package writes on standard error, last, when an exception ends a
// Python program: this prefix and the exception's type.
inline constexpr const char* python_uncaught_prefix = "arena_controller: uncaught ";
// The module that runs a Python program (python3 -m arena_controller PROGRAM.py).
inline constexpr const char* python_runner_module = "arena_controller";

// A deadline allowance from now; a zero or negative allowance means no deadline.
Clock::time_point deadline_after(std::chrono::duration<double> allowance);

}  // namespace arena::host

#endif  // ARENA_HOST_CONTROLLER_PROCESS_H
