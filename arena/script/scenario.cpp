#include "scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <system_error>

#include "arena/host/program_locations.h"
#include "link/wire.h"
#include "scenario_devices.h"
#include "scenario_json.h"

namespace arena::script {
namespace {

using nlohmann::json;

class FieldReader {
 public:
  explicit FieldReader(std::string source) : source_(std::move(source)) {}

  // For a value of the wrong kind or range; the value found is quoted in the message. Since it
  // never returns, callers can go on as if the check had passed.
  [[noreturn]] void fail(const std::string& field, const std::string& expected,
                         const json& found) const {
    throw ScenarioError(source_ + ": field '" + field + "': expected " + expected + ", found " +
                        shown(found));
  }

  // For problems with no single value to quote, such as a missing or unknown field.
  [[noreturn]] void fail(const std::string& message) const {
    throw ScenarioError(source_ + ": " + message);
  }

  std::string text(const json& value, const std::string& field) const {
    if (!value.is_string()) fail(field, "a string", value);
    return value.get<std::string>();
  }

  // Both ends of the range are allowed. The kind of number is tested first, so get is never called
  // on a text or a list, and a value held as floating point is refused even when it is whole.
  long long integer(const json& value, const std::string& field, long long low,
                    long long high) const {
    // An unsigned value above LLONG_MAX would wrap round into the range when read as long long.
    bool in_range = value.is_number_integer() &&
                    !(value.is_number_unsigned() && value.get<unsigned long long>() > LLONG_MAX) &&
                    value.get<long long>() >= low && value.get<long long>() <= high;
    if (!in_range)
      fail(field, "an integer from " + std::to_string(low) + " to " + std::to_string(high), value);
    return value.get<long long>();
  }

  double real(const json& value, const std::string& field, const json& shown_as) const {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
      fail(field, "finite numbers", shown_as);
    return value.get<double>();
  }

  // shown_as is what the message quotes: for one number of a pose, callers pass the whole pose, so
  // that the reader sees it in its place.
  float single(const json& value, const std::string& field, const json& shown_as) const {
    // Halfway between the largest float and the next power of two: anything at or beyond it
    // rounds to an infinity.
    constexpr double rounds_to_infinity = 0x1.ffffffp+127;
    // Written as a negated "less than" so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!value.is_number() || !(std::fabs(value.get<double>()) < rounds_to_infinity))
      fail(field, "numbers within the range of a 32-bit float", shown_as);
    return static_cast<float>(value.get<double>());
  }

  // Returns the argument itself, not a copy, so a loop can run over the result directly; the value
  // must outlive that loop.
  const json& array(const json& value, const std::string& field) const {
    if (!value.is_array()) fail(field, "a list", value);
    return value;
  }

  const json& object(const json& value, const std::string& field) const {
    if (!value.is_object()) fail(field, "an object", value);
    return value;
  }

 private:
  // A found value as the message shows it: whole when short, its start when long.
  static std::string shown(const json& found) {
    constexpr std::size_t longest = 200;
    // A dump of exactly 200 bytes is shown whole; one of 201 is cut to its first 200 and followed
    // by its full size.
    std::string text = found.dump();
    if (text.size() <= longest) return text;
    return text.substr(0, longest) + "... (" + std::to_string(text.size()) + " characters)";
  }

