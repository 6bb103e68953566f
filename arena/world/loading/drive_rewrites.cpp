#include "drive_rewrites.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "arena/world/loading/motor_law.h"
#include "binding_keys.h"
#include "load_stop.h"

namespace arena::world {
namespace {

using tinyxml2::XMLElement;

constexpr const char* robot_prefix = "robot:";
constexpr const char* wheel_sides[2] = {"left", "right"};
constexpr const char* wheel_keys[2] = {"left_wheel", "right_wheel"};

// A robot binding of the document, its keys as the command line's settings leave them.
struct DocumentRobot {
  XMLElement* element;
  std::string name;
  BindingKeys keys;
  // The copies that the robot is one of (copy K: suffix _K); null for a robot written by name.
  const RobotCopies* copies = nullptr;
  std::string suffix = {};
};

XMLElement* child(XMLElement* parent, const char* name) {
  return parent ? parent->FirstChildElement(name) : nullptr;
}

std::vector<DocumentRobot> document_robots(WorldDocument& document) {
  std::vector<DocumentRobot> robots;
  XMLElement* root = document.xml.RootElement();
  for (XMLElement* custom = child(root, "custom"); custom;
       custom = custom->NextSiblingElement("custom"))
    for (XMLElement* text = custom->FirstChildElement("text"); text;
         text = text->NextSiblingElement("text")) {
      end_load_if_stopped(document.file);
      std::string name = WorldDocument::attribute(*text, "name");
      if (name.rfind(robot_prefix, 0) != 0) continue;
      std::string robot = name.substr(std::strlen(robot_prefix));
      DocumentRobot each{
          text, robot,
          BindingKeys(document.file.string(), name, WorldDocument::attribute(*text, "data"))};
      const RobotCopies* copies = copies_holding(robot, document.copies);
      if (copies) {
        each.copies = copies;
        each.suffix = robot.substr(copies->robot.size());
      }
      for (const BindingOverride& setting : document.parameters.overrides)
        if (setting.owner == robot)
          each.keys.override_key(setting.key, setting.value, setting.setting);
        else if (copies && setting.owner == copies->robot)
          each.keys.override_key(setting.key,
                                 value_of_copy(*copies, robot, setting.key, setting.value),
                                 setting.setting);
      robots.push_back(std::move(each));
    }
  return robots;
}

std::string key_or(BindingKeys& keys, const char* key, const char* fallback) {
  return keys.has(key) ? keys.text(key) : fallback;
}

// The document's top-level bodies and actuators by name (the first of a name), looked up once
// per robot: a scan of the document for each of ten thousand robots would be read a hundred
// million times.
class DocumentIndex {
 public:
  explicit DocumentIndex(WorldDocument& document) {
    XMLElement* root = document.xml.RootElement();
    for (XMLElement* worldbody = child(root, "worldbody"); worldbody;
         worldbody = worldbody->NextSiblingElement("worldbody"))
      for (XMLElement* body = worldbody->FirstChildElement("body"); body;
           body = body->NextSiblingElement("body"))
        bodies_.emplace(WorldDocument::attribute(*body, "name"), body);
    for (XMLElement* part = child(root, "actuator"); part;
         part = part->NextSiblingElement("actuator"))
      for (XMLElement* element = part->FirstChildElement(); element;
           element = element->NextSiblingElement())
        actuators_.emplace(WorldDocument::attribute(*element, "name"), element);
  }

  XMLElement* top_level_body(const std::string& name) const { return find(bodies_, name); }
  XMLElement* actuator(const std::string& name) const { return find(actuators_, name); }
  // Takes the actuator out of the document.
  void remove_actuator(XMLElement& element) {
    auto found = actuators_.find(WorldDocument::attribute(element, "name"));
    if (found != actuators_.end() && found->second == &element) actuators_.erase(found);
    element.Parent()->DeleteChild(&element);
  }

