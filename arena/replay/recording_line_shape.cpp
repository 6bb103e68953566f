/*
 * Checks a parsed recording line against a table of known fields and describes the first mismatch
 * in words. The checks are functions built from one another: simple tests a single JSON type,
 * while list_of, names_to and object_with apply an inner check to each part and lengthen where on
 * the way down, so a message points at the exact value. An empty string means success at every
 * level, and the first problem found is passed straight up to recording_line_problem, which walks
 * the table in order.
 */
#include "recording_line_shape.h"

#include <fmt/format.h>

#include <functional>

#include "arena/world/outputs/recording_fields.h"

namespace arena::replay {
namespace {

using Json = nlohmann::ordered_json;

// A value's check: the problem, empty when the value has the shape. where names the value.
using Check = std::function<std::string(const Json& value, const std::string& where)>;

std::string found(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return "text";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "the number " + value.dump();
  }
}

// The type test is a pointer to one of Json's member functions. Only the pointer expected is
// captured, so it must point to text that outlives the check, such as a literal.
Check simple(const char* expected, bool (Json::*is)() const noexcept) {
  return [=](const Json& value, const std::string& where) -> std::string {
    if ((value.*is)()) return {};
    return fmt::format("{}: expected {}, found {}", where, expected, found(value));
  };
}

// These must stay above message and received_message: constants in one source file are initialized
// in order, and those two copy these checks while being built.
const Check number = simple("a number", &Json::is_number);
// Goes by how the number is written: 2 passes, but 2.0 is parsed as a floating-point value and is
// refused.
const Check whole_number = simple("a whole number", &Json::is_number_integer);
const Check text = simple("text", &Json::is_string);
const Check true_or_false = simple("true or false", &Json::is_boolean);

// A list of count values (any count when 0), each of the item's shape.
Check list_of(const Check& item, const std::string& expected, std::size_t count = 0) {
  // Captures by value, so the check keeps its own copy of item and may be built from a temporary.
  return [=](const Json& value, const std::string& where) -> std::string {
    // The length is added only when the value is a list: three numbers in "ink" give "expected a
    // list of four numbers, found a list of 3".
    if (!value.is_array() || (count && value.size() != count))
      return fmt::format("{}: expected {}, found {}{}", where, expected, found(value),
                         value.is_array() ? fmt::format(" of {}", value.size()) : "");
    // Items are numbered from 0 in the path, as in field "sent"[0]["size"].
    for (std::size_t i = 0; i < value.size(); ++i)
      if (std::string problem = item(value[i], fmt::format("{}[{}]", where, i)); !problem.empty())
        return problem;
    return {};
  };
}

// An object of names to values of the item's shape.
Check names_to(const Check& item, const std::string& expected) {
  return [=](const Json& value, const std::string& where) -> std::string {
    if (!value.is_object())
      return fmt::format("{}: expected {}, found {}", where, expected, found(value));
    // The names themselves are free and an empty object passes; only the values are checked.
    for (const auto& [name, entry] : value.items())
      if (std::string problem = item(entry, fmt::format("{}[\"{}\"]", where, name));
          !problem.empty())
        return problem;
    return {};
  };
}

// An object with these fields, each of its shape.
Check object_with(std::vector<std::pair<const char*, Check>> fields, const std::string& expected) {
  return [=](const Json& value, const std::string& where) -> std::string {
    if (!value.is_object())
      return fmt::format("{}: expected {}, found {}", where, expected, found(value));
    // Every field listed here is required, while fields not listed are ignored.
    for (const auto& [name, check] : fields) {
      std::string inner = fmt::format("{}[\"{}\"]", where, name);
      // This test has to come before value[name], because indexing a const JSON object with an
      // absent key is undefined behaviour.
      if (!value.contains(name)) return fmt::format("{}: missing ({})", inner, expected);
      if (std::string problem = check(value[name], inner); !problem.empty()) return problem;
    }
    return {};
  };
}

const Check message = object_with(
    {{"device", text}, {"channel", whole_number}, {"size", whole_number}, {"hex", text}},
    "an object {\"device\", \"channel\", \"size\", \"hex\"}");
// Differs from message only in needing "queued": without it a message is good in "sent" but
// refused in "received".
const Check received_message = object_with({{"device", text},
                                            {"channel", whole_number},
                                            {"size", whole_number},
                                            {"hex", text},
                                            {"queued", whole_number}},
                                           "an object {\"device\", \"channel\", \"size\", \"hex\", "
                                           "\"queued\"}");

// required matters only when the field is absent; a field that is present has to pass its check
// either way.
struct Field {
  const char* name;
  bool required;
  Check check;
};

// Built once, on the first call, and reused for each later line. The order decides which problem
// is reported when a line has several.
const std::vector<Field>& fields() {
  static const std::vector<Field> known{
      {recording_field::time, true, number},
      {recording_field::robot, true, text},
      {recording_field::step, true, whole_number},
      {recording_field::x, true, number},
      {recording_field::y, true, number},
      {recording_field::z, true, number},
      {recording_field::yaw, true, number},
      {recording_field::tilt, false, number},
      {recording_field::wheels, false, list_of(number, "a list of two numbers", 2)},
      {"leds", false, names_to(number, "an object of names to numbers")},
      {"touch", false, names_to(number, "an object of names to numbers")},
      {"servos", false, names_to(number, "an object of names to numbers")},
      {"grippers", false,
       names_to(object_with({{"opening", number}, {"resistivity", number}},
                            "an object {\"opening\", \"resistivity\"}"),
                "an object of names to grippers")},
      {"distance_sensors", false, names_to(number, "an object of names to numbers")},
      {"light_sensors", false, names_to(number, "an object of names to numbers")},
      {"gps", false,
       names_to(list_of(number, "a list of three numbers", 3), "an object of names to positions")},
      {"laser_scans", false,
       names_to(list_of(number, "a list of numbers"), "an object of names to scans")},
      {"laser_nearest_bearings", false, names_to(number, "an object of names to numbers")},
      {"ink", false, list_of(number, "a list of four numbers", 4)},
      {"sent", false, list_of(message, "a list of messages")},
      {"received", false, list_of(received_message, "a list of messages")},
      {recording_field::bodies, false,
       names_to(list_of(number, "a list of three numbers", 3), "an object of names to positions")},
      {recording_field::poses, false,
       names_to(list_of(number, "a list of seven numbers (x, y, z, qw, qx, qy, qz)", 7),
                "an object of names to poses")},
      {recording_field::console, false, list_of(text, "a list of texts")},
      {recording_field::contacts, false, list_of(text, "a list of names")},
      {recording_field::stopped, false, true_or_false},
  };
  return known;
}

}  // namespace

// The text is worded to follow a name for the line, as in "has no field ...", so the caller has to
// say which line it is.
std::string recording_line_problem(const Json& line) {
  if (!line.is_object()) return "is not a JSON object";
  for (const Field& field : fields()) {
    // Absent and null are different: a line without "leds" passes, but "leds" set to null goes to
    // its check and is refused as "found null".
    if (!line.contains(field.name)) {
      if (field.required) return fmt::format("has no field \"{}\"", field.name);
      continue;
    }
    std::string problem = field.check(line[field.name], fmt::format("field \"{}\"", field.name));
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace arena::replay
