// `arena new world NAME --robot MODEL`: writes a world that runs at once with `arena run`: a
// floor, walls around a 1.6 m square, a few obstacles, and one robot placed by model= from the
// robot models (docs/worlds.md, Placing a robot model), running the model's own program.

#ifndef ARENA_CLI_NEW_WORLD_H
#define ARENA_CLI_NEW_WORLD_H

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>
#include <string>

namespace arena::cli {

struct NewWorldOptions {
  std::string name;
  std::string robot;                // the model's name
  std::filesystem::path directory;  // where NAME.xml goes; empty: the current folder
};

// Adds `world NAME --robot MODEL [--dir DIR]` to the `new` command; returns it.
CLI::App* add_new_world_options(CLI::App& make_new, NewWorldOptions& options);

// Writes DIR/NAME.xml; says on output what it wrote and how to run it, and how to give the robot
// a program when its model has none. Returns the exit status: 2 for a name that is not a plain
// one, a model that the search path has not, or a file that already exists.
int write_new_world(const NewWorldOptions& options, std::ostream& output, std::ostream& errors);

}  // namespace arena::cli

#endif  // ARENA_CLI_NEW_WORLD_H
