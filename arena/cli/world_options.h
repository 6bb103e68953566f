// The options of a world run, which `arena run` and `arena view` share: the world, its duration,
// its outputs (picture, video, recording, traces, camera images), its seed and binding keys.

#ifndef ARENA_CLI_WORLD_OPTIONS_H
#define ARENA_CLI_WORLD_OPTIONS_H

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "arena/cli/subcommand.h"
#include "arena/run/world_run.h"

namespace arena::cli {

// The run's options as parsed, with those that are read after parsing kept as written.
struct WorldArguments {
  world::RunOptions run;
  double duration = 0;
  std::string video_size;
  std::string record_lasers = "whole";
  std::string paths;  // --paths as written; empty: the picture's default
  std::vector<std::string> settings;
  std::string engine;  // --engine as written; empty: the world's own choice
};

void add_world_options(CLI::App& command, WorldArguments& arguments);

// After parsing: completes the run's options (its duration when given, the video's size, the
// binding keys of --set, where programs are found, a progress line on a terminal). Returns the
// problem with an option ("--video-size: ...", "--set: ..."), empty when there is none.
std::string complete_world_options(const Invocation& invocation, WorldArguments& arguments);

}  // namespace arena::cli

#endif  // ARENA_CLI_WORLD_OPTIONS_H
