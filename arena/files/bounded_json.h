// Reading JSON that arena did not write itself (scenarios, recordings, traces, sweep files, run
// status files) with one bound on nesting and one rule on keys: a list or object deeper than the
// bound stops the parse where it opens, so that no reader, printer or destructor ever walks a
// deep document; a key given twice in one object stops it at the second, since the parser would
// otherwise keep the last value without a word and a file's writer would never learn that the
// first was ignored.

#ifndef ARENA_FILES_BOUNDED_JSON_H
#define ARENA_FILES_BOUNDED_JSON_H

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace arena::host {

// No file that arena reads nests deeper than a scenario message's list of numbers (level 5); the
// bound leaves room for what later forms may add.
inline constexpr int deepest_json_nesting = 32;

// A document that breaks the bound on nesting or gives a key twice in one object.
class BoundedJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Nesting beyond the bound; the message says the bound, after where it was met when that is given.
class JsonNestingError : public BoundedJsonError {
 public:
  using BoundedJsonError::BoundedJsonError;
};

// A key given twice in one object; the message names the key.
class JsonDuplicateKeyError : public BoundedJsonError {
 public:
  using BoundedJsonError::BoundedJsonError;
};

inline std::string json_nesting_problem() {
  return "lists and objects nested more than " + std::to_string(deepest_json_nesting) + " deep";
}

inline std::string json_duplicate_key_problem(const std::string& key) {
  return "key '" + key + "' is given twice in one object (JSON keeps only the last)";
}

// Json::parse(text, nullptr, allow_exceptions), except that, whatever allow_exceptions says, a
// list or object opened at the bound's depth throws ("WHERE: lists and objects nested more than
// 32 deep", without "WHERE: " when `where` is empty) and a key met a second time in one object
// throws ("WHERE: key 'K' is given twice in one object ..."): Error when the caller names one,
// else JsonNestingError and JsonDuplicateKeyError. `follow`, when given, sees every parser event
// within the bound, as a parser callback does, the repeated key included.
namespace detail {

// Throws Error when the caller named one, else Default, with "WHERE: PROBLEM".
template <class Error, class Default>
[[noreturn]] void throw_bounded_json_error(const std::string& where, const std::string& problem) {
  std::string message = where.empty() ? problem : where + ": " + problem;
  if constexpr (std::is_void_v<Error>)
    throw Default(message);
  else
    throw Error(message);
}

}  // namespace detail

template <class Json, class Error = void>
Json parse_bounded_json(
    const std::string& text, const std::string& where = "", bool allow_exceptions = true,
    const std::function<void(int, typename Json::parse_event_t, Json&)>& follow = {}) {
  using Event = typename Json::parse_event_t;
  // The keys met so far in each object open now, the innermost last.
  std::vector<std::set<std::string>> keys;
  auto bounded = [&](int depth, Event event, Json& parsed) {
    bool opens = event == Event::object_start || event == Event::array_start;
    if (opens && depth >= deepest_json_nesting)
      detail::throw_bounded_json_error<Error, JsonNestingError>(where, json_nesting_problem());
    if (follow) follow(depth, event, parsed);
    if (event == Event::object_start) {
      keys.emplace_back();
    } else if (event == Event::object_end) {
      keys.pop_back();
    } else if (event == Event::key) {
      const auto& key = parsed.template get_ref<const typename Json::string_t&>();
      if (!keys.back().insert(key).second)
        detail::throw_bounded_json_error<Error, JsonDuplicateKeyError>(
            where, json_duplicate_key_problem(key));
    }
    return true;
  };
  return Json::parse(text, bounded, allow_exceptions);
}

}  // namespace arena::host

#endif  // ARENA_FILES_BOUNDED_JSON_H
