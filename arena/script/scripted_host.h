// Runs one program against a scenario and writes the trace of every library call it makes.

#ifndef ARENA_SCRIPT_SCRIPTED_HOST_H
#define ARENA_SCRIPT_SCRIPTED_HOST_H

#include <string>

#include "arena/host/console.h"
#include "arena/host/program_locations.h"
#include "arena/trace/trace_writer.h"
#include "scenario.h"

namespace arena::script {

struct ScriptOptions {
  // Wall-clock seconds a controller may take for one step (or to end); 0: no limit.
  double step_timeout = 10;
};

struct ScriptResult {
  bool ended_by_host = false;  // ran all its steps and ended cleanly when told to
  std::string failure;         // what went wrong otherwise
};

// Runs the scenario; the trace goes to trace, console lines to console. Throws host::LaunchError
// when the program cannot be started.
ScriptResult run_scenario(const Scenario& scenario, const host::ProgramLocations& locations,
                          trace::TraceWriter& trace, host::Console& console,
                          const ScriptOptions& options = {});

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCRIPTED_HOST_H
