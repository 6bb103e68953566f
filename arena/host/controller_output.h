// The standard output and standard error of one controller process: a pipe each, read by a thread
// of the host as they fill (so that a program that prints much never waits on a full pipe while
// the host waits for its step), gathered into console lines.
//
// What a program wrote before it sent its step is in the pipes when the step arrives (the library
// flushes its standard output before sending), and it writes nothing while it waits for the next
// state: taking the lines at each step gives the same lines to the same step on every run.

#ifndef ARENA_HOST_CONTROLLER_OUTPUT_H
#define ARENA_HOST_CONTROLLER_OUTPUT_H

#include <cstddef>
#include <mutex>
#include <thread>

#include "console_lines.h"

namespace arena::host {

class ControllerOutput {
 public:
  // Makes the pipes; throws std::system_error when it cannot.
  ControllerOutput();
  ControllerOutput(const ControllerOutput&) = delete;
  ControllerOutput& operator=(const ControllerOutput&) = delete;
  ~ControllerOutput();

  // The pipes' ends that the controller writes to, as its descriptors 1 and 2.
  int output_write_end() const { return output_write_; }
  int error_write_end() const { return error_write_; }
  // The controller has them (or never started): the host's copies close, and reading starts.
  void start_reading();

  struct Taken {
    CollectedLines output;
    CollectedLines error;
  };
  // The lines written since the last take, and with unfinished (the program has ended) the last
  // line without its end too; the next take counts a new step's lines.
  Taken take(bool unfinished);

 private:
  // Reads what the pipe holds now, most bytes at most, into the collector; a pipe that has closed
  // is closed here too. Called with mutex_ held.
  void drain(int& fd, LineCollector& lines, std::size_t most);
  void read_until_stopped();
  void close_write_ends();

  int output_read_ = -1, output_write_ = -1;
  int error_read_ = -1, error_write_ = -1;
  int wake_ = -1;  // an event here ends the reading thread
  std::mutex mutex_;
  LineCollector output_lines_;
  LineCollector error_lines_;
  std::thread reader_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_CONTROLLER_OUTPUT_H
