// Where arena looks for programs: the folders given with --programs, those in the environment
// variable ARENA_PROGRAMS (colon-separated), then the built-in programs.

#ifndef ARENA_CLI_PROGRAM_SEARCH_H
#define ARENA_CLI_PROGRAM_SEARCH_H

#include <filesystem>
#include <vector>

#include "arena/host/program_locations.h"

namespace arena::cli {

// The built-in programs of an installed arena (PREFIX/bin/arena) are in PREFIX/lib/arena/programs,
// their folders (where they run, next to the data they read) in PREFIX/share/arena/programs; an
// arena that is not installed runs those of the build tree it was built in. Python programs run
// with the interpreter that ARENA_PYTHON names (default python3, looked for in PATH) and the
// arena_controller package of the install (PREFIX/lib/python3/dist-packages) or of the sources.
host::ProgramLocations built_in_programs();

// The locations with the given folders, then those of ARENA_PROGRAMS, searched before the
// built-in programs.
host::ProgramLocations program_locations(const std::vector<std::filesystem::path>& given);

}  // namespace arena::cli

#endif  // ARENA_CLI_PROGRAM_SEARCH_H
