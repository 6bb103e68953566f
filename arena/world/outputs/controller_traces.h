// `arena run --trace DIR`: the call trace of every controller of a world, one file per robot,
// DIR/<robot>.jsonl, in the format that `arena script` writes (the same trace writer).

#ifndef ARENA_WORLD_OUTPUTS_CONTROLLER_TRACES_H
#define ARENA_WORLD_OUTPUTS_CONTROLLER_TRACES_H

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arena/files/line_output.h"
#include "arena/files/process_end.h"
#include "arena/trace/trace_writer.h"
#include "link/wire.h"

namespace arena::world {

// The file name that a robot's trace gets: the name itself when it is a plain file name. A name
// that could reach outside the folder or is no name at all is written in a safe form: '%', '/'
// and control bytes as %XX (two uppercase hex digits), every byte of "." and ".." as %2E, and
// the empty name as "%".
std::string trace_file_name(const std::string& robot);

class ControllerTraces {
 public:
  // The robot's name, its program and the program's arguments, as its trace's end record names
  // them.
  struct Controller {
    std::string robot;
    std::string program;
    std::vector<std::string> arguments;
  };
  // Creates the folder when missing and opens one trace per robot; false, with problem() saying
  // what and where, when that cannot be done.
  bool open(const std::filesystem::path& folder, const std::vector<Controller>& controllers);
  bool active() const { return !traces_.empty(); }

  // The calls the robot's controller made during its step (the step count it has been served).
  void calls(int robot, std::int64_t step, const std::vector<link::Call>& calls);
  // The robot's last line; its trace is closed.
  void end(int robot, trace::TraceEnd how, std::int64_t steps, const host::ProcessEnd& end);
  // Flushes the traces at least once a second; false once one cannot be written.
  bool flush_if_due();
  const std::string& problem() const { return problem_; }

 private:
  struct Trace {
    std::unique_ptr<host::LineOutput> output;
    std::unique_ptr<trace::TraceWriter> writer;
    bool ended = false;
  };
  void check(const Trace& trace);

  std::vector<Trace> traces_;
  std::string problem_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_OUTPUTS_CONTROLLER_TRACES_H
