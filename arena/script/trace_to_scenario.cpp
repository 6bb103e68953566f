#include "trace_to_scenario.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "arena/files/bounded_json.h"
#include "arena/host/program_locations.h"
#include "arena/text/hex_text.h"
#include "arena/text/shortest_decimal.h"
#include "link/laser_rays.h"
#include "link/pose_mask.h"
#include "scenario_devices.h"

namespace arena::script {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// What the program read of one thing (a sensor, a GPS, a node), step by step.
template <typename T>
class PerStep {
 public:
  void set(int step, const T& value) { values_[step] = value; }
  bool empty() const { return values_.empty(); }
  std::optional<T> latest() const {
    if (values_.empty()) return std::nullopt;
    return values_.rbegin()->second;
  }
  // One value per step up to the last one read: a step that read nothing keeps the value before
  // it (the steps before the first read take the first), since nothing shows what it held.
  std::vector<T> list() const {
    std::vector<T> list;
    T current = values_.begin()->second;
    int last = values_.rbegin()->first;
    for (int step = 0; step <= last; ++step) {
      if (auto found = values_.find(step); found != values_.end()) current = found->second;
      list.push_back(current);
    }
    return list;
  }

 private:
  std::map<int, T> values_;
};

// The bytes of lowercase or uppercase hex text; nullopt when it is not hex.
std::optional<std::string> bytes_from_hex(const std::string& hex) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

template <std::size_t count>
ordered_json float_list(const std::array<float, count>& values) {
  ordered_json list = ordered_json::array();
  for (float value : values) list.push_back(text::shortest_decimal(value));
  return list;
}

constexpr std::int64_t max_steps = 100000000;

// A ray's angle as the library hands it out for a laser of rays in the field of view.
double ray_angle(int rays, float field_of_view, std::int64_t i) {
  return i < 0 || i >= rays ? 0 : link::laser_ray_angle(rays, field_of_view, static_cast<int>(i));
}

// A field of view that gives every angle read (ray -> its angle) of a laser of rays: the full
// circle, or else a fan through the ray furthest from the middle (the float nearest the quotient,
// or one of its neighbours, which the rounding of the angle may have moved it to); nullopt when
// none does.
std::optional<float> field_of_view_giving(const std::map<std::int64_t, double>& angles, int rays) {
  auto gives_all = [&](float field_of_view) {
    for (const auto& [i, angle] : angles)
      if (ray_angle(rays, field_of_view, i) != angle) return false;
    return true;
  };
  const float full_circle = static_cast<float>(link::laser_full_circle);
  if (gives_all(full_circle)) return full_circle;
  double furthest = 0, quotient = 0;
  for (const auto& [i, angle] : angles) {
    if (i < 0 || i >= rays || rays < 2) continue;
    double along = static_cast<double>(i) / (rays - 1) - 0.5;  // -1/2 at ray 0, 1/2 at the last
    if (std::abs(along) > furthest) furthest = std::abs(along), quotient = angle / along;
  }
  // Only the middle ray (or none): any fan gives 0 there.
  if (furthest == 0)
    return gives_all(full_circle / 2) ? std::optional(full_circle / 2) : std::nullopt;
  if (!(quotient > 0 && quotient <= full_circle)) return std::nullopt;
  float below = static_cast<float>(quotient), above = below;
  for (int step = 0; step < 4; ++step) {
    if (below > 0 && gives_all(below)) return below;
    if (above <= full_circle && gives_all(above)) return above;
    below = std::nextafter(below, 0.0f);
    above = std::nextafter(above, full_circle * 2);
  }
  return std::nullopt;
}

class TraceReader {
 public:
  TraceReader(std::string source, std::filesystem::path scenario_folder)
      : source_(std::move(source)), scenario_folder_(std::move(scenario_folder)) {}

  // What the scenario may not serve as the world did, though the trace does not show it mattered.
  const std::vector<std::string>& notes() const { return notes_; }

