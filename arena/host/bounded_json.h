// Reading JSON that arena did not write itself (scenarios, recordings, traces, sweep files, run
// status files) with one bound on nesting: a list or object deeper than the bound stops the parse
// where it opens, so that no reader, printer or destructor ever walks a deep document.

#ifndef ARENA_HOST_BOUNDED_JSON_H
#define ARENA_HOST_BOUNDED_JSON_H

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace arena::host {

// No file that arena reads nests deeper than a scenario message's list of numbers (level 5); the
// bound leaves room for what later forms may add.
inline constexpr int deepest_json_nesting = 32;

// Nesting beyond the bound; the message says the bound, after where it was met when that is given.
class JsonNestingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::string json_nesting_problem() {
  return "lists and objects nested more than " + std::to_string(deepest_json_nesting) + " deep";
}

// Json::parse(text, nullptr, allow_exceptions), except that a list or object opened at the
// bound's depth throws Error("WHERE: lists and objects nested more than 32 deep") (without
// "WHERE: " when `where` is empty), whatever allow_exceptions says. `follow`, when given, sees
// every parser event within the bound, as a parser callback does.
template <class Json, class Error = JsonNestingError>
Json parse_bounded_json(
    const std::string& text, const std::string& where = "", bool allow_exceptions = true,
    const std::function<void(int, typename Json::parse_event_t, Json&)>& follow = {}) {
  auto bounded = [&](int depth, typename Json::parse_event_t event, Json& parsed) {
    bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= deepest_json_nesting)
      throw Error(where.empty() ? json_nesting_problem() : where + ": " + json_nesting_problem());
    if (follow) follow(depth, event, parsed);
    return true;
  };
  return Json::parse(text, bounded, allow_exceptions);
}

}  // namespace arena::host

#endif  // ARENA_HOST_BOUNDED_JSON_H
