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
#include "binding_keys.h"
#include "copy_layout.h"
#include "geom_reach.h"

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

template <typename Visit>
void visit_tree(XMLElement& element, const Visit& visit) {
  visit(element);
  for (XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    visit_tree(*child, visit);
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
Kind binding_key_kind(const std::string& key) {
  static const std::unordered_map<std::string, Kind> keys = {
      {"body", Kind::body},      {"left_wheel", Kind::actuator}, {"right_wheel", Kind::actuator},
      {"sensor", Kind::sensor},  {"site", Kind::site},           {"geom", Kind::geom},
      {"camera", Kind::camera},  {"actuator", Kind::actuator},   {"left", Kind::actuator},
      {"right", Kind::actuator}, {"lights", Kind::light}};
  auto found = keys.find(key);
  return found == keys.end() ? Kind::none : found->second;
}

// A binding's data with each element name of the robot that it holds pointed at the copy's.
std::string binding_of_copy(const std::string& data, const Names& names,
                            const std::string& suffix) {
  std::istringstream words(data);
  std::string word, copy;
  while (words >> word) {
    auto equals = word.find('=');
    Kind kind = equals == std::string::npos ? Kind::none : binding_key_kind(word.substr(0, equals));
    if (kind != Kind::none) {
      std::string value = word.substr(equals + 1), pointed;
      std::size_t start = 0;
      for (;;) {
        std::size_t comma = value.find(',', start);
        std::string part = value.substr(start, comma - start);
        pointed += part + (names[index(kind)].count(part) ? suffix : "");
        if (comma == std::string::npos) break;
        pointed += ',';
        start = comma + 1;
      }
      word = word.substr(0, equals + 1) + pointed;
    }
    copy += (copy.empty() ? "" : " ") + word;
  }
  return copy;
}

std::vector<XMLElement*> children(XMLElement& parent, const char* name = nullptr) {
  std::vector<XMLElement*> found;
  for (XMLElement* child = parent.FirstChildElement(name); child;
       child = child->NextSiblingElement(name))
    found.push_back(child);
  return found;
}

std::vector<XMLElement*> custom_texts(XMLElement& root) {
  std::vector<XMLElement*> texts;
  for (XMLElement* custom : children(root, "custom"))
    for (XMLElement* text : children(*custom, "text")) texts.push_back(text);
  return texts;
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
};

class Expansion {
 public:
  Expansion(WorldDocument& document, XMLElement& root, XMLElement& request)
      : document_(document), root_(root), request_(request) {}

  void run() {
    original_.name =
        WorldDocument::attribute(request_, "name").substr(std::string(copies_prefix).size());
    BindingKeys keys(fmt::format("{}:{}", document_.file.string(), request_.GetLineNum()),
                     WorldDocument::attribute(request_, "name"),
                     WorldDocument::attribute(request_, "data"));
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
    check_names_free(layout.count);
    std::string problem;
    std::vector<CopyPlace> places = place_copies(layout, original_.name, problem);
    if (!problem.empty()) fail(problem);
    make_copies(places);
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const { document_.fail(request_, problem); }

  CopyLayout read_layout(BindingKeys& keys) const {
    CopyLayout layout;
    keys.text("count");
    layout.count = keys.integer("count", 0);
    if (layout.count < 1)
      keys.fail(fmt::format("count {}: a robot has at least one copy", layout.count));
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
    int seed = keys.integer("seed", 1);
    if (seed < 0) keys.fail("seed " + keys.text("seed") + " is negative");
    layout.seed = static_cast<std::uint64_t>(seed);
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
      std::string all;
      for (const std::string& robot : robots) all += (all.empty() ? "'" : ", '") + robot + "'";
      fail(fmt::format("no robot is named '{}'{} (the robots: {})", original_.name,
                       meant.empty() ? "" : "; did you mean '" + meant + "'?",
                       all.empty() ? "none" : all));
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
          if (each->Attribute("name")) original_.names[index(kind)].insert(each->Attribute("name"));
        }
        if (!referring.empty()) original_.referring.push_back(std::move(referring));
      }
  }

  // The robot's height, turn and reach, from MuJoCo's model of the file as written.
  void measure() {
    char error[1000] = "";
    std::unique_ptr<mjModel, MjModelDeleter> model(
        mj_loadXML(document_.file.c_str(), nullptr, error, sizeof error));
    if (!model) fail(std::string("MuJoCo cannot load the world as written: ") + error);
    std::unique_ptr<mjData, MjDataDeleter> data(mj_makeData(model.get()));
    mj_kinematics(model.get(), data.get());
    int body = mj_name2id(model.get(), mjOBJ_BODY,
                          WorldDocument::attribute(*original_.body, "name").c_str());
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

  // The names the copies take must be free: in each namespace, among the elements that stay.
  void check_names_free(int count) {
    std::unordered_set<const XMLElement*> replaced = {original_.body, original_.binding, &request_};
    for (XMLElement* device : original_.devices) replaced.insert(device);
    for (const auto& section : original_.referring)
      for (XMLElement* each : section) replaced.insert(each);
    ByKind<std::unordered_map<std::string, const XMLElement*>> taken;
    std::vector<XMLElement*> pending = {&root_};
    while (!pending.empty()) {
      XMLElement* each = pending.back();
      pending.pop_back();
      if (replaced.count(each)) continue;
      Kind kind = kind_of(*each);
      if (kind != Kind::none && each->Attribute("name"))
        taken[index(kind)].emplace(each->Attribute("name"), each);
      for (XMLElement* child = each->FirstChildElement(); child;
           child = child->NextSiblingElement())
        pending.push_back(child);
    }
    std::vector<std::string> texts = {robot_prefix + original_.name};
    for (XMLElement* device : original_.devices)
      texts.push_back(WorldDocument::attribute(*device, "name"));
    for (int k = 0; k < count; ++k) {
      std::string suffix = "_" + std::to_string(k);
      for (std::size_t kind = 0; kind < kind_count; ++kind)
        for (const std::string& name : original_.names[kind])
          check_free(taken[kind], name + suffix, k);
      for (const std::string& text : texts)
        check_free(taken[index(Kind::text)], text_of_copy(text, suffix), k);
    }
  }

  void check_free(const std::unordered_map<std::string, const XMLElement*>& taken,
                  const std::string& name, int copy) const {
    auto found = taken.find(name);
    if (found == taken.end()) return;
    fail(fmt::format("copy {} of robot '{}' would take the name '{}', which <{}> at line {} has",
                     copy, original_.name, name, found->second->Name(),
                     found->second->GetLineNum()));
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

  XMLElement* clone(const XMLElement& element) {
    return element.DeepClone(&document_.xml)->ToElement();
  }
  static XMLElement* insert_after(XMLElement* after, XMLElement* element) {
    after->Parent()->InsertAfterChild(after, element);
    return element;
  }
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
  for (XMLElement* request : requests) Expansion(document, *root, *request).run();
  return !requests.empty();
}

}  // namespace arena::world
