// `arena new controller NAME`: writes a small project that builds a controller against the
// installed Controller library and runs it at once: the program's source (C or C++), its
// CMakeLists.txt, a world with one robot bound to the program by path, and a scenario. With
// --lang python the program is a Python script over the arena_controller package, and there is
// nothing to build.

#ifndef ARENA_CLI_NEW_CONTROLLER_H
#define ARENA_CLI_NEW_CONTROLLER_H

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>
#include <string>

namespace arena::cli {

struct NewControllerOptions {
  std::string name;
  std::string language = "c";       // c, cpp or python
  std::filesystem::path directory;  // empty: ./NAME
};

// Adds `controller NAME [--lang c|cpp|python] [--dir DIR]` to the `new` command.
void add_new_options(CLI::App& make_new, NewControllerOptions& options);

// Writes the project; says on output what it wrote and how to build and run it. Returns the exit
// status: 2 when the name is not a program name or a file of the project already exists.
int write_new_controller(const NewControllerOptions& options, std::ostream& output,
                         std::ostream& errors);

}  // namespace arena::cli

#endif  // ARENA_CLI_NEW_CONTROLLER_H
