#include "replay_page.h"

#include <fmt/format.h>

#include <fstream>
#include <initializer_list>
#include <set>
#include <string_view>

#include "replay_assets.h"
#include "replay_recording.h"
#include "replay_scene.h"

namespace arena::replay {
namespace {

using Json = nlohmann::ordered_json;

constexpr int exit_bad_input = 2;

// JSON inside a <script> element: a "<" only ever stands inside a JSON string, where \u003c reads
// back as the same text and no "</script>" can end the element early.
std::string script_safe(const std::string& json) {
  std::string out;
  out.reserve(json.size());
  for (char c : json) {
    if (c == '<')
      out += "\\u003c";
    else
      out += c;
  }
  return out;
}

// The page template with each marker replaced by its part.
std::string fill(std::string_view page,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> parts) {
  std::string out(page);
  for (const auto& [marker, text] : parts) {
    auto at = out.find(marker);
    if (at != std::string::npos) out.replace(at, marker.size(), text);
  }
  return out;
}

}  // namespace

int write_replay_page(const std::filesystem::path& recording_file,
                      const std::filesystem::path& world_file,
                      const std::filesystem::path& page_file, std::ostream& errors) {
  Recording recording;
  try {
    recording = read_recording(recording_file);
  } catch (const RecordingError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }

  Json scene;
  if (!world_file.empty()) {
    try {
      world::WorldFile world = world::load_world(world_file);
      scene = replay_scene(world, world_file.string());
    } catch (const world::WorldFileError& error) {
      errors << "arena: " << error.what() << '\n';
      return exit_bad_input;
    }
    std::set<std::string> bodies;
    for (const Json& robot : scene["robots"])
      if (!robot["body"].is_null()) bodies.insert(robot["name"].get<std::string>());
    for (const Json& line : recording.lines) {
      const std::string& name = line["robot"].get_ref<const std::string&>();
      if (!bodies.count(name)) {
        errors << fmt::format(
            "arena: {}: robot '{}' is recorded but the world {} has no robot of that name with a "
            "body: is it the recording of another world?\n",
            recording_file.string(), name, world_file.string());
        return exit_bad_input;
      }
    }
  } else {
    recording.notes.push_back(
        "No world was given: robots and loose bodies are drawn as plain markers, without walls or "
        "obstacles.");
  }

  Json data{{"recording", recording_file.filename().string()},
            {"world", world_file.empty() ? Json() : Json(world_file.filename().string())},
            {"scene", scene},
            {"notes", recording.notes},
            {"lines", recording.lines}};
  std::string json = data.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string page = fill(replay_page_template(), {{"<!--ARENA_STYLE-->", replay_page_style()},
                                                   {"<!--ARENA_DATA-->", script_safe(json)},
                                                   {"<!--ARENA_SCRIPT-->", replay_page_script()}});

  std::ofstream output(page_file, std::ios::binary);
  output << page;
  output.close();
  if (!output) {
    errors << "arena: cannot write the replay page to " << page_file.string() << '\n';
    return exit_bad_input;
  }
  return 0;
}

}  // namespace arena::replay
