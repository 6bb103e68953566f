// `arena trace-to-scenario`: a scenario that serves a program what its trace shows it read, step
// by step (readings, GPS matrices, messages, supervisor nodes and their poses), so that
// `arena script` on it makes the same calls again.

#ifndef ARENA_SCRIPT_TRACE_TO_SCENARIO_H
#define ARENA_SCRIPT_TRACE_TO_SCENARIO_H

#include <filesystem>
#include <istream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena::script {

// A trace that cannot be turned into a scenario; the message names the source and the line.
class TraceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The scenario, to be written into scenario_folder: a program that the trace names by its path
// is named by the path from there (a scenario resolves it from its own folder), so that it runs
// the traced program wherever the scenario is written and from wherever it is run. notes, when
// given, receives what the scenario may serve otherwise than the world did where the trace cannot
// show whether it mattered (a camera's images), one text each. Throws TraceError for a trace that
// is not one, or of what a scenario cannot serve at all.
nlohmann::ordered_json scenario_from_trace(std::istream& trace, const std::string& source_name,
                                           std::vector<std::string>* notes = nullptr,
                                           const std::filesystem::path& scenario_folder = ".");

}  // namespace arena::script

#endif  // ARENA_SCRIPT_TRACE_TO_SCENARIO_H