  ordered_json convert(std::istream& input) {
    std::string line;
    std::optional<json> end;
    while (std::getline(input, line)) {
      ++line_number_;
      if (line.empty()) continue;
      if (end) fail("a record after the end record");
      json record = host::parse_bounded_json<json, TraceError>(
          line, source_ + ": line " + std::to_string(line_number_), false);
      if (record.is_discarded() || !record.is_object()) fail("not a JSON object");
      if (record.contains("end"))
        end = record;
      else
        take(record);
    }
    if (input.bad()) throw TraceError(source_ + ": cannot be read");
    if (!end) throw TraceError(source_ + ": not a trace: it has no end record");
    return scenario(*end);
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw TraceError(source_ + ": line " + std::to_string(line_number_) + ": not a trace record (" +
                     problem + ")");
  }

  const json& field(const json& record, const char* name) const {
    if (!record.contains(name)) fail(std::string("no '") + name + "'");
    return record[name];
  }

  std::int64_t integer(const json& value, const char* what) const {
    if (!value.is_number_integer()) fail(std::string(what) + " is not an integer");
    return value.get<std::int64_t>();
  }

  // A 32-bit float, as the trace writes them.
  float single(const json& value, const char* what) const {
    if (!value.is_number() || !std::isfinite(value.get<float>()))
      fail(std::string(what) + " that is not a 32-bit float");
    return value.get<float>();
  }

  double real(const json& value, const char* what) const {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
      fail(std::string(what) + " that is not a finite number");
    return value.get<double>();
  }

  const json& argument(const json& record, std::size_t index) const {
    const json& arguments = field(record, "args");
    if (!arguments.is_array() || arguments.size() <= index) fail("too few arguments");
    return arguments[index];
  }

  // The device a call addresses by its tag; empty for tag 0 or a tag never handed out.
  std::string device(const json& record) const {
    auto name = tag_names_.find(integer(argument(record, 0), "a tag"));
    return name == tag_names_.end() ? std::string() : name->second;
  }

  void take(const json& record) {
    std::int64_t step_number = integer(field(record, "step"), "'step'");
    // As many steps as a scenario may have.
    if (step_number < 0 || step_number > max_steps) fail("a step outside 0 to 100000000");
    int step = static_cast<int>(step_number);
    const json& call = field(record, "call");
    if (!call.is_string()) fail("'call' is not a name");
    const std::string name = call.get<std::string>();
    if (name == "robot_get_device") {
      const json& device_name = argument(record, 0);
      std::int64_t tag = integer(field(record, "ret"), "'ret'");
      if (!device_name.is_string()) fail("a device name that is not a text");
      if (tag != 0 && !tag_names_.count(tag)) tag_names_[tag] = device_name.get<std::string>();
    } else if (name == "robot_get_name") {
      if (record.contains("ret") && record["ret"].is_string()) robot_name_ = record["ret"];
    } else if (const ScenarioDeviceField* read = scenario_field_read_by(name)) {
      take_value(record, step, *read);
    } else if (name == "receiver_get_buffer_size" || name == "receiver_get_buffer") {
      take_message(record, step, name == "receiver_get_buffer");
    } else if (name == "supervisor_node_get_from_def") {
      const json& def_name = argument(record, 0);
      if (!def_name.is_string()) fail("a DEF name that is not a text");
      node_names_[integer(field(record, "ret"), "'ret'")] = def_name.get<std::string>();
    } else if (name == "supervisor_node_was_found") {
      if (integer(field(record, "ret"), "'ret'") != 0) found_.insert(node_name(record));
    } else if (name == "robot_step" && record.contains("poses")) {
      take_poses(record["poses"], step);
    } else if (name == "laser_get_ray_count") {
      // The count is the length of the ranges served; a program that never took them saw only it.
      if (std::string laser = device(record); !laser.empty())
        ray_counts_[laser] = integer(field(record, "ret"), "'ret'");
    } else if (name == "laser_get_ray_angle") {
      // The angles follow from the laser's shape: the scenario's shape must give them again.
      if (std::string laser = device(record); !laser.empty())
        ray_angles_[laser].emplace(
            integer(argument(record, 1), "a ray's index"),
            std::make_pair(real(field(record, "ret"), "a ray's angle"), line_number_));
    } else if (name == "camera_get_width" || name == "camera_get_height") {
      // A scripted robot has no camera, and its size reads 0: a replay would differ right here.
      std::string camera = device(record);
      if (!camera.empty() && integer(field(record, "ret"), "'ret'") != 0 && !sized_camera_)
        sized_camera_ = std::make_pair(camera, line_number_);
    } else if (name == "camera_get_image") {
      // A trace keeps no image: a replay serves a black one, which matters only when what the
      // program does depends on what it saw.
      if (std::string camera = device(record); !camera.empty() && !image_camera_)
        image_camera_ = std::make_pair(camera, line_number_);
    }
  }

