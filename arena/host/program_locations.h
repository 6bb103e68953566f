// Where programs are found, and the settings a controller process is started with.

#ifndef ARENA_HOST_PROGRAM_LOCATIONS_H
#define ARENA_HOST_PROGRAM_LOCATIONS_H

#include <filesystem>
#include <string>
#include <vector>

#include "link/wire.h"

namespace arena::host {

struct ProgramLocations {
  std::filesystem::path executables;  // <dir>/<name>/<name> is the program's executable
  std::filesystem::path sources;      // <dir>/<name>/ is its own folder, where it runs
};

// A program is named by a plain name (lower-case letters, digits and '_', at most 64), never by a
// path: a name from a file must not reach outside the folders of programs.
bool is_program_name(const std::string& name);

struct LaunchSettings {
  std::string program;  // the program's name, for reports
  std::filesystem::path executable;
  std::filesystem::path working_directory;
  std::vector<std::string> arguments;  // the command line after the program's own name
  link::Hello hello;
};

// The settings to start program for the robot named robot_name: its executable under locations;
// as working directory, directory when it is not empty, else the program's own folder under the
// sources when it has one, else fallback_directory.
LaunchSettings launch_settings(const ProgramLocations& locations, const std::string& program,
                               const std::string& robot_name,
                               const std::filesystem::path& directory,
                               const std::filesystem::path& fallback_directory);

}  // namespace arena::host

#endif  // ARENA_HOST_PROGRAM_LOCATIONS_H
