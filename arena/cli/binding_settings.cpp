/*
 * Declares the repeatable --set option and turns its texts, once parsed, into binding overrides,
 * stopping at the first bad one.
 */
#include "arena/cli/binding_settings.h"

namespace arena::cli {

void add_set_option(CLI::App& command, std::vector<std::string>& settings) {
  command.add_option("--set", settings,
                     "ROBOT.KEY=VALUE or ROBOT.DEVICE.KEY=VALUE: a binding key of the world "
                     "(ROBOT copied by a copies text: of every copy), or copies:ROBOT.KEY=VALUE: "
                     "a key of the copies text (repeatable; an empty VALUE removes the key)");
}

std::string parse_settings(const std::vector<std::string>& settings,
                           std::vector<world::BindingOverride>& overrides) {
  for (const std::string& setting : settings) {
    // The entry is added before the parse fills it, so a failing setting leaves its own entry last
    // in overrides.
    std::string problem = world::parse_binding_override(setting, overrides.emplace_back());
    if (!problem.empty()) return "--set: " + problem;
  }
  return {};
}

}  // namespace arena::cli
