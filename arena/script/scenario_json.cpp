#include "scenario_json.h"

#include <vector>

#include "arena/files/bounded_json.h"

namespace arena::script {
namespace {

using nlohmann::json;

// The path from the top of the document to the value being read, kept up to date from the
// parser's events.
class FieldPath {
 public:
  void enter(int depth, bool is_array) {
    levels_.resize(static_cast<std::size_t>(depth));
    levels_.push_back({is_array, 0, {}});
  }
  void key(const std::string& name) { levels_.back().key = name; }
  // A value at `depth` has been read whole: the list that holds it moves on to its next element.
  void finished(int depth) {
    levels_.resize(static_cast<std::size_t>(depth));
    if (!levels_.empty() && levels_.back().is_array) ++levels_.back().index;
  }

  std::string text() const {
    std::string path;
    for (const Level& level : levels_) {
      if (level.is_array) {
        path += "[" + std::to_string(level.index) + "]";
      } else if (!level.key.empty() || !path.empty()) {
        if (!path.empty()) path += ".";
        path += level.key;
      }
    }
    return path;
  }

 private:
  struct Level {
    bool is_array;
    std::size_t index;  // lists: the element being read
    std::string key;    // objects: the key of the value being read
  };
  std::vector<Level> levels_;
};

}  // namespace

json parse_scenario_json(const std::string& text) {
  FieldPath path;
  auto follow = [&](int depth, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        path.enter(depth, event == json::parse_event_t::array_start);
        break;
      case json::parse_event_t::key:
        path.key(parsed.get<std::string>());
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
      case json::parse_event_t::value:
        path.finished(depth);
        break;
    }
  };
  try {
    return host::parse_bounded_json<json>(text, "", true, follow);
  } catch (const host::BoundedJsonError& error) {
    throw ScenarioJsonError(path.text(), error.what());
  } catch (const json::out_of_range& error) {
    throw ScenarioJsonError(path.text(), std::string("a number out of range: ") + error.what());
  } catch (const json::exception& error) {
    throw ScenarioJsonError(path.text(), std::string("not valid JSON: ") + error.what());
  }
}

}  // namespace arena::script
