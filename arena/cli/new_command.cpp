// `arena new controller NAME`: writes a small project to start a controller from
// (new_controller.h); `arena new world NAME --robot MODEL`: a world with a robot placed from a
// robot model (new_world.h).

#include <iostream>

#include "arena/cli/new_controller.h"
#include "arena/cli/new_world.h"
#include "arena/cli/subcommand.h"

namespace arena::cli {

namespace {

struct NewOptions {
  NewControllerOptions controller;
  NewWorldOptions world;
  CLI::App* world_command = nullptr;
};

void add_options(CLI::App& make_new, NewOptions& options) {
  add_new_options(make_new, options.controller);
  options.world_command = add_new_world_options(make_new, options.world);
}

int run(const Invocation&, NewOptions& options) {
  if (options.world_command && options.world_command->parsed())
    return write_new_world(options.world, std::cout, std::cerr);
  return write_new_controller(options.controller, std::cout, std::cerr);
}

}  // namespace

Subcommand new_command() {
  return subcommand_of<NewOptions>("new", "write a new project or world to start from", add_options,
                                   run);
}

}  // namespace arena::cli
