/*
 * Turns each world text that names a robot model into plain MJCF by merging a renamed copy of the
 * model's elements into the world's document. place_robot_models gathers the texts first and then
 * runs one Placement for each, in document order, so a later robot is checked against what earlier
 * ones brought. A Placement parses its text, loads the model into a document of its own, checks
 * it, and renames and poses it there. The world's tree is written only in the last step, insert(),
 * which works from the pointers and names that the earlier steps stored.
 */
#include "robot_models.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "arena/text/similar_names.h"
#include "binding_keys.h"
#include "document_elements.h"
#include "robot_model_files.h"

namespace arena::world {
namespace {

namespace fs = std::filesystem;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

constexpr const char* robot_prefix = "robot:";
constexpr const char* device_prefix = "device:";
constexpr const char* response_prefix = "response:";
constexpr const char* description_name = "model:description";
// The class that a model's top default becomes, prefixed NAME_ like the model's own classes.
constexpr const char* main_class = "main";

// rfind from position 0 tries the start alone, so a long text is not searched for a later match.
bool starts_with(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::string attribute(const XMLElement& element, const char* name) {
  return WorldDocument::attribute(element, name);
}

// The attributes of MJCF that refer to a named element (a class, an asset, a body, a joint ...).
bool is_reference(const char* attribute_name) {
  static const std::unordered_set<std::string> references = {
      "class",   "childclass", "material",      "texture",   "mesh",     "hfield",
      "skin",    "body",       "body1",         "body2",     "target",   "joint",
      "joint1",  "joint2",     "jointinparent", "geom",      "geom1",    "geom2",
      "site",    "refsite",    "slidersite",    "cranksite", "sidesite", "tendon",
      "tendon1", "tendon2",    "actuator",      "objname",   "refname"};
  return references.count(attribute_name) > 0;
}

// The keys of robot and device bindings whose values name elements (a comma-separated list of
// them for lights): a model's values that name its own elements are prefixed with them.
bool is_element_key(const std::string& key) {
  static const std::unordered_set<std::string> keys = {
      "body",   "left_wheel", "right_wheel", "sensor", "site",   "geom",
      "camera", "actuator",   "left",        "right",  "lights", "joint"};
  return keys.count(key) > 0;
}

// One key=value word of a binding, as written.
struct Word {
  std::string key;
  // Kept with its '=': "body=base" gives "=base" and a bare word gives "". Joining key and value
  // thus restores the word exactly, and readers of the value drop its first character.
  std::string value;
};

// Splits at white space, and each word at its first '=': "args=--a=1" has the key "args" and the
// value "=--a=1". Repeated keys stay as separate words, in order.
std::vector<Word> words_of(const std::string& data) {
  std::vector<Word> words;
  std::istringstream in(data);
  std::string word;
  while (in >> word) {
    auto equals = word.find('=');
    if (equals == std::string::npos)
      words.push_back({word, ""});
    else
      words.push_back({word.substr(0, equals), word.substr(equals)});
  }
  return words;
}

// Puts one space between words, so words_of followed by data_of evens out white space;
// insert_response compares tables that way.
std::string data_of(const std::vector<Word>& words) {
  std::string data;
  for (const Word& word : words) data += (data.empty() ? "" : " ") + word.key + word.value;
  return data;
}

// The namespace of an element's name: bodies and joints may share a name, two bodies may not.
std::string name_space(const XMLElement& element) {
  const XMLElement* parent = element.Parent() ? element.Parent()->ToElement() : nullptr;
  std::string section = parent ? parent->Name() : "";
  std::string tag = element.Name();
  if (tag == "default") return "class";
  // Elements of different tags share one namespace in these sections: a <motor name="m"> and a
  // <velocity name="m"> both fall under "actuator" and clash.
  if (section == "actuator" || section == "sensor" || section == "tendon" || section == "equality")
    return section;
  if (section == "custom") return "custom";
  if (tag == "freejoint") return "joint";
  return tag;
}

// The name that element defines: a default's class, any other's name.
const char* defined_name(const XMLElement& element) {
  // Null when the attribute is missing, which callers take as an element without a name. On any
  // other element class is a reference, not a definition.
  return std::strcmp(element.Name(), "default") == 0 ? element.Attribute("class")
                                                     : element.Attribute("name");
}

// The names that the world's elements hold, by namespace, with the element holding each.
using Taken = std::map<std::string, std::map<std::string, const XMLElement*>>;

Taken taken_names(XMLElement& root) {
  Taken taken;
  visit_tree(root, [&](XMLElement& each) {
    if (&each == &root) return;
    // emplace keeps the first holder of a name, so messages point at its earliest place in the
    // document.
    if (const char* name = defined_name(each)) taken[name_space(each)].emplace(name, &each);
  });
  return taken;
}

// The effective value of a <compiler> setting of a document: the last one given, or fallback.
std::string compiler_setting(XMLElement& root, const char* setting, const char* fallback) {
  // Looks at direct children of the root alone. A later <compiler> without the setting leaves an
  // earlier value standing.
  std::string value = fallback;
  for (XMLElement* compiler : children(root, "compiler"))
    if (const char* given = compiler->Attribute(setting)) value = given;
  return value;
}

// The placement of one robot text, run once: its steps build on fields that earlier steps filled,
// and renaming a second time would prefix the names twice.
class Placement {
 public:
  Placement(WorldDocument& document, XMLElement& root, XMLElement& text)
      : document_(document), root_(root), text_(text) {
    // The text's name must start with "robot:", which the caller has tested: "robot:r1" gives
    // "r1".
    name_ = attribute(text, "name").substr(std::string(robot_prefix).size());
  }

  // The order matters. Names are collected from the whole file before the first is prefixed, since
  // a reference may stand ahead of its definition. Clashes are looked for after prefixing, because
  // the prefixed names are what the world receives, and before insert(), which would otherwise add
  // the robot's own names to the world being searched.
  void run() {
    read_placement();
    read_model();
    check_shape();
    check_compiler();
    collect_names();
    prefix_model();
    place_body();
    check_names_free();
    insert();
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const { document_.fail(text_, problem); }
  // A problem of the model file, said with the robot's text and the model's file and line.
  [[noreturn]] void fail_model(const XMLElement& element, const std::string& problem) const {
    fail(fmt::format("robot model '{}' ({}:{}): {}", model_, file_.string(), element.GetLineNum(),
                     problem));
  }

  void read_placement() {
    for (const Word& word : words_of(attribute(text_, "data"))) {
      if (word.key == "model")
        model_ = word.value.empty() ? "" : word.value.substr(1);
      else if (word.key == "pos" || word.key == "yaw")
        pose_data_ += " " + word.key + word.value;
      else
        overrides_.push_back(word);
    }
    if (model_.empty()) fail("key 'model': expected the name of a robot model or a file");
    // Given the pose words alone, so that the binding keys meant for the robot are not read here.
    // The label carries the file and line of the text for its messages.
    BindingKeys pose(fmt::format("{}:{}", document_.file.string(), text_.GetLineNum()),
                     attribute(text_, "name"), pose_data_);
    if (pose.has("pos")) {
      // Called for its check; the numbers are dropped. pos_ keeps the digits as written and only
      // trades commas for the spaces of MJCF: "1,2,0.5" becomes "1 2 0.5".
      pose.decimals("pos", 3);
      pos_ = pose.text("pos");
      std::replace(pos_.begin(), pos_.end(), ',', ' ');
    }
    if (pose.has("yaw")) {
      // The text is kept beside the number: empty means that no yaw was given, which yaw=0 is not,
      // and in a world of degrees it is written out without rounding.
      yaw_text_ = pose.text("yaw");
      yaw_ = pose.number("yaw", 0);
    }
  }

  void read_model() {
    // "tug" is looked up in the model folders, while "tug.xml" and "parts/tug" are paths.
    bool is_path = model_.find('/') != std::string::npos || fs::path(model_).extension() == ".xml";
    if (is_path) {
      // A relative path starts at the world file's folder, so the result does not depend on the
      // directory the process runs in.
      file_ =
          fs::path(model_).is_absolute() ? fs::path(model_) : document_.file.parent_path() / model_;
      // With an error code the test gives false for a path that cannot be examined, instead of
      // throwing, and the message below is used for that too.
      std::error_code error;
      if (!fs::is_regular_file(file_, error))
        fail(fmt::format("robot model file '{}' ({}) does not exist", model_, file_.string()));
    } else {
      std::vector<fs::path> folders = robot_model_folders();
      file_ = find_robot_model(model_, folders);
      if (file_.empty()) fail(unknown_model(folders));
    }
    if (model_xml_.LoadFile(file_.c_str()) != tinyxml2::XML_SUCCESS)
      fail(fmt::format("robot model '{}' ({}) is not well-formed XML: {}", model_, file_.string(),
                       model_xml_.ErrorStr()));
    model_root_ = model_xml_.RootElement();
    // A document may have no root element, so the pointer is tested before its name is read.
    if (!model_root_ || std::strcmp(model_root_->Name(), "mujoco") != 0)
      fail(fmt::format("robot model '{}' ({}) is not an MJCF file (<mujoco>)", model_,
                       file_.string()));
  }

  std::string unknown_model(const std::vector<fs::path>& folders) const {
    std::vector<std::string> names;
    for (const RobotModelFile& each : robot_model_files(folders)) names.push_back(each.name);
    std::string listed, looked;
    for (const std::string& each : names) listed += (listed.empty() ? "" : ", ") + each;
    for (const fs::path& each : folders) looked += (looked.empty() ? "" : ", ") + each.string();
    // Empty when no name comes close, and then the message leaves the suggestion out.
    std::string meant = text::near_miss_among(model_, names);
    return fmt::format("no robot model '{}'{}; models: {} (looked in {})", model_,
                       meant.empty() ? "" : "; did you mean '" + meant + "'?",
                       listed.empty() ? "none" : listed, looked);
  }

  // One body in the worldbody, the sections a robot brings, and what its custom section holds.
  void check_shape() {
    // Besides checking, this pass fills body_, top_default_, binding_, model_robot_, devices_ and
    // responses_. The later steps use body_ and binding_ without a null test, because a model
    // lacking either is refused here; top_default_ may stay null.
    static const std::set<std::string> sections = {
        "compiler",  "option", "size",     "visual", "statistic", "default",  "asset",
        "worldbody", "tendon", "actuator", "sensor", "contact",   "equality", "custom"};
    for (XMLElement* section : children(*model_root_)) {
      if (!sections.count(section->Name()))
        fail_model(*section, fmt::format("a robot model holds no <{}>", section->Name()));
      if (std::strcmp(section->Name(), "worldbody") == 0) {
        if (body_) fail_model(*section, "a robot model has one <worldbody>");
        std::vector<XMLElement*> inside = children(*section);
        if (inside.size() != 1 || std::strcmp(inside[0]->Name(), "body") != 0)
          fail_model(*section,
                     "the worldbody of a robot model holds one element, the robot's <body>");
        body_ = inside[0];
      }
      if (std::strcmp(section->Name(), "default") == 0) {
        if (top_default_) fail_model(*section, "a robot model has one top <default>");
        top_default_ = section;
      }
      if (std::strcmp(section->Name(), "custom") == 0) read_custom(*section);
    }
    if (!body_) fail_model(*model_root_, "a robot model has a <worldbody> with the robot's <body>");
    // insert() writes this name as the binding's body key when the model's binding gives none.
    if (attribute(*body_, "name").empty())
      fail_model(*body_, "the robot's <body> has a name (\"base\", say), which its binding names");
    if (!binding_) fail_model(*model_root_, "a robot model has a custom text robot:MODEL");
  }

  void read_custom(XMLElement& custom) {
    for (XMLElement* each : children(custom)) {
      std::string name = attribute(*each, "name");
      // Only a <numeric> counts as a response table; a <text> with such a name runs on to the
      // refusal at the end of the loop.
      bool table = std::strcmp(each->Name(), "numeric") == 0 && starts_with(name, response_prefix);
      if (table) {
        responses_.push_back(each);
        continue;
      }
      if (std::strcmp(each->Name(), "text") != 0)
        fail_model(*each, fmt::format("a robot model's custom section holds texts and response "
                                      "tables (<numeric name=\"response:...\">), not <{} "
                                      "name=\"{}\">",
                                      each->Name(), name));
      if (name == description_name) continue;
      if (starts_with(name, robot_prefix)) {
        if (binding_)
          fail_model(*each, fmt::format("a second robot binding '{}': a model is one robot", name));
        binding_ = each;
        // The name inside the file, which need not equal the name the model was looked up by.
        // device_name cuts it out of the device texts.
        model_robot_ = name.substr(std::string(robot_prefix).size());
      } else if (starts_with(name, device_prefix)) {
        devices_.push_back(each);
      } else {
        fail_model(*each, fmt::format("custom text '{}' is none that a robot model holds "
                                      "(robot:, device:, model:description)",
                                      name));
      }
    }
    // Checked after the loop because a device text may stand ahead of the robot text. The closing
    // ':' matters: for robot "a" it keeps out "device:ab:lidar".
    for (XMLElement* device : devices_)
      if (!starts_with(attribute(*device, "name"), device_prefix + model_robot_ + ":"))
        fail_model(*device, fmt::format("device '{}' is not one of the model's robot '{}'",
                                        attribute(*device, "name"), model_robot_));
  }

  // Settings of <compiler> that change what the numbers of the file mean: a model and the world
  // that places it must agree on each, those that the model leaves at their defaults too. The
  // folders of meshes and textures are the model's own and are followed.
  void check_compiler() {
    std::map<std::string, std::string> settings = {
        {"angle", "degree"}, {"eulerseq", "xyz"}, {"coordinate", "local"}};
    // Adds whatever else the model writes, with an empty fallback; emplace leaves the three
    // defaults above alone. Values are compared as text: a model with autolimits="true" under a
    // world that says nothing compares "true" with "" and is refused.
    for (XMLElement* compiler : children(*model_root_, "compiler"))
      for (const tinyxml2::XMLAttribute* a = compiler->FirstAttribute(); a; a = a->Next())
        settings.emplace(a->Name(), "");
    for (const auto& setting : settings) {
      const std::string& key = setting.first;
      const std::string& fallback = setting.second;
      // These may differ because prefix_model turns the asset files into absolute paths.
      if (key == "meshdir" || key == "texturedir") continue;
      std::string world = compiler_setting(root_, key.c_str(), fallback.c_str());
      std::string model = compiler_setting(*model_root_, key.c_str(), fallback.c_str());
      if (model == world) continue;
      auto spelt = [&](const std::string& value) {
        return value.empty() ? "no " + key : key + "=\"" + value + "\"";
      };
      fail(
          fmt::format("robot model '{}' ({}) is compiled with {} and the world with {}: a placed "
                      "robot is read as the world is, so write the model as the world is written",
                      model_, file_.string(), spelt(model), spelt(world)));
    }
  }

  // Every name that the model defines, in any namespace: each is prefixed, and so is each
  // reference to one.
  void collect_names() {
    // Added even when no default spells it out, so that a class="main" written in the model
    // becomes the robot's own class.
    names_.insert(main_class);
    for (XMLElement* section : children(*model_root_)) {
      // Custom texts are named by the device: and robot: scheme instead, which device_name and the
      // world's own text take care of.
      if (std::strcmp(section->Name(), "custom") == 0) continue;
      visit_tree(*section, [&](XMLElement& each) {
        if (const char* name = defined_name(each)) names_.insert(name);
      });
    }
  }

  std::string prefixed(const std::string& name) const { return name_ + "_" + name; }

  // name, or a comma-separated list of names, with each of the model's prefixed.
  std::string prefixed_names(const std::string& value) const {
    // For robot "r1" with a lamp of its own, "lamp,sky" becomes "r1_lamp,sky". Names that are not
    // the model's, empty pieces and commas pass through unchanged.
    std::string result;
    std::size_t start = 0;
    while (true) {
      std::size_t comma = value.find(',', start);
      std::string each = value.substr(start, comma == std::string::npos ? comma : comma - start);
      result += names_.count(each) ? prefixed(each) : each;
      if (comma == std::string::npos) break;
      result += ',';
      start = comma + 1;
    }
    return result;
  }

  void prefix_model() {
    for (XMLElement* section : children(*model_root_)) {
      if (std::strcmp(section->Name(), "custom") == 0) continue;
      visit_tree(*section, [&](XMLElement& each) {
        // Gathered first and written after the loop, so that the attribute list is not touched
        // while it is walked.
        std::vector<std::pair<std::string, std::string>> renamed;
        for (const tinyxml2::XMLAttribute* a = each.FirstAttribute(); a; a = a->Next()) {
          bool defines =
              std::strcmp(a->Name(), "name") == 0 ||
              (std::strcmp(a->Name(), "class") == 0 && std::strcmp(each.Name(), "default") == 0);
          // A reference to something the model does not define stays as written, such as
          // body2="world" in an equality.
          if ((defines || is_reference(a->Name())) && names_.count(a->Value()))
            renamed.emplace_back(a->Name(), prefixed(a->Value()));
        }
        for (const auto& [key, value] : renamed) each.SetAttribute(key.c_str(), value.c_str());
      });
    }
    // The model's top default is a class of the robot's; what the model writes outside its body
    // takes it unless it names a class of its own (sensors take no class).
    std::string robot_class = prefixed(main_class);
    // MuJoCo requires a class on a default nested in another, which is where insert() puts this
    // one, though a top default may go without.
    if (top_default_) top_default_->SetAttribute("class", robot_class.c_str());
    // A childclass that the model wrote itself has been prefixed above and is kept.
    if (!body_->Attribute("childclass")) body_->SetAttribute("childclass", robot_class.c_str());
    for (const char* section : {"tendon", "actuator", "equality", "contact", "asset"})
      for (XMLElement* part : children(*model_root_, section))
        for (XMLElement* each : children(*part)) {
          std::string tag = each->Name(), in = section;
          // MJCF has no class attribute on a contact's <exclude> or on textures and height fields,
          // and MuJoCo refuses attributes it does not know.
          bool takes_class = in == "actuator" || in == "equality" || in == "tendon" ||
                             (in == "contact" && tag == "pair") ||
                             (in == "asset" && (tag == "material" || tag == "mesh"));
          if (takes_class && !each->Attribute("class"))
            each->SetAttribute("class", robot_class.c_str());
        }
    // Files of assets are found from the model's folder, as MuJoCo finds them for the model alone.
    for (XMLElement* assets : children(*model_root_, "asset"))
      for (XMLElement* each : children(*assets)) {
        const char* file = each->Attribute("file");
        // Assets without a file, such as builtin textures, have nothing to resolve, and an
        // absolute path already means the same from the world.
        if (!file || fs::path(file).is_absolute()) continue;
        bool texture = std::strcmp(each->Name(), "texture") == 0;
        std::string folder = compiler_setting(*model_root_, texture ? "texturedir" : "meshdir", "");
        // Absolute, since MuJoCo would put the world's own meshdir or texturedir before a relative
        // name. With the model at /w/robots/tug.xml, meshdir "meshes" and file "../hull.stl", this
        // gives /w/robots/hull.stl. An absolute folder replaces the model's folder.
        fs::path full = fs::absolute(file_.parent_path() / folder / file);
        each->SetAttribute("file", full.lexically_normal().c_str());
      }
  }

  // The robot's body where the placement puts it: at pos, turned about the vertical by yaw.
  void place_body() {
    if (!pos_.empty()) body_->SetAttribute("pos", pos_.c_str());
    if (yaw_text_.empty()) return;
    // The world's unit serves for the model's numbers too, as check_compiler has refused a model
    // that differs.
    bool radians = compiler_setting(root_, "angle", "degree") == "radian";
    std::string yaw = radians ? fmt::format("{}", yaw_ * M_PI / 180) : yaw_text_;
    const char* turns[] = {"quat", "euler", "axisangle", "xyaxes", "zaxis"};
    const char* turn = nullptr;
    for (const char* each : turns)
      if (body_->Attribute(each)) turn = each;
    if (!turn) {
      body_->SetAttribute("euler", fmt::format("0 0 {}", yaw).c_str());
      return;
    }
    // count tells how many numbers could be read, up to four. The cases below ask for an exact
    // count, so a quat of three numbers or an euler of four ends in the refusal.
    double values[4] = {0, 0, 0, 0};
    std::istringstream written(attribute(*body_, turn));
    int count = 0;
    while (count < 4 && written >> values[count]) ++count;
    double angle = yaw_ * M_PI / 180;
    if (std::strcmp(turn, "quat") == 0 && count == 4) {
      // The yaw after the body's own turn: q = yaw * quat.
      double c = std::cos(angle / 2), s = std::sin(angle / 2);
      // MJCF writes w first. The yaw is the quaternion (c, 0, 0, s), multiplied from the left so
      // that it turns about the world's vertical and not the body's own axis. For yaw=90 and "1 0
      // 0 0", c and s are both about 0.7071, giving "0.7071 0 0 0.7071". The length of the written
      // quat is unchanged.
      double w = values[0], x = values[1], y = values[2], z = values[3];
      body_->SetAttribute("quat", fmt::format("{} {} {} {}", c * w - s * z, c * x - s * y,
                                              c * y + s * x, c * z + s * w)
                                      .c_str());
      return;
    }
    // Two turns about one axis simply add: "0 0 30" with yaw=90 gives "0 0 120". With another
    // angle in the way the sum would be a different turn, so those are refused.
    if (std::strcmp(turn, "euler") == 0 && count == 3 && values[0] == 0 && values[1] == 0) {
      double total = values[2] + (radians ? angle : yaw_);
      body_->SetAttribute("euler", fmt::format("0 0 {}", total).c_str());
      return;
    }
    fail_model(*body_, fmt::format("yaw turns a body written with a quat, a turn about the "
                                   "vertical alone (euler=\"0 0 A\") or none, not {}=\"{}\"",
                                   turn, attribute(*body_, turn)));
  }

  // Each name that the placed robot brings is free in the world, and so are its texts.
  void check_names_free() {
    // Built afresh for each robot, so it holds what earlier placements inserted. Prefixing alone
    // does not rule out clashes: robot "a" with "b_c" and robot "a_b" with "c" both bring "a_b_c".
    Taken taken = taken_names(root_);
    for (XMLElement* section : children(*model_root_)) {
      if (std::strcmp(section->Name(), "custom") == 0) continue;
      visit_tree(*section, [&](XMLElement& each) {
        // A section element is a container and defines nothing, except the top default, which by
        // now carries the robot's main class.
        if (&each == section && std::strcmp(section->Name(), "default") != 0) return;
        const char* name = defined_name(each);
        if (!name) return;
        auto space = taken.find(name_space(each));
        if (space == taken.end()) return;
        auto holder = space->second.find(name);
        if (holder == space->second.end()) return;
        fail(
            fmt::format("robot '{}' of model '{}' would bring <{} name=\"{}\">, a name that <{}> "
                        "at line {} has",
                        name_, model_, each.Name(), name, holder->second->Name(),
                        holder->second->GetLineNum()));
      });
    }
    // Devices are checked by the name they will get, as their elements keep the model's names
    // until insert() copies them.
    for (XMLElement* device : devices_) {
      std::string placed = device_name(*device);
      auto space = taken.find("custom");
      if (space != taken.end() && space->second.count(placed))
        fail(
            fmt::format("robot '{}' of model '{}' would bring device text '{}', which the world "
                        "has at line {}",
                        name_, model_, placed, space->second[placed]->GetLineNum()));
    }
  }

  std::string device_name(const XMLElement& device) const {
    std::string name = attribute(device, "name");
    // Keeps the tail from the second colon on: for robot "r1", "device:tug:lidar" loses its first
    // 7 + 3 characters and ":lidar" becomes "device:r1:lidar".
    return device_prefix + name_ +
           name.substr(std::string(device_prefix).size() + model_robot_.size());
  }

  // A binding of the model with the names of its elements prefixed.
  std::vector<Word> placed_words(const XMLElement& text) const {
    // Works on a copy of the words and leaves the model's text as it is. The leading '=' is taken
    // off for the lookup and put back, so "site=eye" turns into "site=r1_eye".
    std::vector<Word> words = words_of(attribute(text, "data"));
    for (Word& word : words)
      if (is_element_key(word.key) && !word.value.empty())
        word.value = "=" + prefixed_names(word.value.substr(1));
    return words;
  }

  void insert() {
    // The robot's binding: the model's, with the world's keys over it.
    std::vector<Word> binding = placed_words(*binding_);
    // The body's name has been prefixed by now, so it is added after placed_words and not passed
    // through it. Coming before the overrides, it still gives way to a body key of the world.
    if (std::none_of(binding.begin(), binding.end(), [](const Word& w) { return w.key == "body"; }))
      binding.push_back({"body", "=" + attribute(*body_, "name")});
    for (const Word& word : overrides_) {
      auto same = std::find_if(binding.begin(), binding.end(),
                               [&](const Word& w) { return w.key == word.key; });
      if (same == binding.end())
        binding.push_back(word);
      else
        same->value = word.value;
    }
    // The world's model, pos and yaw were set aside by read_placement and are not written back,
    // their work being done.
    text_.SetAttribute("data", data_of(binding).c_str());
    // The point of insertion: each device and each added table goes after the one before, so they
    // follow the robot's text in the model's order.
    XMLElement* last = &text_;
    for (XMLElement* device : devices_) {
      XMLElement* placed = clone(*device);
      placed->SetAttribute("name", device_name(*device).c_str());
      placed->SetAttribute("data", data_of(placed_words(*device)).c_str());
      last = insert_after(last, placed);
    }
    for (XMLElement* response : responses_) insert_response(*response, last);

    // Nested in the world's top default and not beside it, so its values reach only what names the
    // robot's class or a class below it.
    if (top_default_) world_section("default", true)->InsertEndChild(clone(*top_default_));
    for (XMLElement* section : children(*model_root_)) {
      std::string tag = section->Name();
      // Settings such as option, size, visual and statistic are accepted in a model but not
      // copied: the world's own hold. Default and custom sections have been dealt with above.
      if (tag == "asset" || tag == "worldbody" || tag == "tendon" || tag == "actuator" ||
          tag == "sensor" || tag == "contact" || tag == "equality") {
        XMLElement* into = world_section(tag.c_str(), tag == "asset");
        for (XMLElement* each : children(*section)) into->InsertEndChild(clone(*each));
      }
    }
  }

  // A response table of the model: the world's of that name when it reads alike (robots of one
  // model
  // share theirs), else added.
  void insert_response(XMLElement& response, XMLElement*& last) {
    std::string name = attribute(response, "name");
    for (XMLElement* custom : children(root_, "custom"))
      for (XMLElement* each : children(*custom))
        if (attribute(*each, "name") == name) {
          // White space does not count but spelling does: "1  2" matches "1 2", while "1.0 2" does
          // not. On a match nothing is inserted and last stays where it is.
          if (std::strcmp(each->Name(), response.Name()) == 0 &&
              data_of(words_of(attribute(*each, "data"))) ==
                  data_of(words_of(attribute(response, "data"))))
            return;
          fail(
              fmt::format("robot model '{}' ({}) brings response table '{}', which the world at "
                          "line {} writes otherwise",
                          model_, file_.string(), name, each->GetLineNum()));
        }
    last = insert_after(last, clone(response));
  }

  // The world's first section of this tag, made when it has none: defaults and assets before
  // the worldbody, the others at the end.
  XMLElement* world_section(const char* tag, bool early) {
    if (XMLElement* found = root_.FirstChildElement(tag)) return found;
    XMLElement* made = document_.xml.NewElement(tag);
    XMLElement* before = early ? root_.FirstChildElement("worldbody") : nullptr;
    // A new default goes ahead of the assets when the world has any, otherwise ahead of the
    // worldbody.
    if (std::strcmp(tag, "default") == 0 && root_.FirstChildElement("asset"))
      before = root_.FirstChildElement("asset");
    // The other sections go just before the first custom section if there is one, and at the end
    // only without it.
    if (!before && !early) before = root_.FirstChildElement("custom");
    // tinyxml2 inserts after a node or as the first child, not before a node, hence the step back
    // to the previous sibling, which may be a comment.
    if (before && before->PreviousSibling())
      root_.InsertAfterChild(before->PreviousSibling(), made);
    else if (before)
      root_.InsertFirstChild(made);
    else
      root_.InsertEndChild(made);
    return made;
  }

  // A tinyxml2 node belongs to the document that made it, and the model's document ends with this
  // object, so its elements are copied and not moved.
  XMLElement* clone(const XMLElement& element) { return clone_into(document_.xml, element); }

  WorldDocument& document_;
  XMLElement& root_;
  XMLElement& text_;
  std::string name_;
  std::string model_;
  std::string pose_data_;
  std::string pos_;
  std::string yaw_text_;
  // In degrees whatever unit the world uses; place_body converts it.
  double yaw_ = 0;
  std::vector<Word> overrides_;
  fs::path file_;
  // Owns the elements that the pointers and lists below refer to, so they are valid only as long
  // as this object.
  XMLDocument model_xml_;
  XMLElement* model_root_ = nullptr;
  XMLElement* body_ = nullptr;
  XMLElement* top_default_ = nullptr;
  XMLElement* binding_ = nullptr;
  std::string model_robot_;
  std::vector<XMLElement*> devices_;
  std::vector<XMLElement*> responses_;
  // The names as the model file writes them, without the prefix, of all namespaces together.
  std::unordered_set<std::string> names_;
};

}  // namespace

bool place_robot_models(WorldDocument& document) {
  XMLElement* root = document.xml.RootElement();
  if (!root) return false;
  // Collected before any placement, because placing adds texts to the custom sections being walked
  // here.
  std::vector<XMLElement*> placed;
  for (XMLElement* custom : children(*root, "custom"))
    for (XMLElement* text : children(*custom, "text"))
      if (starts_with(attribute(*text, "name"), robot_prefix))
        for (const Word& word : words_of(attribute(*text, "data")))
          if (word.key == "model") placed.push_back(text);
  // The pointers stay valid throughout: a placement adds elements and rewrites attributes but
  // removes no element of the world.
  for (XMLElement* text : placed) Placement(document, *root, *text).run();
  return !placed.empty();
}

}  // namespace arena::world
