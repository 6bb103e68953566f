#include "scenario.h"

#include "arena/host/program_locations.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace arena::script {
namespace {

using nlohmann::json;

class FieldReader {
 public:
  explicit FieldReader(std::string source) : source_(std::move(source)) {}

  [[noreturn]] void fail(const std::string& field, const std::string& expected,
                         const json& found) const {
    throw ScenarioError(source_ + ": field '" + field + "': expected " + expected + ", found " +
                        found.dump());
  }

  [[noreturn]] void fail(const std::string& message) const {
    throw ScenarioError(source_ + ": " + message);
  }

  std::string text(const json& value, const std::string& field) const {
    if (!value.is_string()) fail(field, "a string", value);
    return value.get<std::string>();
  }

  long long integer(const json& value, const std::string& field, long long low,
                    long long high) const {
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
      fail(field, "an integer from " + std::to_string(low) + " to " + std::to_string(high), value);
    return value.get<long long>();
  }

  const json& array(const json& value, const std::string& field) const {
    if (!value.is_array()) fail(field, "a list", value);
    return value;
  }

  const json& object(const json& value, const std::string& field) const {
    if (!value.is_object()) fail(field, "an object", value);
    return value;
  }

 private:
  std::string source_;
};

std::string hex_bytes(const FieldReader& reader, const json& value, const std::string& field) {
  std::string text = reader.text(value, field);
  if (text.size() % 2 != 0) reader.fail(field, "an even number of hex digits", value);
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto digit = [&](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      reader.fail(field, "hex digits", value);
    };
    bytes.push_back(static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1])));
  }
  return bytes;
}

template <typename T>
void append_little_endian(std::string& bytes, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.append(raw, sizeof(T));
}

ScriptedMessage parse_message(const FieldReader& reader, const json& entry,
                              const std::string& field) {
  reader.object(entry, field);
  ScriptedMessage message;
  if (!entry.contains("step")) reader.fail("field '" + field + ".step' is missing");
  message.step = static_cast<int>(reader.integer(entry["step"], field + ".step", 0, 1 << 30));
  int kinds = 0;
  for (auto& [key, value] : entry.items()) {
    std::string sub = field + "." + key;
    if (key == "step" || key == "nul") continue;
    ++kinds;
    if (key == "hex") {
      message.bytes = hex_bytes(reader, value, sub);
    } else if (key == "text") {
      message.bytes = reader.text(value, sub);
      bool with_nul = true;
      if (entry.contains("nul")) {
        if (!entry["nul"].is_boolean()) reader.fail(field + ".nul", "true or false", entry["nul"]);
        with_nul = entry["nul"].get<bool>();
      }
      if (with_nul) message.bytes.push_back('\0');
    } else if (key == "f32") {
      for (const json& number : reader.array(value, sub)) {
        if (!number.is_number()) reader.fail(sub, "a list of numbers", value);
        append_little_endian(message.bytes, number.get<float>());
      }
    } else if (key == "i32") {
      for (const json& number : reader.array(value, sub))
        append_little_endian(message.bytes, static_cast<std::int32_t>(
                                                reader.integer(number, sub, INT32_MIN, INT32_MAX)));
    } else {
      reader.fail("field '" + sub +
                  "' is unknown; a message has step and one of hex, text, f32, "
                  "i32 (and nul with text)");
    }
  }
  if (kinds != 1) reader.fail("field '" + field + "': expected exactly one of hex, text, f32, i32");
  return message;
}

}  // namespace

std::uint16_t Scenario::reading(const std::string& device, int step) const {
  auto values = readings.find(device);
  if (values == readings.end() || values->second.empty()) return 0;
  std::size_t index =
      std::min<std::size_t>(static_cast<std::size_t>(step), values->second.size() - 1);
  return values->second[index];
}

const std::string* Scenario::message(const std::string& receiver, int step) const {
  auto list = messages.find(receiver);
  if (list == messages.end()) return nullptr;
  for (const ScriptedMessage& message : list->second)
    if (message.step == step) return &message.bytes;
  return nullptr;
}

Scenario parse_scenario(const std::string& json_text, const std::string& source_name,
                        const std::filesystem::path& base_directory) {
  FieldReader reader(source_name);
  json root;
  try {
    root = json::parse(json_text);
  } catch (const json::parse_error& error) {
    reader.fail(std::string("not valid JSON: ") + error.what());
  }
  reader.object(root, "(top level)");

  Scenario scenario;
  static const std::vector<std::string> known = {"program",  "robot_name", "steps", "devices",
                                                 "readings", "messages",   "nodes", "cwd"};
  for (auto& [key, value] : root.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      reader.fail("field '" + key +
                  "' is unknown; known fields: program, robot_name, steps, "
                  "devices, readings, messages, nodes, cwd");

  if (!root.contains("program")) reader.fail("field 'program' is missing");
  scenario.program = reader.text(root["program"], "program");
  if (!host::is_program_name(scenario.program))
    reader.fail("program", "a program name (lower-case letters, digits, _)", root["program"]);

  if (!root.contains("steps")) reader.fail("field 'steps' is missing");
  scenario.steps = static_cast<int>(reader.integer(root["steps"], "steps", 0, 100000000));

  if (root.contains("robot_name"))
    scenario.robot_name = reader.text(root["robot_name"], "robot_name");

  if (root.contains("devices")) {
    std::vector<std::string> devices;
    std::size_t index = 0;
    for (const json& name : reader.array(root["devices"], "devices"))
      devices.push_back(reader.text(name, "devices[" + std::to_string(index++) + "]"));
    scenario.devices = devices;
  }

  if (root.contains("readings")) {
    for (auto& [device, value] : reader.object(root["readings"], "readings").items()) {
      std::string field = "readings." + device;
      std::vector<std::uint16_t> values;
      if (value.is_array()) {
        if (value.empty()) reader.fail(field, "a reading or a non-empty list of readings", value);
        for (const json& reading : value)
          values.push_back(static_cast<std::uint16_t>(reader.integer(reading, field, 0, 65535)));
      } else {
        values.push_back(static_cast<std::uint16_t>(reader.integer(value, field, 0, 65535)));
      }
      scenario.readings[device] = values;
    }
  }

  if (root.contains("messages")) {
    for (auto& [receiver, list] : reader.object(root["messages"], "messages").items()) {
      std::string field = "messages." + receiver;
      std::size_t index = 0;
      for (const json& entry : reader.array(list, field))
        scenario.messages[receiver].push_back(
            parse_message(reader, entry, field + "[" + std::to_string(index++) + "]"));
    }
  }

  if (root.contains("nodes")) {
    for (auto& [name, pose] : reader.object(root["nodes"], "nodes").items()) {
      std::string field = "nodes." + name;
      if (!pose.is_array() || pose.size() != 7) reader.fail(field, "a list of 7 numbers", pose);
      std::array<float, 7> values{};
      for (std::size_t i = 0; i < 7; ++i) {
        if (!pose[i].is_number()) reader.fail(field, "a list of 7 numbers", pose);
        values[i] = pose[i].get<float>();
      }
      scenario.nodes[name] = values;
    }
  }

  if (root.contains("cwd")) {
    std::filesystem::path directory = reader.text(root["cwd"], "cwd");
    scenario.working_directory = directory.is_absolute() ? directory : base_directory / directory;
  }
  return scenario;
}

Scenario load_scenario(const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) throw ScenarioError(file.string() + ": cannot be read");
  std::stringstream text;
  text << input.rdbuf();
  return parse_scenario(text.str(), file.string(), file.parent_path());
}

}  // namespace arena::script
