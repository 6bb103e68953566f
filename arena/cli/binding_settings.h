// `--set ROBOT.KEY=VALUE` (ROBOT.DEVICE.KEY=VALUE, copies:ROBOT.KEY=VALUE): a binding key of the
// world given on the command line, for a run (`arena run`, `arena view`) and for the page made
// later from its recording (`arena replay`), which loads the world as the run had it.

#ifndef ARENA_CLI_BINDING_SETTINGS_H
#define ARENA_CLI_BINDING_SETTINGS_H

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "arena/world/loading/world_parameters.h"

namespace arena::cli {

// Adds --set (repeatable) to the command; the settings are kept as written.
void add_set_option(CLI::App& command, std::vector<std::string>& settings);

// Reads the settings, in order, into binding keys added to overrides. Returns the problem with the
// first that is not one ("--set: ..."), empty when all are.
std::string parse_settings(const std::vector<std::string>& settings,
                           std::vector<world::BindingOverride>& overrides);

}  // namespace arena::cli

#endif  // ARENA_CLI_BINDING_SETTINGS_H
