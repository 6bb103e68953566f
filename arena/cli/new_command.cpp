// `arena new controller NAME`: writes a small project to start a controller from
// (new_controller.h).

#include <iostream>

#include "arena/cli/new_controller.h"
#include "arena/cli/subcommand.h"

namespace arena::cli {

Subcommand new_command() {
  return subcommand_of<NewControllerOptions>(
      "new", "write a new project to start from", add_new_options,
      [](const Invocation&, NewControllerOptions& options) {
        return write_new_controller(options, std::cout, std::cerr);
      });
}

}  // namespace arena::cli
