// The call trace: one JSON object per line for each library call a program made, in call order.

#ifndef ARENA_SCRIPT_TRACE_WRITER_H
#define ARENA_SCRIPT_TRACE_WRITER_H

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "arena/host/controller_process.h"
#include "link/wire.h"

namespace arena::script {

// A value as the trace shows it: 32-bit floats as the shortest decimal that reads back as the
// same 32-bit value (0.058, not 0.057999998).
nlohmann::ordered_json trace_value(const link::Value& value);

nlohmann::ordered_json trace_record(int step, const link::Call& call);

class TraceWriter {
 public:
  explicit TraceWriter(std::ostream& output) : output_(output) {}
  void call(int step, const link::Call& call);
  // The last line: "ended" (by the host), "exited" (by itself) or "crashed" (by a signal).
  void end(int steps, bool ended_by_host, const host::ProcessEnd& end);

 private:
  std::ostream& output_;
};

}  // namespace arena::script

#endif  // ARENA_SCRIPT_TRACE_WRITER_H
