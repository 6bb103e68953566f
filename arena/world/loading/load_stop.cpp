/*
 * Turns a pending stop request into a LoadStopped exception, which unwinds the load in progress.
 */
#include "load_stop.h"

#include "arena/files/stop_request.h"

namespace arena::world {

void end_load_if_stopped(const std::filesystem::path& file) {
  if (host::stop_requested())
    throw LoadStopped(file.string() + ": the load was stopped before the run began");
}

}  // namespace arena::world
