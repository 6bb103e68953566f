/*
 * Settles which engine steps a world and, for Box2D, whether it can.
 * size_box2d_worlds_for_compiling works on the XML document before it is compiled, while the model
 * functions read the compiled mjModel. There the engine comes from the parameters first and then
 * from the custom text, and box2d_problem goes through the top-level bodies, passing loose ones to
 * loose_problem for the tilt, rolling and tipping tests. Refusals are returned as sentences, an
 * empty string meaning no objection; an unknown engine name throws instead.
 */
#include "engine_choice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "drive_rewrites.h"
#include "planar_footprints.h"

namespace arena::world {
namespace {

// Within this of 1 a body's z axis counts as upright.
constexpr double upright = 1 - 1e-6;

std::string body_name(const mjModel* model, int body) {
  const char* name = mj_id2name(model, mjOBJ_BODY, body);
  return name ? "body '" + std::string(name) + "'" : "body " + std::to_string(body);
}

std::string joint_name(const mjModel* model, int joint) {
  const char* name = mj_id2name(model, mjOBJ_JOINT, joint);
  return name ? "'" + std::string(name) + "'" : std::to_string(joint);
}

const char* joint_kind(int type) {
  switch (type) {
    case mjJNT_FREE:
      return "free";
    case mjJNT_BALL:
      return "ball";
    case mjJNT_SLIDE:
      return "slide";
    default:
      return "hinge";
  }
}

// matrix[8] is the cosine of the body's tilt, so the limit allows about 0.08 degrees and an
// upside-down body (-1) fails. body_quat is relative to the parent, so the answer holds in the
// world only for a top-level body.
bool is_upright(const mjModel* model, int body) {
  mjtNum matrix[9];
  mju_quat2Mat(matrix, model->body_quat + 4 * body);
  return matrix[8] >= upright;
}

// A joint of the body's tree below the body itself, -1 when there is none.
int joint_below(const mjModel* model, int body) {
  for (int joint = 0; joint < model->njnt; ++joint) {
    int owner = model->jnt_bodyid[joint];
    if (owner != body && model->body_rootid[owner] == body) return joint;
  }
  return -1;
}

bool rolls(const mjModel* model, int geom) {
  int type = model->geom_type[geom];
  if (type == mjGEOM_SPHERE || type == mjGEOM_ELLIPSOID) return true;
  if (type != mjGEOM_CYLINDER && type != mjGEOM_CAPSULE) return false;
  // In the world: the body is upright and its frame is the world's turned about z.
  mjtNum matrix[9];
  mju_quat2Mat(matrix, model->geom_quat + 4 * geom);
  // The absolute value lets the axis point up or down: matrix[8] is 1 or -1 for a standing
  // cylinder and 0 for one lying down.
  return std::abs(matrix[8]) < upright;
}

// The narrowest width of the footprint's convex outline (circles as 32-gons).
double narrowest_width(const std::vector<FootprintShape>& shapes) {
  std::vector<std::array<double, 2>> points;
  for (const FootprintShape& shape : shapes) {
    if (!shape.circle) {
      points.insert(points.end(), shape.corners.begin(), shape.corners.end());
      continue;
    }
    // A 32-gon is slightly narrower than its circle: for radius 0.1 it measures about 0.199 across
    // instead of 0.2, so the tipping test errs towards refusing.
    for (int k = 0; k < 32; ++k)
      points.push_back({shape.centre[0] + shape.radius * std::cos(k * M_PI / 16),
                        shape.centre[1] + shape.radius * std::sin(k * M_PI / 16)});
  }
  // Over the directions of every pair of points, the width across: the narrowest is across one
  // of the hull's edges, which is among them.
  double narrowest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      // Each pair gives a direction, and the signed distances of all points from that line span
      // the width across it. For a 0.2 by 0.4 rectangle the sides give 0.2 and 0.4 and the
      // diagonals about 0.36, so 0.2 is kept.
      double dx = points[j][0] - points[i][0], dy = points[j][1] - points[i][1];
      double length = std::hypot(dx, dy);
      if (length < 1e-12) continue;
      double low = std::numeric_limits<double>::infinity(), high = -low;
      for (const auto& p : points) {
        double across = (-(p[0] - points[i][0]) * dy + (p[1] - points[i][1]) * dx) / length;
        low = std::min(low, across);
        high = std::max(high, across);
      }
      narrowest = std::min(narrowest, high - low);
    }
  return narrowest;
}

// The height of the tree's centre of mass at the start (its bodies welded to the root).
double centre_height(const mjModel* model, int root) {
  double mass = 0, moment = 0;
  for (int body = root; body < model->nbody; ++body) {
    if (model->body_rootid[body] != root) continue;
    // Heights down the tree: the body's own offsets from the root, upright frames.
    double height = model->body_ipos[3 * body + 2];
    // The walk adds offsets up to and including the root and stops at the world, body 0. With a
    // root at 0.1 of mass 3 and a child 0.2 above it of mass 1, both centred on their frames, the
    // result is (0.3 + 0.3) / 4 = 0.15.
    for (int b = body; b != 0; b = model->body_parentid[b]) height += model->body_pos[3 * b + 2];
    mass += model->body_mass[body];
    moment += model->body_mass[body] * height;
  }
  return mass > 0 ? moment / mass : model->body_pos[3 * root + 2];
}

// Each message starts with body_name's text, which box2d_problem relies on to swap in the robot's
// name. The tilt test comes first because the rolling and height tests take the body to stand
// upright.
std::string loose_problem(const mjModel* model, int body) {
  std::string name = body_name(model, body);
  if (!is_upright(model, body)) return name + " starts tilted: Box2D keeps bodies upright";
  std::string problem;
  std::vector<FootprintShape> shapes = footprint(model, body, problem);
  if (!problem.empty()) return name + ": " + problem;
  if (shapes.empty()) return name + " has no geom that collides: nothing would hold it up";
  double bottom = std::numeric_limits<double>::infinity();
  for (const FootprintShape& shape : shapes) {
    bottom = std::min(bottom, shape.bottom);
    if (model->body_rootid[model->geom_bodyid[shape.geom]] == body && rolls(model, shape.geom)) {
      const char* geom = mj_id2name(model, mjOBJ_GEOM, shape.geom);
      return fmt::format(
          "{}: geom {} is round along the floor (a sphere, an ellipsoid, or a cylinder or capsule "
          "lying down) and would roll, which Box2D does not",
          name, geom ? "'" + std::string(geom) + "'" : std::to_string(shape.geom));
    }
  }
  double height = centre_height(model, body) - bottom, width = narrowest_width(shapes);
  // A cube of side 0.2 has its centre 0.1 above the base, exactly half its width, and passes; the
  // 1e-9 keeps rounding from refusing it. At 0.3 tall the centre is at 0.15 and it is refused.
  if (height > width / 2 + 1e-9)
    return fmt::format(
        "{} can tip: its centre of mass is {:.3g} m above its base, more than half its narrowest "
        "width ({:.3g} m), and Box2D keeps bodies upright",
        name, height, width);
  return {};
}

}  // namespace

