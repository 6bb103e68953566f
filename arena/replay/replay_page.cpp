#include "replay_page.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <initializer_list>
#include <set>
#include <string_view>

#include "arena/files/exit_status.h"
#include "arena/files/pending_file.h"
#include "replay_assets.h"
#include "replay_recording.h"
#include "replay_scene.h"

namespace arena::replay {
namespace {

using Json = nlohmann::ordered_json;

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

// Whether two paths name one file (the same device and inode, whatever the names).
bool same_file(const std::filesystem::path& one, const std::filesystem::path& other) {
  struct stat first {
  }, second{};
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A name as the recording writes it: bytes that are not UTF-8 become U+FFFD.
std::string as_recorded(const std::string& name) {
  return Json::parse(Json(name).dump(-1, ' ', false, Json::error_handler_t::replace))
      .get<std::string>();
}

// Says so and returns true when the page would be written over the recording or the world.
bool page_is_an_input(const ReplayInputs& inputs, const std::filesystem::path& page_file,
                      std::ostream& errors) {
  for (const auto& [input, what] :
       {std::pair{inputs.recording, "recording"}, std::pair{inputs.world, "world"}}) {
    if (!input.empty() && same_file(input, page_file)) {
      errors << fmt::format(
          "arena: the page {} is the {} it is made from: give the page another name\n",
          page_file.string(), what);
      return true;
    }
  }
  return false;
}

// Says so and returns false when the recording holds a robot that the world's scene has no body
// for. The recording writes a name that is not UTF-8 with U+FFFD in place of each byte that does
// not fit: the world's names are compared in that form.
bool recorded_robots_are_in(const Json& scene, const Recording& recording,
                            const std::string& recording_name, const std::string& world,
                            std::ostream& errors) {
  std::set<std::string> bodies;
  for (const Json& robot : scene["robots"])
    if (!robot["body"].is_null()) bodies.insert(as_recorded(robot["name"].get<std::string>()));
  for (const Json& line : recording.lines) {
    const std::string& name = line["robot"].get_ref<const std::string&>();
    if (!bodies.count(name)) {
      errors << fmt::format(
          "arena: {}: robot '{}' is recorded but the world {} has no robot of that name with a "
          "body: is it the recording of another world?\n",
          recording_name, name, world);
      return false;
    }
  }
  return true;
}

// The page: its template with the style, the data and the script inlined.
std::string page_text(const ReplayInputs& inputs, const Json& scene, const Recording& recording) {
  Json data{{"recording", inputs.recording_name.empty() ? inputs.recording.filename().string()
                                                        : inputs.recording_name},
            {"world", inputs.world.empty() ? Json() : Json(inputs.world.filename().string())},
            {"scene", scene},
            {"notes", recording.notes},
            {"lines", recording.lines}};
  std::string json = data.dump(-1, ' ', false, Json::error_handler_t::replace);
  return fill(replay_page_template(), {{"<!--ARENA_STYLE-->", replay_page_style()},
                                       {"<!--ARENA_DATA-->", script_safe(json)},
                                       {"<!--ARENA_SCRIPT-->", replay_page_script()}});
}

}  // namespace

int write_replay_page(const ReplayInputs& inputs, const std::filesystem::path& page_file,
                      std::ostream& errors) {
  const std::string recording_name =
      inputs.recording_name.empty() ? inputs.recording.string() : inputs.recording_name;
  if (page_is_an_input(inputs, page_file, errors)) return exit_bad_input;

  Recording recording;
  try {
    recording = read_recording(inputs.recording);
  } catch (const RecordingError& error) {
    errors << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }

  Json scene;
  if (!inputs.world.empty()) {
    try {
      world::WorldFile world =
          world::load_world(inputs.world, inputs.parameters, world::WorldUse::scene);
      scene = replay_scene(world, inputs.world.string());
    } catch (const world::WorldFileError& error) {
      errors << "arena: " << error.what() << '\n';
      return exit_bad_input;
    } catch (const world::LoadStopped& stopped) {
      errors << "arena: stopped: " << stopped.what() << '\n';
      return exit_run_failed;
    }
    if (!recorded_robots_are_in(scene, recording, recording_name, inputs.world.string(), errors))
      return exit_bad_input;
  } else {
    recording.notes.push_back(
        "No world was given: robots and loose bodies are drawn as plain markers, without walls or "
        "obstacles.");
  }

  std::string problem =
      host::write_whole_file(page_file, page_text(inputs, scene, recording), "the replay page");
  if (!problem.empty()) {
    errors << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  return exit_ok;
}

}  // namespace arena::replay
