// `arena robots`: the robot models that a world can place by name (model=MODEL), one line each,
// with the line that describes it, from the folders of the search path (robot_model_files.h).

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

#include "arena/cli/subcommand.h"
#include "arena/files/exit_status.h"
#include "arena/world/loading/robot_model_files.h"

namespace arena::cli {

namespace {

struct RobotsOptions {};

void add_options(CLI::App&, RobotsOptions&) {}

int run(const Invocation&, RobotsOptions&) {
  std::vector<std::filesystem::path> folders = world::robot_model_folders();
  std::vector<world::RobotModelFile> models = world::robot_model_files(folders);
  if (models.empty()) {
    std::string looked;
    for (const auto& each : folders) looked += (looked.empty() ? "" : ", ") + each.string();
    std::cerr << "arena: robots: no robot models in " << looked << "\n";
    return exit_run_failed;
  }
  std::size_t width = 0;
  for (const auto& each : models) width = std::max(width, each.name.size());
  for (const auto& each : models)
    std::cout << fmt::format("{:<{}}  {}\n", each.name, width,
                             each.description.empty() ? "(no description)" : each.description);
  return exit_ok;
}

}  // namespace

Subcommand robots_command() {
  return subcommand_of<RobotsOptions>(
      "robots", "list the robot models that a world places by name (model=MODEL)", add_options,
      run);
}

}  // namespace arena::cli
