// Reading a scenario's JSON text with bounds: nesting is capped, and a failure names the field
// where the parser stopped.

#ifndef ARENA_SCRIPT_SCENARIO_JSON_H
#define ARENA_SCRIPT_SCENARIO_JSON_H

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace arena::script {

// No scenario field nests deeper than a message's list of numbers (level 5); the cap leaves room
// and keeps every later walk over the document (printing a value in an error) shallow.
inline constexpr int deepest_scenario_nesting = 32;

// Text that is not JSON, a number beyond a double's range, or nesting beyond the cap.
class ScenarioJsonError : public std::runtime_error {
 public:
  ScenarioJsonError(const std::string& field, const std::string& problem)
      : std::runtime_error(problem), field(field) {}
  std::string field;  // where it went wrong, "messages.r[0].f32[2]"; empty at the top level
};

nlohmann::json parse_scenario_json(const std::string& text);

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCENARIO_JSON_H
