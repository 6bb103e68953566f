#include "program_locations.h"

namespace arena::host {

bool is_program_name(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

LaunchSettings launch_settings(const ProgramLocations& locations, const std::string& program,
                               const std::string& robot_name,
                               const std::filesystem::path& directory,
                               const std::filesystem::path& fallback_directory) {
  LaunchSettings launch;
  launch.program = program;
  launch.executable = locations.executables / program / program;
  launch.working_directory = directory;
  if (launch.working_directory.empty()) {
    launch.working_directory = locations.sources / program;
    std::error_code error;
    if (!fallback_directory.empty() &&
        !std::filesystem::is_directory(launch.working_directory, error))
      launch.working_directory = fallback_directory;
  }
  launch.hello.robot_name = robot_name;
  return launch;
}

}  // namespace arena::host
