#include "robot_copies.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arena/text/similar_names.h"
#include "arena/world/loading/stream_seed.h"
#include "binding_keys.h"
#include "copy_layout.h"
#include "copy_names.h"
#include "document_elements.h"
#include "geom_reach.h"
#include "load_stop.h"

namespace arena::world {
namespace {

using tinyxml2::XMLElement;

constexpr const char* copies_prefix = "copies:";
constexpr const char* robot_prefix = "robot:";
constexpr const char* device_prefix = "device:";
constexpr const char* copies_keys = "count, layout, region, spacing, footprint, seed";

// The namespaces of MJCF's names that a copy renames or points at: a body and a joint may share a
// name, two bodies may not.
enum class Kind {
  none,
  body,
  joint,
  geom,
  site,
  camera,
  light,
  tendon,
  actuator,
  sensor,
  pair,
  exclude,
  equality,
  text,
  count
};
constexpr std::size_t kind_count = static_cast<std::size_t>(Kind::count);

// Names by their namespace.
template <typename Value>
using ByKind = std::array<Value, kind_count>;
using Names = ByKind<std::unordered_set<std::string>>;

std::size_t index(Kind kind) {
  return static_cast<std::size_t>(kind);
}

bool starts_with(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::string tag(const XMLElement& element) {
  return element.Name();
}

// The namespace of an element's own name, by its tag and the section it stands in.
Kind kind_of(const XMLElement& element) {
  const XMLElement* parent = element.Parent() ? element.Parent()->ToElement() : nullptr;
  std::string section = parent ? parent->Name() : "";
  std::string name = tag(element);
  if (section == "actuator") return Kind::actuator;
  if (section == "sensor") return Kind::sensor;
  if (section == "tendon") return Kind::tendon;
  if (section == "contact") return name == "pair" ? Kind::pair : Kind::exclude;
  if (section == "equality") return Kind::equality;
  if (section == "custom") return name == "text" ? Kind::text : Kind::none;
  if (section == "default") return Kind::none;
  static const std::unordered_map<std::string, Kind> in_bodies = {
      {"body", Kind::body},  {"joint", Kind::joint}, {"freejoint", Kind::joint},
      {"geom", Kind::geom},  {"site", Kind::site},   {"camera", Kind::camera},
      {"light", Kind::light}};
  auto found = in_bodies.find(name);
  return found == in_bodies.end() ? Kind::none : found->second;
}

Kind kind_named(const std::string& type) {
  static const std::unordered_map<std::string, Kind> kinds = {
      {"body", Kind::body},    {"xbody", Kind::body},    {"joint", Kind::joint},
      {"geom", Kind::geom},    {"site", Kind::site},     {"camera", Kind::camera},
      {"light", Kind::light},  {"tendon", Kind::tendon}, {"actuator", Kind::actuator},
      {"sensor", Kind::sensor}};
  auto found = kinds.find(type);
  return found == kinds.end() ? Kind::none : found->second;
}

// The namespace of the name that an attribute of element refers to; none for one that names no
// body, joint, geom, site, camera, light, tendon, actuator or sensor.
Kind referred_kind(const XMLElement& element, const std::string& attribute) {
  static const std::unordered_map<std::string, Kind> attributes = {
      {"body", Kind::body},      {"body1", Kind::body},          {"body2", Kind::body},
      {"target", Kind::body},    {"joint", Kind::joint},         {"joint1", Kind::joint},
      {"joint2", Kind::joint},   {"jointinparent", Kind::joint}, {"geom", Kind::geom},
      {"geom1", Kind::geom},     {"geom2", Kind::geom},          {"site", Kind::site},
      {"refsite", Kind::site},   {"slidersite", Kind::site},     {"cranksite", Kind::site},
      {"sidesite", Kind::site},  {"tendon", Kind::tendon},       {"tendon1", Kind::tendon},
      {"tendon2", Kind::tendon}, {"actuator", Kind::actuator}};
  if (attribute == "objname") return kind_named(WorldDocument::attribute(element, "objtype"));
  if (attribute == "refname") return kind_named(WorldDocument::attribute(element, "reftype"));
  auto found = attributes.find(attribute);
  return found == attributes.end() ? Kind::none : found->second;
}

// Points every reference in element and its descendants to one of names at the copy of that
// name; with change false, only says whether there is one.
bool point_at_copy(XMLElement& element, const Names& names, const std::string& suffix,
                   bool change) {
  bool found = false;
  visit_tree(element, [&](XMLElement& each) {
    std::vector<std::pair<std::string, std::string>> pointed;
    for (const tinyxml2::XMLAttribute* attribute = each.FirstAttribute(); attribute;
         attribute = attribute->Next()) {
      Kind kind = referred_kind(each, attribute->Name());
      if (kind == Kind::none || !names[index(kind)].count(attribute->Value())) continue;
      found = true;
      pointed.emplace_back(attribute->Name(), attribute->Value() + suffix);
    }
    if (change)
      for (const auto& [attribute, value] : pointed)
        each.SetAttribute(attribute.c_str(), value.c_str());
  });
  return found;
}

// The keys of robot and device bindings whose values name elements (a comma-separated list of
// them for lights).
const std::unordered_map<std::string, Kind>& binding_key_kinds() {
  static const std::unordered_map<std::string, Kind> keys = {
      {"body", Kind::body},      {"left_wheel", Kind::actuator}, {"right_wheel", Kind::actuator},
      {"sensor", Kind::sensor},  {"site", Kind::site},           {"geom", Kind::geom},
      {"camera", Kind::camera},  {"actuator", Kind::actuator},   {"left", Kind::actuator},
      {"right", Kind::actuator}, {"lights", Kind::light},        {"joint", Kind::joint}};
  return keys;
}

Kind binding_key_kind(const std::string& key) {
  auto found = binding_key_kinds().find(key);
  return found == binding_key_kinds().end() ? Kind::none : found->second;
}

// A binding's data with each element name of the robot that it holds pointed at the copy's.
std::string binding_of_copy(const std::string& data, const Names& names,
                            const std::string& suffix) {
  std::istringstream words(data);
  std::string word, copy;
  while (words >> word) {
    auto equals = word.find('=');
    Kind kind = equals == std::string::npos ? Kind::none : binding_key_kind(word.substr(0, equals));
    if (kind != Kind::none)
      word = word.substr(0, equals + 1) +
             names_of_copy(word.substr(equals + 1), names[index(kind)], suffix);
    copy += (copy.empty() ? "" : " ") + word;
  }
  return copy;
}

std::vector<XMLElement*> custom_texts(XMLElement& root) {
  std::vector<XMLElement*> texts;
  for (XMLElement* custom : children(root, "custom"))
    for (XMLElement* text : children(*custom, "text")) texts.push_back(text);
  return texts;
}

// K when name is one of originals with _K, K below count; -1 otherwise.
int copy_number(const std::string& name, const std::unordered_set<std::string>& originals,
                int count) {
  std::size_t underscore = name.rfind('_');
  if (underscore == std::string::npos || !originals.count(name.substr(0, underscore))) return -1;
  return copy_suffix(name.substr(underscore + 1), count);
}

// The keys of a copies text, read with the file and the line in their messages, with the command
// line's settings of them (`--set copies:ROBOT.KEY=VALUE`) applied in order.
BindingKeys request_keys(const WorldDocument& document, const XMLElement& request) {
  std::string name = WorldDocument::attribute(request, "name");
  BindingKeys keys(fmt::format("{}:{}", document.file.string(), request.GetLineNum()), name,
                   WorldDocument::attribute(request, "data"));
  for (const BindingOverride& setting : document.parameters.overrides)
    if (setting.owner == name) keys.override_key(setting.key, setting.value, setting.setting);
  return keys;
}

// Every `--set copies:ROBOT.KEY=VALUE` names a copies text of the world.
void check_copies_settings(const WorldDocument& document,
                           const std::vector<XMLElement*>& requests) {
  std::vector<std::string> names;
  for (const XMLElement* request : requests)
    names.push_back(WorldDocument::attribute(*request, "name"));
  for (const BindingOverride& setting : document.parameters.overrides) {
    if (!starts_with(setting.owner, copies_prefix) ||
        std::find(names.begin(), names.end(), setting.owner) != names.end())
      continue;
    std::string texts;
    for (const std::string& name : names) texts += (texts.empty() ? "" : ", ") + name;
    std::string meant = text::near_miss_among(setting.owner, names);
    throw WorldFileError(fmt::format(
        "{}: --set {}: the world has no custom text '{}'{} ({}; a key of every copy's own "
        "binding is set as ROBOT.KEY=VALUE, of its device as ROBOT.DEVICE.KEY=VALUE)",
        document.file.string(), setting.setting, setting.owner,
        meant.empty() ? "" : "; did you mean '" + meant + "'?",
        texts.empty() ? "it has no copies texts" : "its copies texts: " + texts));
  }
}

// Key 'count' of a copies text: a whole number from 1 to most_copies.
int copy_count(BindingKeys& keys) {
  std::string written = keys.text("count");
  double count = keys.number("count", 0);
  if (count != std::floor(count)) keys.fail("key 'count': expected a whole number");
  if (count < 1) keys.fail(fmt::format("count {}: a robot has at least one copy", written));
  if (count > most_copies)
    keys.fail(fmt::format("count {}: a world holds at most {} copies", written, most_copies));
  return static_cast<int>(count);
}

// What every copies text of the world asks, before any is expanded: counts within the bound,
// all together too, and robots as the file writes them, not copies that another text makes.
void check_requests(const WorldDocument& document, XMLElement& root,
                    const std::vector<XMLElement*>& requests) {
  std::unordered_set<std::string> written;
  for (XMLElement* text : custom_texts(root)) {
    std::string name = WorldDocument::attribute(*text, "name");
    if (starts_with(name, robot_prefix))
      written.insert(name.substr(std::string(robot_prefix).size()));
  }
  std::vector<int> counts;
  long total = 0;
  for (XMLElement* request : requests) {
    BindingKeys keys = request_keys(document, *request);
    counts.push_back(copy_count(keys));
    total += counts.back();
    if (total > most_copies)
      keys.fail(
          fmt::format("count {}: the world's copies texts would make {} copies together, and "
                      "a world holds at most {}",
                      counts.back(), total, most_copies));
  }
  auto robot_of = [](const XMLElement& request) {
    return WorldDocument::attribute(request, "name").substr(std::string(copies_prefix).size());
  };
  for (XMLElement* request : requests) {
    std::string robot = robot_of(*request);
    if (written.count(robot)) continue;
    for (std::size_t other = 0; other < requests.size(); ++other) {
      std::string original = robot_of(*requests[other]);
      if (copy_number(robot, {original}, counts[other]) < 0) continue;
      document.fail(*request,
                    fmt::format("robot '{}' is a copy that copies:{} at line {} makes, and a copy "
                                "cannot itself be copied: copy robot '{}' instead (a larger count)",
                                robot, original, requests[other]->GetLineNum(), original));
    }
  }
}

struct MjModelDeleter {
  void operator()(mjModel* model) const { mj_deleteModel(model); }
};
struct MjDataDeleter {
  void operator()(mjData* data) const { mj_deleteData(data); }
};

// The robot as written, and what its copies are made from.
struct Original {
  std::string name;
  XMLElement* binding = nullptr;  // robot:NAME
  std::vector<XMLElement*> devices;
  XMLElement* body = nullptr;
  // Per section, the elements that name the robot's.
  std::vector<std::vector<XMLElement*>> referring;
  Names names;        // of the robot's elements and of those that refer to them
  double height = 0;  // of its body, metres
  std::array<double, 4> turn{1, 0, 0, 0};  // its body's orientation, a quaternion
  double reach = 0;                        // its geoms' reach from its body's origin in x/y
  int actuators = 0;                       // among the elements that refer to it
};

class Expansion {
 public:
  Expansion(WorldDocument& document, XMLElement& root, XMLElement& request)
      : document_(document), root_(root), request_(request) {}

  void run() {
    original_.name =
        WorldDocument::attribute(request_, "name").substr(std::string(copies_prefix).size());
    BindingKeys keys = request_keys(document_, request_);
    CopyLayout layout = read_layout(keys);
    find_robot();
    if (!children(root_, "keyframe").empty())
      fail(
          "a world with a <keyframe> holds no copies: its keys' qpos would have to hold every "
          "copy's");
    find_referring_elements();
    bool measured = !keys.has("footprint");
    if (measured || layout.random) measure();
    layout.footprint = measured ? original_.reach : keys.positive("footprint", 0);
    layout.spacing = keys.positive("spacing", 2 * layout.footprint);
    if (layout.spacing < 2 * layout.footprint - 1e-9)
      keys.fail(
          fmt::format("spacing {:g} m is less than robot '{}''s footprint, {:g} m across: "
                      "neighbours would overlap",
                      layout.spacing, original_.name, 2 * layout.footprint));
    keys.check_all_used(copies_keys);
    // Where the copies stand first: a region too small for them is said before anything is
    // looked up for each copy.
    std::string problem;
    std::vector<CopyPlace> places = place_copies(layout, original_.name, document_.file, problem);
    if (!problem.empty()) fail(problem);
    check_names_free(layout.count);
    RobotCopies made{original_.name, layout.count, {}};
    for (const auto& [key, kind] : binding_key_kinds())
      made.element_names[key] = original_.names[index(kind)];
    made.actuators = original_.actuators;
    // Counted before the copies are made: they take the written robot's place, and its body
    // is gone once they stand.
    for (XMLElement* each : children(*original_.body))
      made.free_joints +=
          tag(*each) == "freejoint" ||
          (tag(*each) == "joint" && WorldDocument::attribute(*each, "type") == "free");
    make_copies(places);
    document_.copies.push_back(std::move(made));
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const { document_.fail(request_, problem); }

  CopyLayout read_layout(BindingKeys& keys) const {
    CopyLayout layout;
    layout.count = copy_count(keys);
    std::string kind = keys.has("layout") ? keys.text("layout") : "grid";
    if (kind != "grid" && kind != "random")
      keys.fail("layout '" + kind + "': expected grid or random");
    layout.random = kind == "random";
    // Checked as numbers, read again as doubles: a region's edges are metres to the last digit.
    keys.numbers("region", 4, -1e6, 1e6);
    std::string region = keys.text("region");
    std::replace_if(
        region.begin(), region.end(), [](char c) { return c == ','; }, ' ');
    std::istringstream(region) >> layout.x0 >> layout.y0 >> layout.x1 >> layout.y1;
    if (!(layout.x0 < layout.x1 && layout.y0 < layout.y1))
      keys.fail("region '" + keys.text("region") +
                "': expected x0,y0,x1,y1 with x0 < x1 and y0 < y1");
    if (keys.has("seed") && !layout.random)
      keys.fail("a seed places random copies (layout=random)");
    if (keys.has("seed")) {
      int seed = keys.integer("seed", 1);
      if (seed < 0) keys.fail("seed " + keys.text("seed") + " is negative");
      layout.seed = static_cast<std::uint64_t>(seed);
    } else {
      // Without a seed of its own the layout is the run's: --seed moves the copies, as it moves
      // the noise, and the robot's name gives each copies text a stream of its own (the device
      // name is empty, which no device's is).
      layout.seed = stream_seed(document_.parameters.seed, original_.name, "");
    }
    return layout;
  }

  void find_robot() {
    std::vector<std::string> robots;
    for (XMLElement* text : custom_texts(root_)) {
      std::string name = WorldDocument::attribute(*text, "name");
      if (name == robot_prefix + original_.name) original_.binding = text;
      if (starts_with(name, robot_prefix))
        robots.push_back(name.substr(std::string(robot_prefix).size()));
      if (starts_with(name, device_prefix + original_.name + ":"))
        original_.devices.push_back(text);
    }
    if (!original_.binding) {
      std::string meant = text::near_miss_among(original_.name, robots);
      fail(fmt::format("no robot is named '{}'{} (the robots: {})", original_.name,
                       meant.empty() ? "" : "; did you mean '" + meant + "'?",
                       robot_list(robots, document_.copies)));
    }
    BindingKeys keys(document_.file.string(), WorldDocument::attribute(*original_.binding, "name"),
                     WorldDocument::attribute(*original_.binding, "data"));
    if (keys.has("supervisor") && keys.flag("supervisor", false))
      fail("robot '" + original_.name + "' is a supervisor: a world has one, not copies of it");
    if (!keys.has("body")) fail("robot '" + original_.name + "' has no body to copy");
    std::string body = keys.text("body");
    if (XMLElement* world = root_.FirstChildElement("worldbody"))
      for (XMLElement* each : children(*world, "body"))
        if (WorldDocument::attribute(*each, "name") == body) original_.body = each;
    if (!original_.body)
      fail("robot '" + original_.name + "''s body '" + body +
           "' is not a top-level body (a child of <worldbody>)");
    visit_tree(*original_.body, [&](XMLElement& each) {
      Kind kind = kind_of(each);
      if (kind != Kind::none && each.Attribute("name"))
        original_.names[index(kind)].insert(each.Attribute("name"));
    });
    std::istringstream position(WorldDocument::attribute(*original_.body, "pos"));
    double x = 0, y = 0;
    position >> x >> y >> original_.height;
  }

  // What drives, senses or ties the robot's elements, section by section in the order in which
  // their names are referred to: tendons (of joints, sites and geoms) before the actuators that
  // pull them, actuators before the sensors that read them.
  void find_referring_elements() {
    for (const char* section : {"tendon", "actuator", "sensor", "contact", "equality"})
      for (XMLElement* part : children(root_, section)) {
        std::vector<XMLElement*> referring;
        for (XMLElement* each : children(*part)) {
          if (!point_at_copy(*each, original_.names, "", false)) continue;
          referring.push_back(each);
          Kind kind = kind_of(*each);
          original_.actuators += kind == Kind::actuator;
          if (each->Attribute("name")) original_.names[index(kind)].insert(each->Attribute("name"));
        }
        if (!referring.empty()) original_.referring.push_back(std::move(referring));
      }
  }

  // The robot's height, turn and reach, from MuJoCo's model of the world as it stood before any
  // copies were made (with the robots that models placed in it): each robot once, whatever the
  // copies that other copies texts made before this one.
  void measure() {
    char error[1000] = "";
    tinyxml2::XMLPrinter printer;
    document_.before_copies->Print(&printer);
    std::unique_ptr<mjModel, MjModelDeleter> model(
        compile_world_text(document_.file, printer.CStr(), error, sizeof error));
    if (!model) fail(std::string("MuJoCo cannot load the world as written: ") + error);
    std::unique_ptr<mjData, MjDataDeleter> data(mj_makeData(model.get()));
    mj_kinematics(model.get(), data.get());
    int body = mj_name2id(model.get(), mjOBJ_BODY,
                          WorldDocument::attribute(*original_.body, "name").c_str());
    if (body < 0)
      fail("robot '" + original_.name + "''s body '" +
           WorldDocument::attribute(*original_.body, "name") +
           "' is not in MuJoCo's model of the world as written, which it is measured in");
    original_.height = model->body_pos[3 * body + 2];
    for (int i = 0; i < 4; ++i)
      original_.turn[static_cast<std::size_t>(i)] = model->body_quat[4 * body + i];
    for (int g = 0; g < model->ngeom; ++g)
      if (model->body_rootid[model->geom_bodyid[g]] == body && model->geom_type[g] != mjGEOM_PLANE)
        original_.reach = std::max(
            original_.reach, horizontal_reach(model.get(), data.get(), g, data->xpos + 3 * body));
    if (original_.reach <= 0)
      fail("robot '" + original_.name +
           "' has no geom to measure its footprint by: give footprint=R");
  }

  // The names the copies take must be free: in each namespace, among the elements that stay. A
  // copy's name is an original's with _K, K below the count: each name that stays is read once,
  // whatever the count.
  void check_names_free(int count) const {
    std::unordered_set<const XMLElement*> replaced = {original_.body, original_.binding, &request_};
    for (XMLElement* device : original_.devices) replaced.insert(device);
    for (const auto& section : original_.referring)
      for (XMLElement* each : section) replaced.insert(each);
    std::vector<std::string> texts = {robot_prefix + original_.name};
    for (XMLElement* device : original_.devices)
      texts.push_back(WorldDocument::attribute(*device, "name"));
    int first = count;  // the first copy whose name is taken
    std::string name;
    const XMLElement* holder = nullptr;
    std::vector<XMLElement*> pending = {&root_};
    while (!pending.empty()) {
      end_load_if_stopped(document_.file);
      XMLElement* each = pending.back();
      pending.pop_back();
      if (replaced.count(each)) continue;
      Kind kind = kind_of(*each);
      if (kind != Kind::none && each->Attribute("name")) {
        std::string taken = each->Attribute("name");
        int copy = copy_number(taken, original_.names[index(kind)], count);
        for (const std::string& text : texts) {
          int of_text = kind == Kind::text ? text_copy_number(taken, text, count) : -1;
          if (of_text >= 0 && (copy < 0 || of_text < copy)) copy = of_text;
        }
        if (copy >= 0 && copy < first) {
          first = copy;
          name = taken;
          holder = each;
        }
      }
      for (XMLElement* child = each->LastChildElement(); child;
           child = child->PreviousSiblingElement())
        pending.push_back(child);
    }
    if (holder)
      fail(fmt::format("copy {} of robot '{}' would take the name '{}', which <{}> at line {} has",
                       first, original_.name, name, holder->Name(), holder->GetLineNum()));
  }

  // K when taken is robot:NAME_K or device:NAME_K:DEVICE of text, the original's robot:NAME or
  // device:NAME:DEVICE, with K below count; -1 otherwise.
  int text_copy_number(const std::string& taken, const std::string& text, int count) const {
    std::size_t end = text.find(':') + 1 + original_.name.size();
    std::string head = text.substr(0, end) + "_", tail = text.substr(end);
    if (taken.size() <= head.size() + tail.size() || !starts_with(taken, head) ||
        taken.compare(taken.size() - tail.size(), tail.size(), tail) != 0)
      return -1;
    return copy_suffix(taken.substr(head.size(), taken.size() - head.size() - tail.size()), count);
  }

  // robot:NAME and device:NAME:DEVICE of the copy with suffix.
  std::string text_of_copy(const std::string& text, const std::string& suffix) const {
    std::size_t end = text.find(':') + 1 + original_.name.size();
    return text.substr(0, end) + suffix + text.substr(end);
  }

  void make_copies(const std::vector<CopyPlace>& places) {
    std::vector<XMLElement*> texts = {original_.binding};
    texts.insert(texts.end(), original_.devices.begin(), original_.devices.end());
    XMLElement* last_body = original_.body;
    XMLElement* last_text = texts.back();
    std::vector<XMLElement*> last_referring;
    for (const auto& section : original_.referring) last_referring.push_back(section.back());
    for (std::size_t k = 0; k < places.size(); ++k) {
      end_load_if_stopped(document_.file);
      std::string suffix = "_" + std::to_string(k);
      last_body = insert_after(last_body, body_copy(places[k], suffix));
      for (std::size_t s = 0; s < original_.referring.size(); ++s)
        for (XMLElement* each : original_.referring[s]) {
          XMLElement* copy = clone(*each);
          point_at_copy(*copy, original_.names, suffix, true);
          if (copy->Attribute("name"))
            copy->SetAttribute("name", (copy->Attribute("name") + suffix).c_str());
          last_referring[s] = insert_after(last_referring[s], copy);
        }
      for (XMLElement* text : texts) {
        XMLElement* copy = clone(*text);
        copy->SetAttribute("name",
                           text_of_copy(WorldDocument::attribute(*text, "name"), suffix).c_str());
        copy->SetAttribute("data", binding_of_copy(WorldDocument::attribute(*text, "data"),
                                                   original_.names, suffix)
                                       .c_str());
        last_text = insert_after(last_text, copy);
      }
    }
    remove(original_.body);
    for (const auto& section : original_.referring)
      for (XMLElement* each : section) remove(each);
    for (XMLElement* text : texts) remove(text);
    remove(&request_);
  }

  XMLElement* body_copy(const CopyPlace& place, const std::string& suffix) {
    XMLElement* copy = clone(*original_.body);
    point_at_copy(*copy, original_.names, suffix, true);
    visit_tree(*copy, [&](XMLElement& each) {
      if (kind_of(each) != Kind::none && each.Attribute("name"))
        each.SetAttribute("name", (each.Attribute("name") + suffix).c_str());
    });
    copy->SetAttribute("pos", fmt::format("{} {} {}", place.x, place.y, original_.height).c_str());
    if (place.yaw != 0) {
      // The copy turned about the vertical by yaw, after its own turn.
      mjtNum yaw[4] = {std::cos(place.yaw / 2), 0, 0, std::sin(place.yaw / 2)};
      mjtNum turned[4];
      mju_mulQuat(turned, yaw, original_.turn.data());
      for (const char* orientation : {"quat", "euler", "axisangle", "xyaxes", "zaxis"})
        copy->DeleteAttribute(orientation);
      copy->SetAttribute(
          "quat", fmt::format("{} {} {} {}", turned[0], turned[1], turned[2], turned[3]).c_str());
    }
    return copy;
  }

  XMLElement* clone(const XMLElement& element) { return clone_into(document_.xml, element); }
  static void remove(XMLElement* element) { element->Parent()->DeleteChild(element); }

  WorldDocument& document_;
  XMLElement& root_;
  XMLElement& request_;
  Original original_;
};

}  // namespace

bool expand_robot_copies(WorldDocument& document) {
  XMLElement* root = document.xml.RootElement();
  if (!root) return false;
  std::vector<XMLElement*> requests;
  for (XMLElement* text : custom_texts(*root))
    if (starts_with(WorldDocument::attribute(*text, "name"), copies_prefix))
      requests.push_back(text);
  check_copies_settings(document, requests);
  check_requests(document, *root, requests);
  if (!requests.empty()) {
    document.before_copies = std::make_unique<tinyxml2::XMLDocument>();
    document.xml.DeepCopy(document.before_copies.get());
  }
  for (XMLElement* request : requests) Expansion(document, *root, *request).run();
  return !requests.empty();
}

}  // namespace arena::world
