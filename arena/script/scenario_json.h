// Reading a scenario's JSON text with bounds: nesting is bounded and a key may not be given twice
// in one object, as in every JSON arena reads, and a failure names the field where the parser
// stopped.

#ifndef ARENA_SCRIPT_SCENARIO_JSON_H
#define ARENA_SCRIPT_SCENARIO_JSON_H

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace arena::script {

// Text that is not JSON, a number beyond a double's range, nesting beyond arena's bound
// (host::deepest_json_nesting), or a key given twice in one object.
class ScenarioJsonError : public std::runtime_error {
 public:
  ScenarioJsonError(const std::string& field, const std::string& problem)
      : std::runtime_error(problem), field(field) {}
  std::string field;  // where it went wrong, "messages.r[0].f32[2]"; empty at the top level
};

nlohmann::json parse_scenario_json(const std::string& text);

}  // namespace arena::script

#endif  // ARENA_SCRIPT_SCENARIO_JSON_H