 private:
  using ByName = std::unordered_map<std::string, XMLElement*>;
  static XMLElement* find(const ByName& elements, const std::string& name) {
    auto found = elements.find(name);
    return found == elements.end() ? nullptr : found->second;
  }
  ByName bodies_, actuators_;
};

// A robot's elements in the first model. A model that holds copies once (FirstModel) has copy
// K's elements under the names that the file gives the robot's, which copy K holds suffixed _K.
class RobotInModel {
 public:
  RobotInModel(const FirstModel& first, const DocumentRobot& robot)
      : model_(first.model), robot_(robot), once_(first.copies_once && robot.copies) {}

  const mjModel& model() const { return model_; }
  // The model's number of the robot's element that the document names name (binding key key
  // says of which kind); -1 when the model has none.
  int id(mjtObj type, const char* key, const std::string& name) const {
    return mj_name2id(&model_, type, written_name(key, name).c_str());
  }
  // The name in the document of the model's element id of the robot (its kind the binding key
  // key's); "" when it has none.
  std::string name(mjtObj type, const char* key, int id) const {
    const char* name = mj_id2name(&model_, type, id);
    if (!name) return "";
    if (!once_) return name;
    auto names = robot_.copies->element_names.find(key);
    bool own = names != robot_.copies->element_names.end() && names->second.count(name);
    return own ? name + robot_.suffix : name;
  }

 private:
  std::string written_name(const char* key, const std::string& name) const {
    if (!once_) return name;
    const std::string& suffix = robot_.suffix;
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      return name;
    std::string written = name.substr(0, name.size() - suffix.size());
    auto names = robot_.copies->element_names.find(key);
    bool own = names != robot_.copies->element_names.end() && names->second.count(written);
    return own ? written : name;
  }

  const mjModel& model_;
  const DocumentRobot& robot_;
  bool once_;
};

XMLElement* custom_section(WorldDocument& document) {
  XMLElement* root = document.xml.RootElement();
  XMLElement* custom = child(root, "custom");
  if (!custom) custom = root->InsertNewChildElement("custom");
  return custom;
}

void add_wheel_motor(WorldDocument& document, const std::string& robot, int side,
                     const std::string& data) {
  XMLElement* text = custom_section(document)->InsertNewChildElement("text");
  text->SetAttribute("name", fmt::format("wheel_motor:{}:{}", robot, wheel_sides[side]).c_str());
  text->SetAttribute("data", data.c_str());
}

struct Wheel {
  int actuator = -1;
  int joint = -1;
  MotorLaw law;
};

// The robot's two wheel motors with laws the world can apply; false (and nothing is said) when
// the binding names none, or one that the loader will refuse anyway.
bool wheels_of(const RobotInModel& in_model, DocumentRobot& robot, std::array<Wheel, 2>& wheels,
               std::string& why_not) {
  const mjModel& model = in_model.model();
  for (int side = 0; side < 2; ++side) {
    if (!robot.keys.has(wheel_keys[side])) return false;
    std::string name = robot.keys.text(wheel_keys[side]);
    int actuator = in_model.id(mjOBJ_ACTUATOR, wheel_keys[side], name);
    if (actuator < 0) return false;
    std::optional<MotorLaw> law = actuator_law(&model, actuator, why_not);
    if (!law) {
      why_not = fmt::format("actuator '{}': {}", name, why_not);
      return false;
    }
    // force = kv (control - velocity): the bias pulls on velocity, not on position.
    if (law->bias[2] >= 0 || law->bias[1] != 0) {
      why_not = fmt::format("actuator '{}': it is not a velocity motor", name);
      return false;
    }
    int joint = model.actuator_trnid[2 * actuator];
    if (model.jnt_type[joint] != mjJNT_HINGE) return false;
    wheels[side] = {actuator, joint, *law};
  }
  return wheels[0].actuator != wheels[1].actuator;
}

// Whether a sensor of the model reads the actuator (its position, velocity or force): such a motor
// must stay in the model for the sensor to have something to read.
bool read_by_a_sensor(const mjModel& model, int actuator) {
  for (int sensor = 0; sensor < model.nsensor; ++sensor)
    if (model.sensor_objtype[sensor] == mjOBJ_ACTUATOR && model.sensor_objid[sensor] == actuator)
      return true;
  return false;
}

void remove_actuator(WorldDocument& document, DocumentIndex& index, const RobotInModel& in_model,
                     int actuator, const XMLElement& binding) {
  std::string name = in_model.name(mjOBJ_ACTUATOR, "actuator", actuator);
  XMLElement* element = index.actuator(name);
  if (!element)
    document.fail(binding, fmt::format("actuator '{}' is not written in the world file itself, "
                                       "so it cannot be taken out of the model",
                                       name));
  index.remove_actuator(*element);
}

bool can_touch(const mjModel& model, int a, int b) {
  return (model.geom_contype[a] & model.geom_conaffinity[b]) ||
         (model.geom_contype[b] & model.geom_conaffinity[a]);
}

// A planar robot's body in the document beside its compiled body: MuJoCo numbers bodies in the
// order of the document, depth first, and a body's geoms in the order of its children.
class PlanarBody {
 public:
  PlanarBody(WorldDocument& document, const RobotInModel& in_model, const XMLElement& binding,
             const std::array<Wheel, 2>& wheels)
      : document_(document),
        in_model_(in_model),
        model_(in_model.model()),
        binding_(binding),
        wheels_(wheels) {
    for (int geom = 0; geom < model_.ngeom; ++geom)
      if (model_.geom_type[geom] == mjGEOM_PLANE) planes_.push_back(geom);
  }

