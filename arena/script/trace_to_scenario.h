// `arena trace-to-scenario`: a scenario that serves a program what its trace shows it read, step
// by step (readings, GPS matrices, messages, supervisor nodes and their poses), so that
// `arena script` on it makes the same calls again.

#ifndef ARENA_SCRIPT_TRACE_TO_SCENARIO_H
#define ARENA_SCRIPT_TRACE_TO_SCENARIO_H

#include <istream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace arena::script {

// A trace that cannot be turned into a scenario; the message names the source and the line.
class TraceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

nlohmann::ordered_json scenario_from_trace(std::istream& trace, const std::string& source_name);

}  // namespace arena::script

#endif  // ARENA_SCRIPT_TRACE_TO_SCENARIO_H
