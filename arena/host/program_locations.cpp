/*
 * Turns a program reference into something that can be started. find_program sorts the reference
 * into path or plain name, tries candidate files in a fixed order and records them in a
 * FoundProgram, which tests false when nothing matched and can then word the report.
 * launch_settings takes a found result and fills in folder, interpreter and environment. Nothing
 * is started or changed here: the code reads the file system and the environment and returns
 * values.
 */
#include "program_locations.h"

#include <cstdlib>

namespace arena::host {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreadable path count as "no" instead of throwing, so
// a search simply moves on to its next candidate.
bool is_file(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool is_folder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

bool is_python_program(const fs::path& file) {
  return file.extension() == ".py";
}

std::vector<fs::path> search_folders(const char* list) {
  std::vector<fs::path> folders;
  if (list == nullptr) return folders;
  std::string text = list;
  std::size_t start = 0;
  // The bound is <= because a trailing ':' leaves start equal to the size, and the pass after it
  // adds nothing. "a::b" gives "a" (0 to 1), skips the empty entry at 2, gives "b" (3 to 4), and
  // start becomes 5, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) folders.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::string resolved_program(const std::string& program, const fs::path& base_directory) {
  if (!is_program_path(program)) return program;
  fs::path path = program;
  if (path.is_relative())
    path = fs::absolute(base_directory.empty() ? fs::path(".") : base_directory) / path;
  // Normalizing is purely textual and follows no symbolic links: "./build/x" from "/w" becomes
  // "/w/./build/x", then "/w/build/x".
  return path.lexically_normal().string();
}

std::string program_reference_from(const std::string& traced, const fs::path& folder) {
  fs::path path = traced;
  if (!is_program_path(traced) || path.is_relative()) return traced;
  // The folder is made absolute and normal first because lexically_relative compares the paths
  // part by part. "/w/bin/x" seen from "/w/worlds" gives "../bin/x", returned as "./../bin/x".
  fs::path relative = path.lexically_relative(
      fs::absolute(folder.empty() ? fs::path(".") : folder).lexically_normal());
  if (relative.empty()) return traced;
  return "./" + relative.string();
}

std::string FoundProgram::problem(const std::string& program) const {
  std::string text = "no program '" + program + "' (looked for ";
  for (std::size_t i = 0; i < looked_for.size(); ++i)
    text += (i > 0 ? ", " : "") + looked_for[i].string();
  text += ")";
  if (!beside.empty())
    text += "; the folder of the file that names it has " + beside +
            ": a plain name is only looked for as above, so give the program as " + beside;
  return text;
}

FoundProgram find_program(const ProgramLocations& locations, const std::string& program,
                          const fs::path& base_directory) {
  FoundProgram found;
  // Copied before any search, so launch_settings needs the result alone and not the locations.
  found.python = locations.python;
  auto try_file = [&](const fs::path& executable) {
    // Recorded before the test, so the report lists the failures too, and on success the last
    // entry is the executable.
    found.looked_for.push_back(executable);
    if (!is_file(executable)) return false;
    found.executable = executable;
    return true;
  };

  if (is_program_path(program)) {
    if (try_file(resolved_program(program, base_directory)))
      found.working_directory = found.executable.parent_path();
    return found;
  }
  // Text that is neither a path nor a plain name stops here, before it could be joined to a search
  // folder.
  if (!is_program_name(program)) return found;

  for (const fs::path& folder : locations.search) {
    fs::path absolute = fs::absolute(folder);
    // The || stops at the first hit, and all four forms are tried in one folder before the next
    // folder is looked at.
    if (try_file(absolute / program / program) ||
        try_file(absolute / program / (program + ".py")) || try_file(absolute / program) ||
        try_file(absolute / (program + ".py"))) {
      found.working_directory = found.executable.parent_path();
      return found;
    }
  }
  if (try_file(locations.executables / program / program)) {
    fs::path own_folder = locations.sources / program;
    if (is_folder(own_folder)) found.working_directory = own_folder;
    return found;
  }
  // A newcomer's program most often lies beside the world, or in the build folder there.
  for (const std::string& path : {"./" + program, "./build/" + program})
    if (is_file(base_directory / path)) {
      // This only feeds the message: executable stays empty, so the result still counts as not
      // found.
      found.beside = path;
      break;
    }
  return found;
}

LaunchSettings launch_settings(const FoundProgram& found, const std::string& program,
                               const std::string& robot_name, const fs::path& directory,
                               const fs::path& fallback_directory) {
  LaunchSettings launch;
  launch.program = program;
  launch.executable = found.executable;
  launch.working_directory = directory;
  if (launch.working_directory.empty()) launch.working_directory = found.working_directory;
  if (launch.working_directory.empty()) launch.working_directory = fallback_directory;
  launch.hello.robot_name = robot_name;
  if (is_python_program(found.executable)) {
    launch.interpreter = found.python.interpreter;
    launch.interpreter_name = found.python.interpreter_name;
  }
  // Every program gets the package's place: an executable script whose "#!" line names Python
  // imports it as one run by arena's interpreter does. The package is found first, before any
  // other of that name; a PYTHONPATH of arena's own environment follows it.
  std::string python_path = found.python.package_folder.string();
  if (const char* inherited = std::getenv("PYTHONPATH"); inherited && *inherited)
    python_path += std::string(":") + inherited;
  // Without a package folder the text built above is dropped and no PYTHONPATH entry is added.
  // With "/pkg" and an inherited "/a:/b" the entry is "PYTHONPATH=/pkg:/a:/b".
  if (!found.python.package_folder.empty())
    launch.environment.push_back("PYTHONPATH=" + python_path);
  if (!found.python.controller_library.empty())
    launch.environment.push_back("ARENA_CONTROLLER_LIBRARY=" +
                                 found.python.controller_library.string());
  return launch;
}

}  // namespace arena::host
