// arena/trace: the call trace, written alike by the scripted host and by a world run.
//
// The call trace: one JSON object per line for each library call a program made, in call order.

#ifndef ARENA_TRACE_TRACE_WRITER_H
#define ARENA_TRACE_TRACE_WRITER_H

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "arena/files/line_output.h"
#include "arena/files/process_end.h"
#include "link/wire.h"

namespace arena::trace {

// A value as the trace shows it: 32-bit floats as the shortest decimal that reads back as the
// same 32-bit value (0.058, not 0.057999998).
nlohmann::ordered_json trace_value(const link::Value& value);

nlohmann::ordered_json trace_record(int step, const link::Call& call);

// How a scripted run ended, as the trace's last line names it.
enum class TraceEnd {
  ended,    // the host ended the program after its steps, and it ended cleanly
  exited,   // it exited by itself, or not cleanly when told to end
  crashed,  // a signal ended it
  timeout,  // it did not finish a step (or its die function) in time, and was killed
  stopped   // the run was stopped (Ctrl-C) before its steps were done
};

// The trace of one controller: program, robot name and the program's arguments (when it was given
// any) name the end record, so that the trace says everything a replay of it needs.
class TraceWriter {
 public:
  TraceWriter(host::LineOutput& output, std::string program, std::string robot,
              std::vector<std::string> arguments = {})
      : output_(output),
        program_(std::move(program)),
        robot_(std::move(robot)),
        arguments_(std::move(arguments)) {}
  // False once the trace cannot be written (output().problem() says why).
  bool call(int step, const link::Call& call);
  // The last line: how it ended, after how many steps, with the exit status or signal, the
  // program, the robot's name and the program's arguments.
  bool end(TraceEnd how, int steps, const host::ProcessEnd& end);
  host::LineOutput& output() { return output_; }

 private:
  host::LineOutput& output_;
  std::string program_;
  std::string robot_;
  std::vector<std::string> arguments_;
};

}  // namespace arena::trace

#endif  // ARENA_TRACE_TRACE_WRITER_H