Engine chosen_engine(const std::string& file, const mjModel* model,
                     const WorldParameters& parameters) {
  if (parameters.engine) return *parameters.engine;
  int text = mj_name2id(model, mjOBJ_TEXT, "engine");
  if (text < 0) return Engine::mujoco;
  std::string name = model->text_data + model->text_adr[text];
  // With nothing but blanks both searches return npos: the first erase empties the string, the
  // second starts at npos + 1, which wraps to 0, and the empty name is then refused as unknown.
  name.erase(0, name.find_first_not_of(" \t\n"));
  name.erase(name.find_last_not_of(" \t\n") + 1);
  if (name == "mujoco") return Engine::mujoco;
  if (name == "box2d") return Engine::box2d;
  throw WorldFileError(file + ": custom text 'engine': unknown engine '" + name +
                       "' (expected mujoco or box2d)");
}

bool engine_named(const mjModel* model, const WorldParameters& parameters) {
  return parameters.engine || mj_name2id(model, mjOBJ_TEXT, "engine") >= 0;
}

std::string box2d_by_robots_note(int robots) {
  return fmt::format(
      "{} planar robots: stepped on Box2D (the world names no engine, and from {} planar robots "
      "on Box2D steps them; --engine mujoco keeps MuJoCo)",
      robots, box2d_robot_count);
}