  std::string node_name(const json& record) const {
    auto name = node_names_.find(integer(argument(record, 0), "a node"));
    if (name == node_names_.end()) fail("a node that no lookup made");
    return name->second;
  }

  // A value that the program read of a device, as its scenario field holds it. A reading is
  // checked whatever tag it was read by; the others only when read of a device.
  void take_value(const json& record, int step, const ScenarioDeviceField& read) {
    ordered_json value;
    if (read.shape == ScenarioValueShape::reading) {
      std::int64_t reading = integer(field(record, "ret"), "'ret'");
      if (reading < 0 || reading > 65535)
        fail(std::string(read.value_name) + " outside 0 to 65535");
      value = static_cast<int>(reading);
    }
    std::string device_name = device(record);
    if (device_name.empty()) return;
    if (read.shape == ScenarioValueShape::number) {
      value = single(field(record, "ret"), read.value_name);
    } else if (read.shape == ScenarioValueShape::matrix) {
      if (!record.contains("matrix")) return;
      const json& matrix = record["matrix"];
      if (!matrix.is_array() || matrix.size() != 16) fail("a GPS matrix that is not 16 numbers");
      std::array<float, 16> values{};
      for (std::size_t i = 0; i < 16; ++i) values[i] = single(matrix[i], read.value_name);
      value = float_list(values);
    } else if (read.shape == ScenarioValueShape::ranges) {
      const json& ranges = field(record, "ranges");
      if (!ranges.is_array()) fail("laser ranges that are not a list");
      value = ordered_json::array();
      for (const json& range : ranges)
        value.push_back(text::shortest_decimal(single(range, read.value_name)));
    } else if (read.shape == ScenarioValueShape::vector) {
      if (!record.contains("values")) return;
      const json& values = record["values"];
      if (!values.is_array() || values.size() != 3)
        fail(std::string(read.value_name) + " that is not 3 numbers");
      value = ordered_json::array();
      for (const json& each : values) {
        if (!each.is_number() || !std::isfinite(each.get<double>()))
          fail(std::string(read.value_name) + " that is not finite numbers");
        value.push_back(each.get<double>());
      }
    }
    values_[read.field][device_name].set(step, value);
  }

  // A message shows in its size and, when the program takes the buffer, in its bytes; a program
  // that only asks the size sees nothing of the bytes, so any bytes of that size will do.
  void take_message(const json& record, int step, bool buffer) {
    std::string receiver = device(record);
    if (receiver.empty()) return;
    std::string& bytes = messages_[receiver][step];
    if (buffer) {
      const json& data = field(record, "data");
      std::optional<std::string> given =
          data.is_string() ? bytes_from_hex(data.get<std::string>()) : std::nullopt;
      if (!given) fail("message bytes that are not hex");
      bytes = *given;
    } else if (bytes.empty()) {
      std::int64_t size = integer(field(record, "ret"), "'ret'");
      if (size < 0) fail("a negative message size");
      bytes.assign(static_cast<std::size_t>(size), '\0');
    }
  }

  void take_poses(const json& poses, int step) {
    if (!poses.is_array()) fail("'poses' is not a list");
    for (const json& arrived : poses) {
      if (!arrived.is_object()) fail("a pose that is not an object");
      auto name = node_names_.find(integer(field(arrived, "node"), "a node"));
      if (name == node_names_.end()) fail("a pose of a node that no lookup made");
      int mask = static_cast<int>(integer(field(arrived, "mask"), "a mask"));
      std::vector<float> values;
      const json& listed = field(arrived, "values");
      if (!listed.is_array()) fail("pose values that are not a list");
      for (const json& value : listed) values.push_back(single(value, "a pose value"));
      if (values.size() != static_cast<std::size_t>(link::selected_field_count(mask)))
        fail("a pose whose values do not match its mask");
      // Fields outside the mask keep what the node held before; nothing read them.
      PerStep<std::array<float, 7>>& node = node_poses_[name->second];
      std::array<float, 7> pose = node.latest().value_or(std::array<float, 7>{});
      link::apply_pose_mask(pose, mask, values);
      node.set(step, pose);
      found_.insert(name->second);
    }
  }

