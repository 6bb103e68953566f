/*
 * Splits one command-line setting into owner, key and value by its punctuation alone; whether the
 * owner or key exists is not checked here.
 */
#include "world_parameters.h"

#include <cctype>

namespace arena::world {

std::string parse_binding_override(const std::string& setting, BindingOverride& override_out) {
  auto equals = setting.find('=');
  if (equals == std::string::npos) return "'" + setting + "' is not ROBOT.KEY=VALUE";
  std::string path = setting.substr(0, equals);
  // Searched in the path only, so the dot in a value such as 0.2 is not taken: "ant.eye.kind=a"
  // gives owner "ant.eye", key "kind".
  auto dot = path.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
    return "'" + setting +
           "' is not ROBOT.KEY=VALUE, ROBOT.DEVICE.KEY=VALUE or copies:ROBOT.KEY=VALUE";
  // The value joins the space-separated key=value pairs of the binding's text.
  for (char c : setting)
    if (std::isspace(static_cast<unsigned char>(c)))
      return "'" + setting + "' holds a space, which no binding key or value can";
  // Filled only after every check has passed, so a refused setting leaves override_out untouched.
  override_out.setting = setting;
  override_out.owner = path.substr(0, dot);
  override_out.key = path.substr(dot + 1);
  override_out.value = setting.substr(equals + 1);
  return "";
}

}  // namespace arena::world
