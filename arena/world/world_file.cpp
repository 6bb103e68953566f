/*
 * Loads a MuJoCo world and turns its custom texts into robot and device bindings. load_world
 * compiles the XML and hands the model to read_bindings, which runs a Loader over it. The Loader
 * reads the robots first and then attaches each device to its robot, wrapping every text it takes
 * up in a Binding that parses the key=value pairs and words the errors. Names are resolved to
 * MuJoCo ids here, so the bindings hold indices that mean something only together with this model.
 * The first problem found ends the load with a WorldFileError.
 */
#include "world_file.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "arena/script/scenario.h"

namespace arena::world {
namespace {

constexpr const char* robot_prefix = "robot:";
constexpr const char* device_prefix = "device:";
constexpr const char* response_prefix = "response:";

// rfind with start position 0 can only match at the beginning, so the rest of the text is not
// searched.
bool starts_with(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The key=value pairs of one binding element, with the element named for error messages.
class Binding {
 public:
  // Splits the text at white space, so a value cannot contain a blank. Only the first '=' of a
  // word separates: 'a=b=c' gives key 'a' and value 'b=c'.
  Binding(std::string file, std::string element_name, const std::string& data)
      : file_(std::move(file)), element_(std::move(element_name)) {
    std::istringstream words(data);
    std::string word;
    while (words >> word) {
      auto equals = word.find('=');
      // Refuses 'word', '=value' and 'key='. Keys and values are therefore not empty, which
      // number() relies on: strtod on an empty string would stop at its end at once and pass as 0.
      if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
        fail("'" + word + "' is not key=value");
      std::string key = word.substr(0, equals);
      // Without this the later value would silently replace the earlier one.
      if (values_.count(key)) fail("key '" + key + "' is given twice");
      values_[key] = word.substr(equals + 1);
    }
  }

  // Being noreturn matters to the callers: they go on after a failed check as if it held, as
  // text() does when it dereferences its iterator.
  [[noreturn]] void fail(const std::string& problem) const {
    throw WorldFileError(file_ + ": custom text '" + element_ + "': " + problem);
  }

  // Asking does not count as using: a key that is only tested here and not read is still reported
  // by check_all_used.
  bool has(const std::string& key) const { return values_.count(key) > 0; }

  // The reader under all the typed ones, and the only place that marks a key as used. Optional
  // keys must be tested with has() first, because a missing key is an error here.
  std::string text(const std::string& key) {
    used_.insert(key);
    auto value = values_.find(key);
    if (value == values_.end()) fail("missing key '" + key + "'");
    return value->second;
  }

  double number(const std::string& key, double fallback) {
    if (!has(key)) return fallback;
    std::string value = text(key);
    char* end = nullptr;
    double number = std::strtod(value.c_str(), &end);
    // The whole value must be consumed, so '3cm' is refused. strtod also reads 'inf' and 'nan',
    // and gives infinity for '1e999'; isfinite turns these away.
    if (*end != '\0' || !std::isfinite(number))
      fail("key '" + key + "': '" + value + "' is not a number");
    return number;
  }

  // Reads through number(), so '1e3' is accepted as 1000 while '2.5' is refused. The limit of 1e9
  // keeps the cast within a 32-bit int.
  int integer(const std::string& key, int fallback) {
    double value = number(key, fallback);
    if (value != std::floor(value) || std::fabs(value) > 1e9)
      fail("key '" + key + "': expected a whole number");
    return static_cast<int>(value);
  }

  bool flag(const std::string& key, bool fallback) {
    if (!has(key)) return fallback;
    std::string value = text(key);
    if (value == "true") return true;
    if (value == "false") return false;
    fail("key '" + key + "': expected true or false, found '" + value + "'");
  }

  // A comma-separated list of numbers, each within [low, high].
  std::vector<float> numbers(const std::string& key, std::size_t count, double low, double high) {
    std::string value = text(key);
    std::vector<float> numbers;
    std::stringstream parts(value);
    std::string part;
    while (std::getline(parts, part, ',')) {
      char* end = nullptr;
      double number = std::strtod(part.c_str(), &end);
      // The empty part needs its own test, since strtod would take the gap in '1,,0' as 0. The
      // range is written as a negated 'inside' so that NaN, for which both comparisons are false,
      // is refused too.
      if (part.empty() || *end != '\0' || !(number >= low && number <= high))
        fail("key '" + key + "': '" + value + "' is not " + std::to_string(count) +
             " comma-separated numbers in [" + std::to_string(low) + ", " + std::to_string(high) +
             "]");
      numbers.push_back(static_cast<float>(number));
    }
    if (numbers.size() != count)
      fail("key '" + key + "': expected " + std::to_string(count) + " comma-separated numbers");
    return numbers;
  }

  // Every key given must have been asked for: a misspelt key is an error, not a silent default.
  void check_all_used(const std::string& expected) const {
    // Call this after the last key has been read, since it compares with what text() has marked so
    // far. The expected list serves only the message and is kept by hand: a new key must be added
    // there as well.
    for (const auto& [key, value] : values_)
      if (!used_.count(key)) fail("unknown key '" + key + "' (expected " + expected + ")");
  }

 private:
  std::string file_;
  std::string element_;
  std::map<std::string, std::string> values_;
  std::set<std::string> used_;
};

// Builds the bindings of one model. The model is borrowed and has to outlive the Loader; the file
// name is used only in error messages.
class Loader {
 public:
  Loader(std::string file, const mjModel* model) : file_(std::move(file)), model_(model) {}

  std::vector<RobotBinding> robots() {
    std::vector<RobotBinding> robots;
    // Robots get a pass of their own so that a device may stand before its robot in the file. It
    // also means the vector no longer grows in the second pass, so the owner pointer into it stays
    // valid.
    for (int i = 0; i < model_->ntext; ++i) {
      // MuJoCo keeps all names in one character buffer, null-terminated, with an offset for each
      // object; the text data is laid out the same way.
      std::string name = model_->names + model_->name_textadr[i];
      if (!starts_with(name, robot_prefix)) continue;
      Binding binding(file_, name, model_->text_data + model_->text_adr[i]);
      robots.push_back(robot(binding, name.substr(std::string(robot_prefix).size())));
    }
    if (robots.empty())
      throw WorldFileError(file_ + ": declares no robot (a custom text named 'robot:NAME')");

    for (int i = 0; i < model_->ntext; ++i) {
      std::string name = model_->names + model_->name_textadr[i];
      if (!starts_with(name, device_prefix)) continue;
      Binding binding(file_, name, model_->text_data + model_->text_adr[i]);
      std::string rest = name.substr(std::string(device_prefix).size());
      // The first colon after the prefix separates: 'device:rover:eye' gives robot 'rover' and
      // device 'eye'. This works because robot() refuses names with a colon; a device's own name
      // may contain one.
      auto colon = rest.find(':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size())
        binding.fail("a device is named 'device:ROBOT:DEVICE'");
      std::string robot_name = rest.substr(0, colon);
      RobotBinding* owner = nullptr;
      for (RobotBinding& robot : robots)
        if (robot.name == robot_name) owner = &robot;
      if (!owner) binding.fail("no robot is named '" + robot_name + "'");
      // MuJoCo refuses two custom texts of one name, so a device is never declared twice.
      owner->devices.push_back(device(binding, *owner, rest.substr(colon + 1)));
    }
    return robots;
  }

 private:
  RobotBinding robot(Binding& binding, const std::string& name) {
    RobotBinding robot;
    robot.name = name;
    if (name.empty() || name.find(':') != std::string::npos)
      binding.fail("a robot's name is not empty and has no ':'");

    robot.program = binding.text("program");
    if (!script::is_program_name(robot.program))
      binding.fail("program '" + robot.program + "' is not a plain program name");
    robot.supervisor = binding.flag("supervisor", false);
    // Only a supervisor may go without a body. Its robot.body then stays negative, which the later
    // checks read as 'no body'.
    if (binding.has("body") || !robot.supervisor) {
      std::string body = binding.text("body");
      robot.body = element(binding, mjOBJ_BODY, "body", body);
      // Body 0 is the world. A top-level body is its own root in body_rootid, and the ownership
      // tests in wheel() and device() compare against that root.
      if (model_->body_parentid[robot.body] != 0)
        binding.fail("body '" + body + "' is not a top-level body (a child of the worldbody)");
      // Two robots may not share a body.
      if (seen_bodies_.count(robot.body)) binding.fail("body '" + body + "' is already a robot");
      seen_bodies_.insert(robot.body);
    }

    // Naming one wheel demands the other, since wheel() reads its key through text(), which fails
    // when it is missing.
    if (binding.has("left_wheel") || binding.has("right_wheel")) {
      if (robot.body < 0) binding.fail("a robot with wheels needs a body");
      robot.left_wheel = wheel(binding, "left_wheel", robot.body);
      robot.right_wheel = wheel(binding, "right_wheel", robot.body);
    }
    robot.speed_unit = binding.number("speed_unit", 1.0);
    if (robot.speed_unit <= 0) binding.fail("key 'speed_unit' must be positive");
    if (binding.has("path_color")) {
      auto color = binding.numbers("path_color", 3, 0, 1);
      robot.path_color = {color[0], color[1], color[2]};
    }
    binding.check_all_used(
        "program, body, supervisor, left_wheel, right_wheel, speed_unit, path_color");
    return robot;
  }

  // Returns the actuator's id, not the joint's. The order of the checks matters: the transmission
  // target is a joint id only once the type is known to be a joint.
  int wheel(Binding& binding, const char* key, int robot_body) {
    std::string name = binding.text(key);
    int actuator = element(binding, mjOBJ_ACTUATOR, "actuator", name);
    if (model_->actuator_trntype[actuator] != mjTRN_JOINT)
      binding.fail("actuator '" + name + "' does not drive a joint");
    // actuator_trnid holds two ids per actuator; for a joint transmission the first is the joint.
    int joint = model_->actuator_trnid[2 * actuator];
    if (model_->jnt_type[joint] != mjJNT_HINGE)
      binding.fail("actuator '" + name + "' does not drive a hinge joint");
    // A velocity actuator: force = kv (control - joint velocity), so its bias pulls on velocity.
    if (model_->actuator_biastype[actuator] != mjBIAS_AFFINE ||
        model_->actuator_biasprm[actuator * mjNBIAS + 2] >= 0)
      binding.fail("actuator '" + name + "' is not a velocity actuator");
    // Compares the root and not the joint's own body, because a wheel is usually a child body
    // somewhere below the robot's.
    if (model_->body_rootid[model_->jnt_bodyid[joint]] != robot_body)
      binding.fail("actuator '" + name + "' drives a joint outside the robot's body");
    return actuator;
  }

  // Reads the keys that belong to the device's kind. Each case ends with its own check_all_used,
  // so a key valid for one kind is an error on another.
  DeviceBinding device(Binding& binding, const RobotBinding& robot, const std::string& name) {
    DeviceBinding device;
    device.name = name;
    std::string kind = binding.text("kind");
    static const std::map<std::string, DeviceKind> kinds = {
        {"distance", DeviceKind::distance}, {"light", DeviceKind::light},
        {"touch", DeviceKind::touch},       {"led", DeviceKind::led},
        {"pen", DeviceKind::pen},           {"gps", DeviceKind::gps},
        {"emitter", DeviceKind::emitter},   {"receiver", DeviceKind::receiver}};
    auto found = kinds.find(kind);
    if (found == kinds.end())
      binding.fail("unknown kind '" + kind +
                   "' (expected distance, light, touch, led, pen, gps, emitter or receiver)");
    device.kind = found->second;

    // Emitters and receivers also work for a supervisor without a body; the other kinds are tied
    // to a place on the robot.
    bool needs_body = device.kind != DeviceKind::emitter && device.kind != DeviceKind::receiver;
    if (needs_body && robot.body < 0)
      binding.fail("a " + kind + " device needs a robot with a body");

    switch (device.kind) {
      case DeviceKind::distance: {
        std::string sensor = binding.text("sensor");
        device.sensor = element(binding, mjOBJ_SENSOR, "sensor", sensor);
        if (model_->sensor_type[device.sensor] != mjSENS_RANGEFINDER)
          binding.fail("sensor '" + sensor + "' is not a rangefinder");
        device.response = response(binding);
        binding.check_all_used("kind, sensor, response");
        break;
      }
      case DeviceKind::light:
        device.site = element(binding, mjOBJ_SITE, "site", binding.text("site"));
        device.response = response(binding);
        if (binding.has("lights")) {
          std::stringstream names(binding.text("lights"));
          std::string light;
          while (std::getline(names, light, ','))
            device.lights.push_back(element(binding, mjOBJ_LIGHT, "light", light));
        } else {
          // Without a list the sensor gets every light of the model that has a position;
          // directional ones are left out. A list is taken as given, directional lights included.
          for (int light = 0; light < model_->nlight; ++light)
            if (!model_->light_directional[light]) device.lights.push_back(light);
        }
        binding.check_all_used("kind, site, response, lights");
        break;
      case DeviceKind::touch:
        device.geom = element(binding, mjOBJ_GEOM, "geom", binding.text("geom"));
        binding.check_all_used("kind, geom");
        break;
      case DeviceKind::led: {
        device.geom = element(binding, mjOBJ_GEOM, "geom", binding.text("geom"));
        // geom_rgba has four floats per geom. The lit colour defaults to the geom's own, alpha
        // included, while an explicit colour has three parts and is made opaque.
        const float* rgba = model_->geom_rgba + 4 * device.geom;
        device.led_color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        if (binding.has("color")) {
          auto color = binding.numbers("color", 3, 0, 1);
          device.led_color = {color[0], color[1], color[2], 1};
        }
        binding.check_all_used("kind, geom, color");
        break;
      }
      case DeviceKind::pen:
        device.site = element(binding, mjOBJ_SITE, "site", binding.text("site"));
        device.pen_width = binding.number("width", device.pen_width);
        if (device.pen_width <= 0) binding.fail("key 'width' must be positive");
        binding.check_all_used("kind, site, width");
        break;
      case DeviceKind::gps:
        device.site = element(binding, mjOBJ_SITE, "site", binding.text("site"));
        binding.check_all_used("kind, site");
        break;
      case DeviceKind::emitter:
      case DeviceKind::receiver:
        // The site is optional here; without it device.site stays negative.
        if (binding.has("site"))
          device.site = element(binding, mjOBJ_SITE, "site", binding.text("site"));
        device.channel = binding.integer("channel", 1);
        if (device.kind == DeviceKind::emitter) {
          device.range = binding.number("range", -1);
          // -1 is the only negative value with a meaning, so -2 is refused, while 0 passes as a
          // distance.
          if (device.range < 0 && device.range != -1)
            binding.fail("key 'range' is a distance in metres, or -1 for everywhere");
          // A limited range is measured from somewhere, so there must be a site or a body to give
          // the position. With -1 no origin is needed.
          if (device.range >= 0 && device.site < 0 && robot.body < 0)
            binding.fail("an emitter with a range needs a site or a robot with a body");
          binding.check_all_used("kind, site, channel, range");
        } else {
          binding.check_all_used("kind, site, channel");
        }
        break;
    }
    // Applies to light, pen and gps, the kinds that need a body and have a site. An emitter's or
    // receiver's site may lie elsewhere in the world.
    if (device.site >= 0 && robot.body >= 0 &&
        model_->body_rootid[model_->site_bodyid[device.site]] != robot.body && needs_body)
      binding.fail("site '" + std::string(mj_id2name(model_, mjOBJ_SITE, device.site)) +
                   "' is not on the robot's body");
    return device;
  }

  // Looks up the custom numeric named with the prefix, so 'response=ir' finds 'response:ir'. Its
  // flat numbers are taken in pairs: 0 100 0.1 80 becomes the points (0, 100) and (0.1, 80).
  // table_problem has to pass the values before the loop reads them.
  ResponseTable response(Binding& binding) {
    std::string table = binding.text("response");
    int id = mj_name2id(model_, mjOBJ_NUMERIC, (response_prefix + table).c_str());
    if (id < 0)
      binding.fail("no custom numeric named '" + std::string(response_prefix) + table + "'");
    const double* values = model_->numeric_data + model_->numeric_adr[id];
    int count = model_->numeric_size[id];
    std::string problem = table_problem(values, count);
    if (!problem.empty()) binding.fail("response table '" + table + "': " + problem);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; i += 2) points.emplace_back(values[i], values[i + 1]);
    return ResponseTable(std::move(points));
  }

  // mj_name2id gives -1 for an unknown name; stopping here keeps that from being used as an index
  // into the model's arrays.
  int element(Binding& binding, mjtObj type, const char* what, const std::string& name) {
    int id = mj_name2id(model_, type, name.c_str());
    if (id < 0) binding.fail("no " + std::string(what) + " named '" + name + "'");
    return id;
  }

  std::string file_;
  const mjModel* model_;
  std::set<int> seen_bodies_;
};

}  // namespace

// The words match those that device() accepts for 'kind', so a new kind has to be added in both
// places. The switch has no default, which lets compilers warn about a missing case.
const char* device_kind_name(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::distance:
      return "distance";
    case DeviceKind::light:
      return "light";
    case DeviceKind::touch:
      return "touch";
    case DeviceKind::led:
      return "led";
    case DeviceKind::pen:
      return "pen";
    case DeviceKind::gps:
      return "gps";
    case DeviceKind::emitter:
      return "emitter";
    case DeviceKind::receiver:
      return "receiver";
  }
  return "?";
}

// The returned WorldFile owns the model, and its robots carry ids into that model, so keep the two
// together.
WorldFile load_world(const std::filesystem::path& file) {
  WorldFile world;
  world.path = file;
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing a filesystem
  // error, so that case too ends as a WorldFileError.
  if (!std::filesystem::is_regular_file(file, error))
    throw WorldFileError(file.string() + ": no such world file");
  char message[1024] = "";
  // mj_loadXML returns null on failure and writes the reason into message.
  world.model.reset(mj_loadXML(file.c_str(), nullptr, message, sizeof message));
  if (!world.model) throw WorldFileError(file.string() + ": " + message);
  world.robots = read_bindings(file.string(), world.model.get());
  return world;
}

// Works on a model that is already compiled; file is not opened, only quoted in errors.
std::vector<RobotBinding> read_bindings(const std::string& file, const mjModel* model) {
  return Loader(file, model).robots();
}

}  // namespace arena::world