  // The end record's 'args': the program's arguments, texts without a zero byte (a command line
  // could not carry one). A trace without them is of a program given none, or of an older arena.
  ordered_json arguments(const json& listed) const {
    bool texts = listed.is_array();
    if (texts)
      for (const json& argument : listed)
        texts = texts && argument.is_string() &&
                argument.get<std::string>().find('\0') == std::string::npos;
    if (!texts)
      throw TraceError(source_ +
                       ": the end record's args is not a list of texts without zero bytes");
    return listed;
  }

  // The end record names the program, the robot and the steps; a trace that used what a scenario
  // cannot serve is refused (a camera's size) or noted (its images).
  void check_end(const json& end) {
    for (const char* name : {"program", "robot", "steps"})
      if (!end.contains(name))
        throw TraceError(source_ + ": the end record has no '" + name +
                         "' (a trace of an older arena?)");
    if (!end["program"].is_string() || !end["robot"].is_string() ||
        !end["steps"].is_number_integer() || end["steps"].get<std::int64_t>() < 0 ||
        end["steps"].get<std::int64_t>() > max_steps)
      throw TraceError(source_ + ": the end record's program, robot or steps is malformed");
    const std::string program = end["program"].get<std::string>();
    if (!host::is_program_reference(program))
      throw TraceError(source_ + ": the end record's program is neither a program name nor a path");
    if (host::is_program_path(program) && std::filesystem::path(program).is_relative())
      notes_.push_back(source_ + ": the end record names the program by the relative path " +
                       program +
                       " (a trace of an older arena), which the scenario looks for "
                       "from its own folder: give its path from there if it lies elsewhere");
    if (sized_camera_)
      throw TraceError(source_ + ": line " + std::to_string(sized_camera_->second) +
                       ": the program uses camera '" + sized_camera_->first +
                       "', and a scenario cannot serve a camera's size or images: a replay would "
                       "not make the same calls");
    if (image_camera_)
      notes_.push_back(source_ + ": line " + std::to_string(image_camera_->second) +
                       ": the program takes images from camera '" + image_camera_->first +
                       "', which a scenario cannot serve (a replay gets a black picture): the "
                       "replay makes the same calls only if they do not depend on what it saw");
  }

  // The number of rays of a laser as the scenario will hold it: the count read, or the length of
  // the ranges read; 0 when the program read neither.
  int rays_of(const std::string& laser) const {
    if (auto count = ray_counts_.find(laser); count != ray_counts_.end())
      return static_cast<int>(count->second);
    auto ranges = values_.find("ranges");
    if (ranges == values_.end() || !ranges->second.count(laser)) return 0;
    return static_cast<int>(ranges->second.at(laser).latest()->size());
  }

  // A program that read its rays' angles is given those of the scenario's laser again: the
  // field of view it read, or, when it read none, one found from the angles, which the scenario
  // then holds. A trace whose angles no field of view gives is refused.
  void give_ray_angles() {
    for (const auto& [laser, read] : ray_angles_) {
      std::map<std::int64_t, double> angles;
      for (const auto& [i, angle] : read) angles[i] = angle.first;
      int rays = rays_of(laser);
      PerStep<ordered_json>* read_field = nullptr;
      if (auto fields = values_.find("fields_of_view"); fields != values_.end())
        if (auto found = fields->second.find(laser); found != fields->second.end())
          read_field = &found->second;
      std::optional<float> field_of_view =
          read_field ? std::optional<float>(read_field->latest()->get<float>())
                     : field_of_view_giving(angles, rays);
      for (const auto& [i, angle] : read) {
        if (field_of_view && ray_angle(rays, *field_of_view, i) == angle.first) continue;
        std::string shape = fmt::format("{} ray{}", rays, rays == 1 ? "" : "s");
        throw TraceError(fmt::format(
            "{}: line {}: the program read {} radians as the angle of ray {} of laser '{}', "
            "which {}",
            source_, angle.second, angle.first, i, laser,
            read_field ? fmt::format("a laser of {} and the field of view it read ({} radians) "
                                     "does not give",
                                     shape, *field_of_view)
                       : "no field of view of a laser of " + shape + " gives"));
      }
      if (!read_field) values_["fields_of_view"][laser].set(0, *field_of_view);
    }
  }