  void rewrite(XMLElement& element, int body) {
    std::vector<XMLElement*> geoms, bodies;
    for (XMLElement* each = element.FirstChildElement(); each; each = each->NextSiblingElement()) {
      std::string tag = each->Name();
      if (tag == "geom") geoms.push_back(each);
      if (tag == "body") bodies.push_back(each);
      if (tag == "include" || tag == "frame" || tag == "replicate")
        document_.fail(binding_,
                       "a planar robot's body is written out in the world file, "
                       "without <" +
                           tag + ">");
    }
    std::vector<int> children;
    for (int other = body + 1; other < model_.nbody; ++other)
      if (model_.body_parentid[other] == body) children.push_back(other);
    if (static_cast<int>(geoms.size()) != model_.body_geomnum[body] ||
        bodies.size() != children.size())
      document_.fail(binding_, fmt::format("body '{}' of the file does not match its model",
                                           in_model_.name(mjOBJ_BODY, "body", body)));
    bool wheel_body = false;
    for (const Wheel& wheel : wheels_) wheel_body |= model_.jnt_bodyid[wheel.joint] == body;
    for (std::size_t i = 0; i < geoms.size(); ++i) {
      int geom = model_.body_geomadr[body] + static_cast<int>(i);
      bool touches_floor = false;
      for (int plane : planes_) touches_floor |= can_touch(model_, geom, plane);
      if (wheel_body || touches_floor) {
        geoms[i]->SetAttribute("contype", 0);
        geoms[i]->SetAttribute("conaffinity", 0);
      }
    }
    for (const Wheel& wheel : wheels_) {
      if (model_.jnt_bodyid[wheel.joint] != body) continue;
      std::string joint = in_model_.name(mjOBJ_JOINT, "joint", wheel.joint);
      for (XMLElement* each = element.FirstChildElement("joint"); each;
           each = each->NextSiblingElement("joint"))
        if (!joint.empty() && WorldDocument::attribute(*each, "name") == joint) {
          element.DeleteChild(each);
          break;
        }
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) rewrite(*bodies[i], children[i]);
  }

