// Numbers given on the command line (seconds, frames per second): the checks that CLI11 runs on
// them as it parses, with messages that say what was expected.

#ifndef ARENA_CLI_NUMBER_OPTIONS_H
#define ARENA_CLI_NUMBER_OPTIONS_H

#include <CLI/CLI.hpp>
#include <string>

namespace arena::cli {

inline constexpr const char* step_timeout_help =
    "wall-clock seconds a controller may take for one step or to end before it is killed "
    "(default 10; 0: no limit)";

// A number in unit ("seconds", "frames per second"): written in decimal (12, 0.5, 2e-3; not 0x10,
// nan, inf or 60s), finite and from lowest to highest (or 0, when zero_allowed).
CLI::Validator number_between(const std::string& unit, double lowest, double highest,
                              bool zero_allowed);

CLI::Validator seconds_between(double lowest, double highest, bool zero_allowed);

}  // namespace arena::cli

#endif  // ARENA_CLI_NUMBER_OPTIONS_H