  void add_device_values(ordered_json& scenario) const {
    for (const ScenarioDeviceField& read : scenario_fields) {
      auto devices = values_.find(read.field);
      if (devices == values_.end()) continue;
      ordered_json lists = ordered_json::object();
      for (const auto& [device_name, values] : devices->second) lists[device_name] = values.list();
      scenario[read.field] = lists;
    }
  }

  // A laser whose count the program read but never its ranges: any ranges of that count will do.
  void add_unread_ranges(ordered_json& scenario) const {
    for (const auto& [laser, count] : ray_counts_) {
      if (count <= 0 || (scenario.contains("ranges") && scenario["ranges"].contains(laser)))
        continue;
      scenario["ranges"][laser] = std::vector<float>(static_cast<std::size_t>(count), 0.0f);
    }
  }

  void add_messages(ordered_json& scenario) const {
    ordered_json messages = ordered_json::object();
    for (const auto& [receiver, steps] : messages_) {
      ordered_json list = ordered_json::array();
      for (const auto& [step, bytes] : steps)
        if (!bytes.empty()) list.push_back({{"step", step}, {"hex", text::hex_text(bytes)}});
      if (!list.empty()) messages[receiver] = list;
    }
    if (!messages.empty()) scenario["messages"] = messages;
  }

  void add_nodes(ordered_json& scenario) const {
    ordered_json nodes = ordered_json::object();
    ordered_json node_poses = ordered_json::object();
    for (const std::string& name : found_) {
      auto poses = node_poses_.find(name);
      if (poses == node_poses_.end()) {
        nodes[name] = float_list(std::array<float, 7>{});
        continue;
      }
      ordered_json list = ordered_json::array();
      for (const auto& pose : poses->second.list()) list.push_back(float_list(pose));
      node_poses[name] = list;
    }
    if (!nodes.empty()) scenario["nodes"] = nodes;
    if (!node_poses.empty()) scenario["node_poses"] = node_poses;
  }

  ordered_json scenario(const json& end) {
    check_end(end);
    ordered_json scenario;
    scenario["program"] =
        host::program_reference_from(end["program"].get<std::string>(), scenario_folder_);
    scenario["robot_name"] = robot_name_.value_or(end["robot"].get<std::string>());
    if (end.contains("args")) scenario["args"] = arguments(end["args"]);
    scenario["steps"] = end["steps"];
    ordered_json devices = ordered_json::array();
    for (const auto& [tag, name] : tag_names_) devices.push_back(name);
    scenario["devices"] = devices;
    give_ray_angles();
    add_device_values(scenario);
    add_unread_ranges(scenario);
    add_messages(scenario);
    add_nodes(scenario);
    return scenario;
  }

  std::string source_;
  std::filesystem::path scenario_folder_;
  int line_number_ = 0;
  std::optional<std::string> robot_name_;
  std::map<std::int64_t, std::string> tag_names_;
  // Scenario field (scenario_devices.h) -> device name -> the value read, as the field holds it.
  std::map<std::string, std::map<std::string, PerStep<ordered_json>>> values_;
  std::map<std::string, std::map<int, std::string>> messages_;  // receiver -> step -> bytes
  std::map<std::string, std::int64_t> ray_counts_;  // laser -> the ray count the program read
  // laser -> ray -> the angle the program read, and the line of its first read
  std::map<std::string, std::map<std::int64_t, std::pair<double, int>>> ray_angles_;
  std::map<std::int64_t, std::string> node_names_;
  std::map<std::string, PerStep<std::array<float, 7>>> node_poses_;
  std::set<std::string> found_;
  // The first camera whose size the program read (not 0), or whose image it took, and the line.
  std::optional<std::pair<std::string, int>> sized_camera_;
  std::optional<std::pair<std::string, int>> image_camera_;
  std::vector<std::string> notes_;
};

}  // namespace

ordered_json scenario_from_trace(std::istream& trace, const std::string& source_name,
                                 std::vector<std::string>* notes,
                                 const std::filesystem::path& scenario_folder) {
  TraceReader reader(source_name, scenario_folder);
  ordered_json scenario = reader.convert(trace);
  if (notes) *notes = reader.notes();
  return scenario;
}

}  // namespace arena::script
