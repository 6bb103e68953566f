// How a world binding or a scenario names its program: a plain name, looked for where programs are
// found (host/program_locations.h), or a path from the file's folder or the root.

#ifndef ARENA_FILES_PROGRAM_REFERENCE_H
#define ARENA_FILES_PROGRAM_REFERENCE_H

#include <string>

namespace arena::host {

// A plain name: lower-case letters, digits and '_', at most 64.
bool is_program_name(const std::string& name);
// A path to a program's executable, as a file gives it: "./..." or "/...", not ending in '/'.
bool is_program_path(const std::string& text);
// What a file may give as its program: a plain name or a path.
bool is_program_reference(const std::string& text);

}  // namespace arena::host

#endif  // ARENA_FILES_PROGRAM_REFERENCE_H
