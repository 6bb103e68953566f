#include "program_search.h"

#include <cstdlib>

namespace arena::cli {

namespace fs = std::filesystem;

host::ProgramLocations built_in_programs() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    fs::path prefix = executable.parent_path().parent_path();
    fs::path installed = prefix / ARENA_INSTALLED_PROGRAMS;
    if (fs::is_directory(installed, error))
      return {installed, prefix / ARENA_INSTALLED_PROGRAM_FOLDERS, {}};
  }
  return {ARENA_PROGRAMS_BUILD_DIR, ARENA_PROGRAMS_SOURCE_DIR, {}};
}

host::ProgramLocations program_locations(const std::vector<fs::path>& given) {
  host::ProgramLocations locations = built_in_programs();
  locations.search = given;
  for (const fs::path& folder : host::search_folders(std::getenv("ARENA_PROGRAMS")))
    locations.search.push_back(folder);
  return locations;
}

}  // namespace arena::cli