  std::string source_;
};

// Two digits make one byte, the high half first: "4a" gives 4 * 16 + 10 = 74. Upper and lower case
// may be mixed, and an empty text gives no bytes.
std::string hex_bytes(const FieldReader& reader, const json& value, const std::string& field) {
  std::string text = reader.text(value, field);
  if (text.size() % 2 != 0) reader.fail(field, "an even number of hex digits", value);
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    // The lambda needs no return after its last line because fail does not return.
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

// Copies the value as it lies in memory, so the order of the bytes is the host's: on a
// little-endian host the 32-bit integer 1 becomes 01 00 00 00.
template <typename T>
void append_little_endian(std::string& bytes, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.append(raw, sizeof(T));
}

// Builds the message's bytes from the one payload key of the entry. For example, step 3 with the
// text "hi" gives the bytes 68 69 00, the zero coming from the default for nul. The caller fills
// in listed_at.
ScriptedMessage parse_message(const FieldReader& reader, const json& entry,
                              const std::string& field) {
  reader.object(entry, field);
  ScriptedMessage message;
  if (!entry.contains("step")) reader.fail("field '" + field + ".step' is missing");
  // The limit of 2^30 is half the range of an int, which leaves queue_like_a_receiver room to move
  // messages to later steps without overflow.
  message.step = static_cast<int>(reader.integer(entry["step"], field + ".step", 0, 1 << 30));
  // Counts the payload keys. step and nul only qualify a payload, so they are passed over before
  // the count.
  int kinds = 0;
  for (auto& [key, value] : entry.items()) {
    std::string sub = field + "." + key;
    if (key == "step" || key == "nul") continue;
    ++kinds;
    if (key == "hex") {
      message.bytes = hex_bytes(reader, value, sub);
    } else if (key == "text") {
      message.bytes = reader.text(value, sub);
      // The terminating zero is added unless nul is given as false.
      bool with_nul = true;
      if (entry.contains("nul")) {
        if (!entry["nul"].is_boolean()) reader.fail(field + ".nul", "true or false", entry["nul"]);
        with_nul = entry["nul"].get<bool>();
      }
      if (with_nul) message.bytes.push_back('\0');
    } else if (key == "f32") {
      for (const json& number : reader.array(value, sub))
        append_little_endian(message.bytes, reader.single(number, sub, value));
    } else if (key == "i32") {
      // The range check comes before the cast, so the cast cannot change the number.
      for (const json& number : reader.array(value, sub))
        append_little_endian(message.bytes, static_cast<std::int32_t>(
                                                reader.integer(number, sub, INT32_MIN, INT32_MAX)));
    } else {
      reader.fail("field '" + sub +
                  "' is unknown; a message has step and one of hex, text, f32, "
                  "i32 (and nul with text)");
    }
  }
  // Catches an entry with no payload as well as one with several. With several, the bytes gathered
  // so far are a mixture, but they are dropped with the exception.
  if (kinds != 1) reader.fail("field '" + field + "': expected exactly one of hex, text, f32, i32");
  return message;
}

// The world's receivers present one message per step, the oldest first, and keep the others for
// later steps; a scenario's receiver does the same. Messages for one step queue in list order.
void queue_like_a_receiver(std::vector<ScriptedMessage>& messages) {
  // The sort must be stable: messages listed for the same step would otherwise lose their order in
  // the list.
  std::stable_sort(
      messages.begin(), messages.end(),
      [](const ScriptedMessage& a, const ScriptedMessage& b) { return a.step < b.step; });
  // A message keeps its step if that is still free, else it takes the next free one. Listed steps
  // 5, 2, 2 sort to 2, 2, 5 and become 2, 3, 5; steps 2, 2, 3 become 2, 3, 4, as the delay passes
  // on to the message behind.
  int first_free_step = 0;
  for (ScriptedMessage& message : messages) {
    message.step = std::max(message.step, first_free_step);
    first_free_step = message.step + 1;
  }
}

// The bytes that what fill puts into a step's state adds to the state on the link, as the encoder
// writes it: the encoder alone defines sizes, so that no field is left out of a count.
template <typename Fill>
std::size_t bytes_added_to_state(Fill fill) {
  // Both states are encoded and the lengths subtracted, so what an empty state takes cancels out.
  // Adding up such differences gives a whole state's size as long as one entry's size does not
  // depend on the others.
  link::Writer empty, filled;
  empty.step_state({});
  link::StepState state;
  fill(state);
  filled.step_state(state);
  return filled.bytes().size() - empty.bytes().size();
}

// The bytes that the greeting adds around its first state: what fill puts into a greeting with
// an empty state, as the encoder writes it.
template <typename Fill>
std::size_t bytes_of_greeting(Fill fill) {
  // The hello is encoded with its default state and the length of an empty state is taken off,
  // leaving what surrounds the state.
  link::Hello hello;
  fill(hello);
  link::Writer empty;
  empty.step_state({});
  return link::encode_hello(hello).size() - empty.bytes().size();
}

// Each step's state crosses the link in one frame, the first inside the hello behind the robot's
// name and devices. A scenario whose state could not fit is refused before it runs, naming the
// field that takes it over the limit, rather than breaking the link in the middle of a run.
// Fails naming the field whose bytes take a step's state past what one link frame holds.
void check_fits(const FieldReader& reader, std::size_t size, int step, const std::string& field) {
  constexpr std::size_t room = link::largest_frame - 1;  // the frame's type byte comes first
  if (size > room)
    reader.fail("field '" + field + "': the state of step " + std::to_string(step) +
                " would take " + std::to_string(size) + " bytes or more on the link, beyond the " +
                std::to_string(room) + " that one link frame of " +
                std::to_string(link::largest_frame >> 20) + " MiB holds");
}

// The bytes of a step's state with every device's value (each step's value of a device has the
// size of its first: a scan's length is fixed).
std::size_t readings_bytes(const FieldReader& reader, const Scenario& scenario) {
  link::Writer empty_state;
  empty_state.step_state({});
  std::size_t readings = empty_state.bytes().size();
  for (const ScenarioDeviceField& field : scenario_fields) {
    auto devices = scenario.values.find(field.field);
    if (!field.served || devices == scenario.values.end()) continue;
    // Named apart from the pair: a lambda may not capture a structured binding in clang before 16.
    for (const auto& entry : devices->second) {
      const std::string& device = entry.first;
      const std::vector<link::ServedValue>& steps = entry.second;
      readings += bytes_added_to_state(
          [&](link::StepState& s) { s.serve(device, *field.served, steps.front()); });
      check_fits(reader, readings, 0, std::string(field.field) + "." + device);
    }
  }
  return readings;
}

// The bytes of the greeting, which travels with step 0's state: the robot's name, the lasers'
// shapes and the devices' names.
std::size_t greeting_bytes(const FieldReader& reader, const Scenario& scenario,
                           std::size_t readings) {
  std::size_t hello =
      bytes_of_greeting([&](link::Hello& h) { h.robot_name = scenario.robot_name; });
  check_fits(reader, hello + readings, 0, "robot_name");
  for (const link::LaserShape& laser : scenario.lasers()) {
    hello += bytes_of_greeting([&](link::Hello& h) { h.lasers = {laser}; }) -
             bytes_of_greeting([](link::Hello&) {});
    check_fits(reader, hello + readings, 0, "ranges." + laser.name);
  }
  if (scenario.devices) {
    for (std::size_t i = 0; i < scenario.devices->size(); ++i) {
      const std::string& device = (*scenario.devices)[i];
      hello += bytes_of_greeting([&](link::Hello& h) { h.devices = {device}; }) -
               bytes_of_greeting([](link::Hello&) {});
      check_fits(reader, hello + readings, 0, "devices[" + std::to_string(i) + "]");
    }
  }
  return hello;
}

void check_states_fit_a_frame(const FieldReader& reader, const Scenario& scenario) {
  const std::size_t readings = readings_bytes(reader, scenario);
  const std::size_t hello = greeting_bytes(reader, scenario, readings);
  // The messages waiting at a step travel with its state.
  std::map<int, std::size_t> state_sizes;
  for (const auto& entry : scenario.messages) {
    const std::string& receiver = entry.first;
    for (const ScriptedMessage& message : entry.second) {
      auto [size, fresh] =
          state_sizes.try_emplace(message.step, readings + (message.step == 0 ? hello : 0));
      size->second += bytes_added_to_state(
          [&](link::StepState& s) { s.messages.emplace_back(receiver, message.bytes); });
      check_fits(reader, size->second, message.step,
                 "messages." + receiver + "[" + std::to_string(message.listed_at) + "]");
    }
  }
}

}  // namespace

namespace {

// Element step of a non-empty list whose last element holds for later steps.
template <typename T>
const T& at_step(const std::vector<T>& list, int step) {
  // On an empty list size() - 1 would wrap round and the index would lie outside it. The parsing
  // keeps this from happening: read_per_step_numbers refuses an empty list, and so does
  // float_array on behalf of per_step_arrays.
  return list[std::min<std::size_t>(static_cast<std::size_t>(step), list.size() - 1)];
}

}  // namespace

const link::ServedValue& Scenario::value(const std::string& field, const std::string& device,
                                         int step) const {
  return at_step(values.at(field).at(device), step);
}

std::vector<link::LaserShape> Scenario::lasers() const {
  std::map<std::string, link::LaserShape> lasers;
  for (const ScenarioDeviceField& field : scenario_fields) {
    auto devices = values.find(field.field);
    bool of_lasers = field.laser_shape || field.served == link::Served::ranges;
    if (!of_lasers || devices == values.end()) continue;
    for (const auto& [device, steps] : devices->second) {
      link::LaserShape& laser = lasers[device];
      laser.name = device;
      // A laser's shape holds for the whole run: its first step's says it.
      if (field.laser_shape)
        laser.*field.laser_shape = std::get<float>(steps.front());
      else
        laser.rays = static_cast<std::uint32_t>(std::get<std::vector<float>>(steps.front()).size());
    }
  }
  std::vector<link::LaserShape> shapes;
  for (auto& [name, laser] : lasers) shapes.push_back(std::move(laser));
  return shapes;
}

// Null means that the scenario lists no poses for this node under node_poses; what nodes holds is
// not consulted.
const std::array<float, 7>* Scenario::node_pose(const std::string& name, int step) const {
  auto list = node_poses.find(name);
  return list == node_poses.end() ? nullptr : &at_step(list->second, step);
}

// The first match is the only one, since queue_like_a_receiver gave each of a receiver's messages
// its own step. Null means that nothing arrives in this step.
const std::string* Scenario::message(const std::string& receiver, int step) const {
  auto list = messages.find(receiver);
  if (list == messages.end()) return nullptr;
  for (const ScriptedMessage& message : list->second)
    if (message.step == step) return &message.bytes;
  return nullptr;
}

namespace {

json read_root(FieldReader& reader, const std::string& json_text) {
  json root;
  try {
    root = parse_scenario_json(json_text);
  } catch (const ScenarioJsonError& error) {
    reader.fail((error.field.empty() ? "" : "field '" + error.field + "': ") + error.what());
  }
  reader.object(root, "(top level)");
  static const std::vector<std::string> known = {
      "program",       "robot_name", "args",    "steps",     "devices",
      "readings",      "messages",   "nodes",   "gps",       "positions",
      "resistivities", "node_poses", "cwd",     "ranges",    "fields_of_view",
      "min_ranges",    "max_ranges", "vectors", "speed_unit"};
  for (auto& [key, value] : root.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      reader.fail("field '" + key +
                  "' is unknown; known fields: program, robot_name, args, steps, "
                  "devices, readings, messages, nodes, gps, positions, resistivities, vectors, "
                  "node_poses, cwd, ranges, fields_of_view, min_ranges, max_ranges, speed_unit");
  return root;
}

void read_program_and_steps(FieldReader& reader, json& root, Scenario& scenario) {
  if (!root.contains("program")) reader.fail("field 'program' is missing");
  scenario.program = reader.text(root["program"], "program");
  if (!host::is_program_reference(scenario.program))
    reader.fail("program",
                "a program name (lower-case letters, digits, _) or a path from the scenario's "
                "folder (./...) or the root (/...)",
                root["program"]);

  if (!root.contains("steps")) reader.fail("field 'steps' is missing");
  scenario.steps = static_cast<int>(reader.integer(root["steps"], "steps", 0, 100000000));

  if (root.contains("robot_name"))
    scenario.robot_name = reader.text(root["robot_name"], "robot_name");
  if (root.contains("speed_unit")) {
    scenario.speed_unit = reader.real(root["speed_unit"], "speed_unit", root["speed_unit"]);
    if (scenario.speed_unit <= 0)
      reader.fail("speed_unit", "a positive number of rad/s per speed unit", root["speed_unit"]);
  }
}

// A list of texts: the devices, or the program's arguments.
std::vector<std::string> read_texts(FieldReader& reader, json& list, const std::string& field) {
  std::vector<std::string> texts;
  std::size_t index = 0;
  // The index goes into the field name, so a wrong second argument is reported as args[1].
  for (const json& text : reader.array(list, field))
    texts.push_back(reader.text(text, field + "[" + std::to_string(index++) + "]"));
  return texts;
}

// The readings of one device: a reading (every step), or a non-empty list of them.
std::vector<link::ServedValue> read_readings(FieldReader& reader, const json& value,
                                             const std::string& field) {
  std::vector<link::ServedValue> values;
  if (value.is_array()) {
    if (value.empty()) reader.fail(field, "a reading or a non-empty list of readings", value);
    for (const json& reading : value)
      values.push_back(static_cast<std::uint16_t>(reader.integer(reading, field, 0, 65535)));
  } else {
    values.push_back(static_cast<std::uint16_t>(reader.integer(value, field, 0, 65535)));
  }
  return values;
}

void read_messages(FieldReader& reader, json& receivers, Scenario& scenario) {
  for (auto& [receiver, list] : reader.object(receivers, "messages").items()) {
    std::string field = "messages." + receiver;
    // Makes the receiver's entry even when its list is empty; Scenario::message then finds nothing
    // in it and returns null.
    std::vector<ScriptedMessage>& messages = scenario.messages[receiver];
    for (const json& entry : reader.array(list, field)) {
      std::size_t index = messages.size();
      messages.push_back(parse_message(reader, entry, field + "[" + std::to_string(index) + "]"));
      // Noted before the sort below, which may move the message to another place.
      messages.back().listed_at = index;
    }
    // Each receiver has its own queue, so messages to different receivers can share a step.
    queue_like_a_receiver(messages);
  }
}

void read_nodes(FieldReader& reader, json& nodes, Scenario& scenario) {
  for (auto& [name, pose] : reader.object(nodes, "nodes").items()) {
    std::string field = "nodes." + name;
    if (!pose.is_array() || pose.size() != 7) reader.fail(field, "a list of 7 numbers", pose);
    std::array<float, 7> values{};
    // Passes the whole pose as the value to quote if one of its numbers is refused.
    for (std::size_t i = 0; i < 7; ++i) values[i] = reader.single(pose[i], field, pose);
    scenario.nodes[name] = values;
  }
}

// count floats, from a list of count numbers.
template <typename Number, std::size_t count>
std::array<Number, count> number_array(FieldReader& reader, const json& list,
                                       const std::string& field) {
  if (!list.is_array() || list.size() != count)
    reader.fail(field, "a list of " + std::to_string(count) + " numbers", list);
  std::array<Number, count> values{};
  for (std::size_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<Number, float>)
      values[i] = reader.single(list[i], field, list);
    else
      values[i] = reader.real(list[i], field, list);
  }
  return values;
}

// One list of count numbers (every step), or a non-empty list of them (element k during step k,
// the last for later steps).
template <std::size_t count, typename Number = float>
std::vector<std::array<Number, count>> per_step_arrays(FieldReader& reader, const json& value,
                                                       const std::string& field) {
  std::vector<std::array<Number, count>> steps;
  if (value.is_array() && !value.empty() && value[0].is_array()) {
    for (std::size_t k = 0; k < value.size(); ++k)
      steps.push_back(
          number_array<Number, count>(reader, value[k], field + "[" + std::to_string(k) + "]"));
  } else {
    steps.push_back(number_array<Number, count>(reader, value, field));
  }
  return steps;
}

// A GPS matrix (every step), or a non-empty list of them.
std::vector<link::ServedValue> read_gps(FieldReader& reader, const json& value,
                                        const std::string& field) {
  std::vector<link::ServedValue> values;
  for (const auto& matrix : per_step_arrays<16>(reader, value, field)) values.push_back(matrix);
  return values;
}

// Three numbers (every step), or a non-empty list of them: an inertial unit's roll, pitch and yaw,
// another sensor's x, y and z.
std::vector<link::ServedValue> read_vectors(FieldReader& reader, const json& value,
                                            const std::string& field) {
  std::vector<link::ServedValue> values;
  for (const auto& vector : per_step_arrays<3, double>(reader, value, field))
    values.push_back(vector);
  return values;
}

// A number (every step), or a non-empty list of numbers: a servo's or gripper's position, a
// gripper's resistivity, a part of a laser's shape.
std::vector<link::ServedValue> read_per_step_numbers(FieldReader& reader, const json& value,
                                                     const std::string& field) {
  std::vector<link::ServedValue> steps;
  if (!value.is_array()) {
    steps.push_back(reader.single(value, field, value));
    return steps;
  }
  if (value.empty()) reader.fail(field, "a number or a non-empty list of numbers", value);
  for (std::size_t k = 0; k < value.size(); ++k)
    steps.push_back(reader.single(value[k], field + "[" + std::to_string(k) + "]", value[k]));
  return steps;
}

// A laser's ranges (every step), or a non-empty list of such lists, each as long as the first:
// a laser's ray count is fixed.
std::vector<link::ServedValue> read_ranges(FieldReader& reader, const json& value,
                                           const std::string& field) {
  auto numbers = [&](const json& list, const std::string& field) {
    if (!list.is_array()) reader.fail(field, "a list of numbers", list);
    std::vector<float> values;
    for (const json& value : list) values.push_back(reader.single(value, field, list));
    return values;
  };
  std::vector<link::ServedValue> steps;
  if (!(value.is_array() && !value.empty() && value[0].is_array())) {
    steps.push_back(numbers(value, field));
    return steps;
  }
  for (std::size_t k = 0; k < value.size(); ++k) {
    std::string at = field + "[" + std::to_string(k) + "]";
    std::vector<float> scan = numbers(value[k], at);
    if (scan.size() != value[0].size())
      reader.fail(at,
                  std::to_string(value[0].size()) +
                      " ranges, as many as the first scan (a laser's ray count is fixed)",
                  value[k]);
    steps.push_back(std::move(scan));
  }
  return steps;
}

void read_node_poses(FieldReader& reader, json& nodes, Scenario& scenario) {
  for (auto& [name, value] : reader.object(nodes, "node_poses").items())
    scenario.node_poses[name] = per_step_arrays<7>(reader, value, "node_poses." + name);
}

// The fields of device values (scenario_devices.h), each read by its shape. A part of a laser's
// shape holds one value for the whole run.
void read_device_fields(FieldReader& reader, json& root, Scenario& scenario) {
  using Reader = std::vector<link::ServedValue> (*)(FieldReader&, const json&, const std::string&);
  for (const ScenarioDeviceField& field : scenario_fields) {
    if (!root.contains(field.field)) continue;
    Reader read = field.shape == ScenarioValueShape::reading  ? read_readings
                  : field.shape == ScenarioValueShape::matrix ? read_gps
                  : field.shape == ScenarioValueShape::ranges ? read_ranges
                  : field.shape == ScenarioValueShape::vector ? read_vectors
                                                              : read_per_step_numbers;
    std::map<std::string, std::vector<link::ServedValue>>& devices = scenario.values[field.field];
    for (auto& [device, value] : reader.object(root[field.field], field.field).items()) {
      std::string name = std::string(field.field) + "." + device;
      std::vector<link::ServedValue> steps = read(reader, value, name);
      if (field.laser_shape && std::any_of(steps.begin(), steps.end(),
                                           [&](const auto& step) { return step != steps.front(); }))
        reader.fail(name, "one value for every step (a laser's shape is fixed)", value);
      devices[device] = std::move(steps);
    }
  }
}

// A laser's shape and ranges as a world can serve them (laser.cpp): a field of view more than 0
// up to 2 pi, a minimum range not negative and below the maximum, and ranges from 0 up to the
// maximum (nothing in reach reads the maximum). A scenario that serves what no laser reads would
// test a program against what it never meets. A shape is one value for the whole run (read
// above), so its first step holds it.
void check_laser_shapes(const FieldReader& reader, const json& root, const Scenario& scenario) {
  auto shape = [&](const char* field) {
    std::map<std::string, float> shapes;
    auto given = scenario.values.find(field);
    if (given != scenario.values.end())
      for (const auto& [device, steps] : given->second)
        if (!steps.empty()) shapes[device] = std::get<float>(steps.front());
    return shapes;
  };
  // The field as the file gives it: one value, or the first of a list.
  auto fail = [&](const std::string& field, const std::string& device,
                  const std::string& expected) {
    const json& given = root[field][device];
    if (given.is_array()) reader.fail(field + "." + device + "[0]", expected, given[0]);
    reader.fail(field + "." + device, expected, given);
  };
  const float full_circle = static_cast<float>(2 * std::numbers::pi);
  for (const auto& [device, field_of_view] : shape("fields_of_view"))
    if (!(field_of_view > 0 && field_of_view <= full_circle))
      fail("fields_of_view", device, "a field of view more than 0 up to 2 pi radians");
  const std::map<std::string, float> minima = shape("min_ranges");
  const std::map<std::string, float> maxima = shape("max_ranges");
  for (const auto& [device, minimum] : minima)
    if (minimum < 0) fail("min_ranges", device, "a range of 0 metres or more");
  for (const auto& [device, maximum] : maxima) {
    if (!(maximum > 0)) fail("max_ranges", device, "a range of more than 0 metres");
    auto minimum = minima.find(device);
    if (minimum != minima.end() && !(minimum->second < maximum))
      reader.fail("fields 'min_ranges." + device + "' and 'max_ranges." + device + "': " +
                  fmt::format("the minimum range {} m is not below the maximum range {} m",
                              minimum->second, maximum));
  }
  auto scans = scenario.values.find("ranges");
  if (scans == scenario.values.end()) return;
  for (const auto& [device, steps] : scans->second) {
    auto maximum = maxima.find(device);
    float most = maximum == maxima.end() ? std::numeric_limits<float>::infinity() : maximum->second;
    const json& given = root["ranges"][device];
    bool per_step = !given.empty() && given[0].is_array();
    for (std::size_t k = 0; k < steps.size(); ++k)
      for (float range : std::get<std::vector<float>>(steps[k]))
        if (!(range >= 0 && range <= most))
          reader.fail(
              "ranges." + device + (per_step ? "[" + std::to_string(k) + "]" : ""),
              maximum == maxima.end()
                  ? "ranges of 0 metres or more"
                  : fmt::format("ranges from 0 up to the laser's maximum range, {} m", most),
              per_step ? given[k] : given);
  }
}

}  // namespace

Scenario parse_scenario(const std::string& json_text, const std::string& source_name,
                        const std::filesystem::path& base_directory) {
  FieldReader reader(source_name);
  json root = read_root(reader, json_text);
  Scenario scenario;
  read_program_and_steps(reader, root, scenario);
  if (root.contains("args")) {
    scenario.arguments = read_texts(reader, root["args"], "args");
    // A command line ends each argument at its first zero byte.
    for (std::size_t i = 0; i < scenario.arguments.size(); ++i)
      if (scenario.arguments[i].find('\0') != std::string::npos)
        reader.fail("args[" + std::to_string(i) + "]", "a text without a zero byte",
                    root["args"][i]);
  }
  if (root.contains("devices")) scenario.devices = read_texts(reader, root["devices"], "devices");
  read_device_fields(reader, root, scenario);
  check_laser_shapes(reader, root, scenario);
  if (root.contains("messages")) read_messages(reader, root["messages"], scenario);
  if (root.contains("nodes")) read_nodes(reader, root["nodes"], scenario);
  if (root.contains("node_poses")) read_node_poses(reader, root["node_poses"], scenario);
  if (root.contains("cwd")) {
    std::filesystem::path directory = reader.text(root["cwd"], "cwd");
    scenario.working_directory = directory.is_absolute() ? directory : base_directory / directory;
  }
  scenario.folder = base_directory;
  check_states_fit_a_frame(reader, scenario);
  return scenario;
}

Scenario load_scenario(const std::filesystem::path& file) {
  using std::filesystem::file_type;
  std::error_code error;
  // With an error code status does not throw. A failure other than a missing file yields a type
  // that none of the tests below match, and the opening of the file decides.
  file_type type = std::filesystem::status(file, error).type();
  if (type == file_type::not_found) throw ScenarioError(file.string() + ": does not exist");
  if (type == file_type::directory)
    throw ScenarioError(file.string() + ": is a directory, not a scenario file");
  // A pipe is read to its end (`arena script <(make_scenario)`); a device may have none.
  if (type == file_type::character || type == file_type::block || type == file_type::socket)
    throw ScenarioError(file.string() + ": is a device or socket, not a scenario file");
  std::ifstream input(file);
  if (!input) throw ScenarioError(file.string() + ": cannot be read");
  std::stringstream text;
  text << input.rdbuf();
  // For a bare file name parent_path is empty, so a relative cwd stays relative to the directory
  // that the process runs in.
  return parse_scenario(text.str(), file.string(), file.parent_path());
}

}  // namespace arena::script
