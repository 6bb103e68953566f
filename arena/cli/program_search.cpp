#include "program_search.h"

#include <unistd.h>

#include <cstdlib>

#include "arena/host/own_executable.h"

namespace arena::cli {

namespace fs = std::filesystem;

namespace {

// The interpreter's path: a name without '/' is looked for in the folders of PATH, as a shell
// would; empty when there is none.
fs::path find_interpreter(const std::string& name) {
  std::error_code error;
  if (name.find('/') != std::string::npos) return fs::absolute(name, error);
  for (const fs::path& folder : host::search_folders(std::getenv("PATH"))) {
    fs::path candidate = folder / name;
    if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
      return fs::absolute(candidate, error);
  }
  return {};
}

// Python programs run with the package of this build tree and its library, or, once installed,
// with the package installed beside arena (which finds the installed library itself).
host::PythonSetup python_setup(const fs::path* installed_prefix) {
  host::PythonSetup python;
  const char* asked = std::getenv("ARENA_PYTHON");
  python.interpreter_name = asked && *asked ? asked : "python3";
  python.interpreter = find_interpreter(python.interpreter_name);
  if (installed_prefix) {
    python.package_folder = *installed_prefix / ARENA_INSTALLED_PYTHON_PACKAGES;
  } else {
    python.package_folder = ARENA_PYTHON_PACKAGE_SOURCE_DIR;
    python.controller_library = ARENA_CONTROLLER_LIBRARY_FILE;
  }
  return python;
}

}  // namespace

host::ProgramLocations built_in_programs() {
  std::error_code error;
  fs::path prefix = host::own_executable().parent_path().parent_path();
  fs::path installed = prefix / ARENA_INSTALLED_PROGRAMS;
  if (fs::is_directory(installed, error))
    return {installed, prefix / ARENA_INSTALLED_PROGRAM_FOLDERS, {}, python_setup(&prefix)};
  return {ARENA_PROGRAMS_BUILD_DIR, ARENA_PROGRAMS_SOURCE_DIR, {}, python_setup(nullptr)};
}

host::ProgramLocations program_locations(const std::vector<fs::path>& given) {
  host::ProgramLocations locations = built_in_programs();
  locations.search = given;
  for (const fs::path& folder : host::search_folders(std::getenv("ARENA_PROGRAMS")))
    locations.search.push_back(folder);
  return locations;
}

}  // namespace arena::cli
