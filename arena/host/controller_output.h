// The standard output and standard error of one controller process, as the host's one reader of
// every controller's output gathers them into console lines through a relay (output_hub.h): the
// ends the program writes to, and its lines, taken at each step.
//
// What a program wrote before it sent its step is in its pipes when the step arrives (the library
// flushes its standard output before sending), and it writes nothing while it waits for the next
// state: a sync of its relay after the step, then a take, gives the same lines to the same step
// on every run.

#ifndef ARENA_HOST_CONTROLLER_OUTPUT_H
#define ARENA_HOST_CONTROLLER_OUTPUT_H

#include <cstdint>

#include "output_hub.h"

namespace arena::host {

class ControllerOutput {
 public:
  // Makes the pipes and hands their read ends to a relay; throws std::system_error (or
  // RelayFailure) when it cannot.
  ControllerOutput();
  ControllerOutput(const ControllerOutput&) = delete;
  ControllerOutput& operator=(const ControllerOutput&) = delete;
  ~ControllerOutput();

  // The ends that the controller writes to, as its descriptors 1 and 2.
  int output_write_end() const { return ends_.output; }
  int error_write_end() const { return ends_.error; }
  // The controller has them (or never started): the host's copies close.
  void start_reading();

  using Taken = OutputHub::Taken;
  // The lines written since the last take, and with unfinished (the program has ended) the last
  // line without its end too; the next take counts a new step's lines. gathered: gather() ran
  // after the step came, and brought what the program wrote before it.
  Taken take(bool unfinished, bool gathered = false);
  // The output's number in the hub, for a gather of many (OutputHub::gather).
  std::uint64_t id() const { return id_; }

 private:
  void close_write_ends();

  OutputHub::WriteEnds ends_;
  std::uint64_t id_ = 0;
};

}  // namespace arena::host

#endif  // ARENA_HOST_CONTROLLER_OUTPUT_H
