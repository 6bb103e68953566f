// Runs one program against a scenario and writes the trace of every library call it makes.

#ifndef ARENA_SCRIPT_SCRIPTED_HOST_H
#define ARENA_SCRIPT_SCRIPTED_HOST_H

#include <filesystem>
#include <ostream>

#include "arena/host/console.h"
#include "scenario.h"

namespace arena::script {

struct ProgramLocations {
  std::filesystem::path executables;  // <dir>/<name>/<name> is the program's executable
  std::filesystem::path sources;      // <dir>/<name>/ is its default working directory
};

struct ScriptResult {
  bool ended_by_host = false;  // ran all its steps and ended cleanly when told to
  std::string failure;         // what went wrong otherwise
  long peak_resident_kib = 0;  // the controller's peak memory, read just before it was ended
};

// Runs the scenario; the trace goes to trace, console lines to console. Throws host::LaunchError
// when the program cannot be started.
ScriptResult run_scenario(const Scenario& scenario, const ProgramLocations& locations,
                          std::ostream& trace, host::Console& console);

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCRIPTED_HOST_H