std::string box2d_problem(const mjModel* model, const std::vector<RobotBinding>& robots) {
  std::vector<const RobotBinding*> robot_of(static_cast<std::size_t>(model->nbody), nullptr);
  for (const RobotBinding& robot : robots)
    if (robot.body >= 0) robot_of[robot.body] = &robot;
  for (int body = 1; body < model->nbody; ++body) {
    if (model->body_mocapid[body] >= 0)
      return body_name(model, body) + " is a mocap body: Box2D moves no body by hand";
    if (model->body_parentid[body] != 0) continue;
    const RobotBinding* robot = robot_of[body];
    std::string name = body_name(model, body) + (robot ? " (robot '" + robot->name + "')" : "");
    // Tested ahead of the joint search so that wheel joints give this advice rather than the
    // general message. A robot on drive=wheels that has no wheels goes on to be judged as a loose
    // body.
    if (robot && robot->drive == Drive::wheels && has_wheels(*robot))
      return name + " is on drive=wheels: Box2D moves a wheeled robot only on drive=planar";
    if (int joint = joint_below(model, body);
        joint >= 0 && !(robot && robot->drive == Drive::planar))
      return fmt::format(
          "{} has a {} joint {} below it (a servo's, a gripper's, a part's): Box2D moves only "
          "planar robots and loose bodies that slide, each as one rigid body",
          name, joint_kind(model->jnt_type[joint]), joint_name(model, joint));
    if (robot && robot->drive == Drive::planar) {
      if (int joint = joint_below(model, body); joint >= 0)
        return fmt::format(
            "{} has a {} joint {} below its chassis (a servo's, a gripper's): "
            "Box2D moves only the chassis in the plane",
            name, joint_kind(model->jnt_type[joint]), joint_name(model, joint));
      if (!is_upright(model, body)) return name + " starts tilted: Box2D keeps bodies upright";
      std::string problem;
      // Called only for its complaint; the shapes are dropped. A planar robot skips the rolling
      // and tipping tests.
      footprint(model, body, problem);
      if (!problem.empty()) return name + ": " + problem;
      continue;
    }
    // The joint search above has already run, so a fixed body with a hinged door on it is refused
    // there and not passed over here.
    if (model->body_jntnum[body] == 0) continue;  // fixed to the world
    int joint = model->body_jntadr[body];
    if (model->body_jntnum[body] > 1 || model->jnt_type[joint] != mjJNT_FREE)
      return fmt::format(
          "{} moves on a {} joint {}: Box2D moves only planar robots and loose bodies that slide",
          name, joint_kind(model->jnt_type[joint]), joint_name(model, joint));
    if (std::string problem = loose_problem(model, body); !problem.empty())
      return robot ? problem.replace(0, body_name(model, body).size(), name) : problem;
  }
  std::string problem;
  footprint(model, 0, problem);
  if (!problem.empty()) return "the world's " + problem;
  return {};
}

// Returns true when it changed the document. An engine in the parameters settles the choice, then
// an engine text (the last one if there are several), then the robot count.
bool size_box2d_worlds_for_compiling(WorldDocument& document) {
  tinyxml2::XMLElement* root = document.xml.RootElement();
  if (!root) return false;
  bool box2d = false, named = document.parameters.engine.has_value();
  if (named) {
    box2d = *document.parameters.engine == Engine::box2d;
  } else {
    for (auto* custom = root->FirstChildElement("custom"); custom;
         custom = custom->NextSiblingElement("custom"))
      for (auto* text = custom->FirstChildElement("text"); text;
           text = text->NextSiblingElement("text"))
        if (WorldDocument::attribute(*text, "name") == "engine") {
          named = true;
          box2d = WorldDocument::attribute(*text, "data") == "box2d";
        }
  }
  if (!named) {
    DocumentDrives drives = document_drives(document);
    box2d = box2d_by_robots(drives.robots, drives.planar);
  }
  if (!box2d) return false;
  // The world's own sizes stand.
  const char* sizes[3][2] = {{"nconmax", "1"}, {"njmax", "1"}, {"nstack", "8000000"}};
  // Clearing a value marks a size the world sets itself: with njmax already written, only nconmax
  // and nstack are added. The loop variable must be a reference for the mark to reach the table.
  for (auto* size = root->FirstChildElement("size"); size; size = size->NextSiblingElement("size"))
    for (auto& each : sizes)
      if (size->Attribute(each[0])) each[1] = nullptr;
  tinyxml2::XMLElement* size = document.xml.NewElement("size");
  for (const auto& each : sizes)
    if (each[1]) size->SetAttribute(each[0], each[1]);
  root->InsertFirstChild(size);
  // Nor does MuJoCo look for contacts while it compiles: its table of body pairs alone would take
  // half the square of the bodies.
  tinyxml2::XMLElement* option = root->FirstChildElement("option");
  if (!option) option = root->InsertFirstChild(document.xml.NewElement("option"))->ToElement();
  tinyxml2::XMLElement* flag = option->FirstChildElement("flag");
  if (!flag) flag = option->InsertEndChild(document.xml.NewElement("flag"))->ToElement();
  // This replaces a contact value the world wrote itself, and the compiled model keeps the flag.
  flag->SetAttribute("contact", "disable");
  return true;
}

// At equal priority, condim 1 with friction 0.4 against condim 3 with friction 0.9 gives 0.9; if
// the first geom had the higher priority, its condim 1 would make the result 0. Index 3 * geom is
// the sliding coefficient, the first of three.
double contact_friction(const mjModel* model, int a, int b) {
  int condim = 0;
  double friction = 0;
  if (model->geom_priority[a] != model->geom_priority[b]) {
    int decides = model->geom_priority[a] > model->geom_priority[b] ? a : b;
    condim = model->geom_condim[decides];
    friction = model->geom_friction[3 * decides];
  } else {
    condim = std::max(model->geom_condim[a], model->geom_condim[b]);
    friction = std::max(model->geom_friction[3 * a], model->geom_friction[3 * b]);
  }
  return condim == 1 ? 0 : friction;
}

}  // namespace arena::world