 private:
  WorldDocument& document_;
  const RobotInModel& in_model_;
  const mjModel& model_;
  const XMLElement& binding_;
  const std::array<Wheel, 2>& wheels_;
  std::vector<int> planes_;
};

// The joint's anchor in the frame of the robot's top-level body, from the model's own poses.
std::array<double, 3> anchor_in_chassis(const mjModel& model, int joint, int chassis) {
  mjtNum point[3], moved[3];
  mju_copy3(point, model.jnt_pos + 3 * joint);
  for (int body = model.jnt_bodyid[joint]; body != chassis; body = model.body_parentid[body]) {
    mju_rotVecQuat(moved, point, model.body_quat + 4 * body);
    mju_add3(point, moved, model.body_pos + 3 * body);
  }
  return {point[0], point[1], point[2]};
}

// The joint's axis in the frame of the robot's top-level body.
std::array<double, 3> axis_in_chassis(const mjModel& model, int joint, int chassis) {
  mjtNum axis[3], turned[3];
  mju_copy3(axis, model.jnt_axis + 3 * joint);
  for (int body = model.jnt_bodyid[joint]; body != chassis; body = model.body_parentid[body]) {
    mju_rotVecQuat(turned, axis, model.body_quat + 4 * body);
    mju_copy3(axis, turned);
  }
  return {axis[0], axis[1], axis[2]};
}

// The wheel body's first geom that collides (its tyre), or its first geom.
int tyre_of(const mjModel& model, int body) {
  int first = model.body_geomadr[body];
  for (int geom = first; geom < first + model.body_geomnum[body]; ++geom)
    if (model.geom_contype[geom] || model.geom_conaffinity[geom]) return geom;
  return model.body_geomnum[body] > 0 ? first : -1;
}

// The robot's two wheels, velocity motors on hinge joints; the document is refused otherwise.
std::array<Wheel, 2> planar_wheels(WorldDocument& document, const RobotInModel& in_model,
                                   DocumentRobot& robot) {
  std::array<Wheel, 2> wheels;
  std::string why_not;
  if (!wheels_of(in_model, robot, wheels, why_not))
    document.fail(*robot.element,
                  "drive=planar needs two velocity motors on hinge joints (left_wheel, "
                  "right_wheel)" +
                      (why_not.empty() ? "" : ": " + why_not));
  return wheels;
}

// The robot's body in the document, written there as a top-level body with one free joint and no
// other; the document is refused otherwise.
XMLElement* free_top_level_body(WorldDocument& document, const DocumentIndex& index,
                                const mjModel& model, const DocumentRobot& robot,
                                const std::string& body_name, int body) {
  XMLElement* element = index.top_level_body(body_name);
  if (body <= 0 || !element || model.body_parentid[body] != 0)
    document.fail(*robot.element,
                  "drive=planar needs the robot's body written in the world "
                  "file as a top-level body");
  // The first model leaves top-level free joints out (FirstModel): the document says.
  int free_joints = 0, joints = 0;
  for (XMLElement* each = element->FirstChildElement(); each; each = each->NextSiblingElement()) {
    std::string tag = each->Name();
    free_joints +=
        tag == "freejoint" || (tag == "joint" && WorldDocument::attribute(*each, "type") == "free");
    joints += tag == "freejoint" || tag == "joint";
  }
  if (free_joints != 1 || joints != 1)
    document.fail(
        *robot.element,
        fmt::format("drive=planar: body '{}' has not one free joint and no other", body_name));
  return element;
}

// The wheel motor's keys for the world's planar drive: its law, where the wheel sits on the
// chassis, its tyre's radius and friction, its joint, which way it rolls and its first angle.
std::string planar_wheel_motor(WorldDocument& document, const RobotInModel& in_model,
                               const DocumentRobot& robot, const Wheel& wheel, int side, int body,
                               const std::string& body_name) {
  const mjModel& model = in_model.model();
  int tyre = tyre_of(model, model.jnt_bodyid[wheel.joint]);
  if (tyre < 0 || model.geom_type[tyre] == mjGEOM_PLANE || model.geom_type[tyre] >= mjGEOM_MESH)
    document.fail(*robot.element, fmt::format("drive=planar: the {} wheel has no tyre whose "
                                              "radius can be read (a sphere, capsule, "
                                              "ellipsoid or cylinder)",
                                              wheel_sides[side]));
  int joint = wheel.joint;
  // A wheel that rolls along the chassis' heading turns about the chassis' y axis: about +y
  // a positive turn rolls it forward, about -y backward.
  std::array<double, 3> axis = axis_in_chassis(model, joint, body);
  if (std::abs(std::abs(axis[1]) - 1) > 1e-9)
    document.fail(*robot.element,
                  fmt::format("drive=planar: the {} wheel's joint '{}' turns about ({:.6g}, "
                              "{:.6g}, {:.6g}) in the frame of body '{}', expected its y axis "
                              "(0 1 0 or 0 -1 0): a planar wheel rolls along the chassis' "
                              "heading",
                              wheel_sides[side], in_model.name(mjOBJ_JOINT, "joint", joint),
                              axis[0], axis[1], axis[2], body_name));
  // Named: the motor names it.
  std::string joint_name = in_model.name(mjOBJ_JOINT, "joint", joint);
  std::array<double, 3> anchor = anchor_in_chassis(model, joint, body);
  return fmt::format(
      "{} position={:.17g},{:.17g} radius={:.17g} friction={:.17g} joint={} roll={} "
      "angle={:.17g}",
      motor_law_keys(wheel.law), anchor[0], anchor[1], model.geom_size[3 * tyre],
      model.geom_friction[3 * tyre], joint_name, axis[1] > 0 ? 1 : -1,
      model.qpos0[model.jnt_qposadr[joint]]);
}

// The free joint gives way to the three joints of the plane, which nothing else limits.
void put_on_planar_joints(WorldDocument& document, XMLElement& element,
                          const std::string& body_name) {
  for (XMLElement* each = element.FirstChildElement(); each;) {
    XMLElement* next = each->NextSiblingElement();
    std::string tag = each->Name();
    if (tag == "freejoint" || (tag == "joint" && WorldDocument::attribute(*each, "type") == "free"))
      element.DeleteChild(each);
    each = next;
  }
  const char* planar_joints[3][3] = {
      {"x", "slide", "1 0 0"}, {"y", "slide", "0 1 0"}, {"yaw", "hinge", "0 0 1"}};
  for (int i = 2; i >= 0; --i) {
    XMLElement* joint = document.xml.NewElement("joint");
    joint->SetAttribute("name",
                        fmt::format("{}_planar_{}", body_name, planar_joints[i][0]).c_str());
    joint->SetAttribute("type", planar_joints[i][1]);
    joint->SetAttribute("axis", planar_joints[i][2]);
    joint->SetAttribute("pos", "0 0 0");
    joint->SetAttribute("limited", "false");
    for (const char* zero : {"damping", "stiffness", "armature", "frictionloss", "ref"})
      joint->SetAttribute(zero, 0);
    element.InsertFirstChild(joint);
  }
}

// The degrees of freedom of a tree of the model, its top-level body's free joints left out.
long tree_dofs(const mjModel& model, int root) {
  long dofs = 0;
  for (int joint = 0; joint < model.njnt; ++joint)
    if (model.body_rootid[model.jnt_bodyid[joint]] == root)
      dofs += model.jnt_type[joint] == mjJNT_FREE ? 6 : model.jnt_type[joint] == mjJNT_BALL ? 3 : 1;
  return dofs;
}

// The actuators and degrees of freedom of the world as written, with its free joints and every
// copy: a first model that holds copies once has count - 1 fewer of each copied robot.
std::array<long, 2> world_size(const WorldDocument& document, const FirstModel& first) {
  const mjModel& model = first.model;
  long actuators = model.nu, dofs = static_cast<long>(model.nv) + first.free_dofs_left_out;
  if (!first.copies_once) return {actuators, dofs};
  for (const RobotCopies& copies : document.copies) {
    long robot_dofs = 6L * copies.free_joints;
    auto bodies = copies.element_names.find("body");
    if (bodies != copies.element_names.end() && !bodies->second.empty()) {
      int body = mj_name2id(&model, mjOBJ_BODY, bodies->second.begin()->c_str());
      if (body > 0) robot_dofs += tree_dofs(model, model.body_rootid[body]);
    }
    actuators += (copies.count - 1L) * copies.actuators;
    dofs += (copies.count - 1L) * robot_dofs;
  }
  return {actuators, dofs};
}

void make_planar(WorldDocument& document, DocumentIndex& index, const FirstModel& first,
                 DocumentRobot& robot) {
  const mjModel& model = first.model;
  RobotInModel in_model(first, robot);
  std::array<Wheel, 2> wheels = planar_wheels(document, in_model, robot);
  std::string body_name = key_or(robot.keys, "body", "");
  int body = in_model.id(mjOBJ_BODY, "body", body_name);
  XMLElement* element = free_top_level_body(document, index, model, robot, body_name, body);
  for (const Wheel& wheel : wheels)
    if (model.body_rootid[model.jnt_bodyid[wheel.joint]] != body) return;  // the loader says it

  std::array<std::string, 2> texts;
  for (int side = 0; side < 2; ++side)
    texts[side] =
        planar_wheel_motor(document, in_model, robot, wheels[side], side, body, body_name);
  PlanarBody(document, in_model, *robot.element, wheels).rewrite(*element, body);
  put_on_planar_joints(document, *element, body_name);
  for (int side = 0; side < 2; ++side) {
    remove_actuator(document, index, in_model, wheels[side].actuator, *robot.element);
    add_wheel_motor(document, robot.name, side, texts[side]);
  }
}

}  // namespace

DocumentDrives document_drives(WorldDocument& document) {
  DocumentDrives drives;
  for (DocumentRobot& robot : document_robots(document)) {
    if (!robot.keys.has("body")) continue;
    ++drives.robots;
    drives.planar += key_or(robot.keys, "drive", "wheels") == "planar";
  }
  return drives;
}

bool may_rewrite_drives(WorldDocument& document) {
  for (DocumentRobot& robot : document_robots(document))
    if (key_or(robot.keys, "drive", "wheels") == "planar" ||
        key_or(robot.keys, "wheel_motors", "auto") == "world")
      return true;
  long actuators = 0, dofs = 0;
  std::vector<XMLElement*> pending{document.xml.RootElement()};
  while (!pending.empty()) {
    end_load_if_stopped(document.file);
    XMLElement* element = pending.back();
    pending.pop_back();
    if (!element) continue;
    std::string tag = element->Name();
    if (tag == "freejoint") dofs += 6;
    if (tag == "joint") dofs += WorldDocument::attribute(*element, "type") == "free" ? 6 : 3;
    if (element->Parent() && element->Parent()->ToElement() &&
        std::strcmp(element->Parent()->ToElement()->Name(), "actuator") == 0)
      ++actuators;
    for (XMLElement* each = element->FirstChildElement(); each; each = each->NextSiblingElement())
      pending.push_back(each);
  }
  return actuators * dofs > dense_actuator_entries;
}

bool put_planar_robots_on_planar_joints(WorldDocument& document, const FirstModel& first) {
  DocumentIndex index(document);
  bool changed = false;
  for (DocumentRobot& robot : document_robots(document)) {
    end_load_if_stopped(document.file);
    if (key_or(robot.keys, "drive", "wheels") != "planar") continue;
    make_planar(document, index, first, robot);
    changed = true;
  }
  return changed;
}

bool apply_wheel_motor_laws_in_large_worlds(WorldDocument& document, const FirstModel& first) {
  const mjModel& model = first.model;
  const auto [actuators, dofs] = world_size(document, first);
  bool large = actuators * dofs > dense_actuator_entries;
  DocumentIndex index(document);
  bool changed = false;
  for (DocumentRobot& robot : document_robots(document)) {
    end_load_if_stopped(document.file);
    if (key_or(robot.keys, "drive", "wheels") != "wheels") continue;
    std::string motors = key_or(robot.keys, "wheel_motors", "auto");
    if (motors == "engine" || (motors == "auto" && !large)) continue;
    std::array<Wheel, 2> wheels;
    std::string why_not;
    // A motor of another law stays MuJoCo's; the loader refuses what is no wheel motor at all.
    RobotInModel in_model(first, robot);
    if (!wheels_of(in_model, robot, wheels, why_not)) continue;
    // So does one that a sensor reads, unless the world file asks for the world's law outright.
    if (motors == "auto" && (read_by_a_sensor(model, wheels[0].actuator) ||
                             read_by_a_sensor(model, wheels[1].actuator)))
      continue;
    for (int side = 0; side < 2; ++side) {
      remove_actuator(document, index, in_model, wheels[side].actuator, *robot.element);
      add_wheel_motor(
          document, robot.name, side,
          fmt::format("joint={} {}", in_model.name(mjOBJ_JOINT, "joint", wheels[side].joint),
                      motor_law_keys(wheels[side].law)));
    }
    changed = true;
  }
  return changed;
}

}  // namespace arena::world
