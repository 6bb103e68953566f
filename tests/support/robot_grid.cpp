/*
 * Builds a many-robot MJCF world by cutting passages out of one world's text with string searches
 * and regular expressions, not an XML parser, so it relies on how that text is laid out.
 * robot_grid_world follows the first robot binding that names a body to that body, then collects
 * the floor, lights, actuators, sensors and custom elements. Each copy's body, actuators, sensors
 * and bindings get the same prefix, so references within a copy still match. The head, floor,
 * lights and shared custom elements are written once, unprefixed.
 */
#include "robot_grid.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "arena/world/loading/world_source.h"

namespace arena::testing {
namespace {

// The world as MuJoCo is given it: with the robots that it places from models written out.
std::string read_text(const std::filesystem::path& file) {
  // An empty result means there is no rewritten text to use, so the file is read as it stands.
  std::string placed = arena::world::rewritten_world_text(file, {});
  if (!placed.empty()) return placed;
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Never returning lets callers use what they searched for straight after the check.
[[noreturn]] void lacks(const std::filesystem::path& world, const std::string& what) {
  throw std::runtime_error(world.string() + ": no " + what + " to copy robots from");
}

// The text between <tag> and </tag>, or empty.
std::string section(const std::string& text, const std::string& tag) {
  // The tag must be written without attributes, and only the first such section is taken.
  auto begin = text.find("<" + tag + ">");
  if (begin == std::string::npos) return "";
  begin += tag.size() + 2;
  return text.substr(begin, text.find("</" + tag + ">", begin) - begin);
}

// The element <body name="NAME" ...> ... </body>, nested bodies and all.
std::string body_element(const std::string& text, const std::string& name) {
  // The name must be the first attribute, one space after "<body".
  auto begin = text.find("<body name=\"" + name + "\"");
  if (begin == std::string::npos) return "";
  int depth = 0;
  // Group 1 holds the slash of a self-closing body, which leaves the depth alone: <body A><body
  // B/></body> counts 1, 1, 0.
  std::regex tag("<body\\b[^>]*?(/?)>|</body>");
  for (auto it = std::sregex_iterator(text.begin() + begin, text.end(), tag);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    if (match.str().starts_with("</"))
      --depth;
    else if (match[1].length() == 0)
      ++depth;
    // The position counts from begin, where the iterator started, so the sum is the element's
    // length.
    if (depth == 0) return text.substr(begin, match.position() + match.length());
  }
  return "";
}

// Names and references to names in model elements.
std::string prefix_names(const std::string& text, const std::string& prefix) {
  // Attributes not listed, such as class, mesh or material, keep their values and so still point
  // to the shared defaults and assets.
  static const std::regex reference(
      "\\b(name|joint|site|body|geom|tendon|actuator|objname|joint1|joint2|body1|body2)=\"");
  return std::regex_replace(text, reference, "$1=\"" + prefix);
}

// A robot's bindings with its name and the model elements they name prefixed.
std::string prefix_bindings(const std::string& text, const std::string& prefix) {
  static const std::regex robot("name=\"(robot|device):");
  // These are unquoted keys inside data, so the lookahead passes over real attributes such as
  // body="...". With prefix "r3_", body=BOT becomes body=r3_BOT.
  static const std::regex element(
      "\\b(body|left_wheel|right_wheel|geom|sensor|site|joint|actuator|camera|servo)=(?!\")");
  return std::regex_replace(std::regex_replace(text, robot, "name=\"$1:" + prefix), element,
                            "$1=" + prefix);
}

// The custom elements of robots and devices, and the other ones (response tables), apart.
void split_custom(const std::string& custom, std::string& robot_part, std::string& shared) {
  // Only self-closing text and numeric elements are carried over.
  std::regex element("<(text|numeric)\\b[^>]*?/>");
  for (auto it = std::sregex_iterator(custom.begin(), custom.end(), element);
       it != std::sregex_iterator(); ++it) {
    std::string text = it->str();
    // Robot and device elements are repeated for each copy under new names; the others must appear
    // once, since their names stay the same.
    bool robot = text.find("name=\"robot:") != std::string::npos ||
                 text.find("name=\"device:") != std::string::npos;
    (robot ? robot_part : shared) += "    " + text + "\n";
  }
}

// The body's opening tag placed at (x, y) facing yaw degrees, at its own height.
std::string placed(const std::string& body, double x, double y, double yaw) {
  // The tag is cut before its '>', which the last line puts back with the rest of the body.
  auto end = body.find('>');
  std::string tag = body.substr(0, end);
  std::smatch position;
  double z = 0;
  // Captures the third number of pos: "0 0 0.02" gives z = 0.02. Without a pos, z stays 0.
  if (std::regex_search(tag, position, std::regex("\\bpos=\"[^\" ]+ +[^\" ]+ +([^\"]+)\"")))
    z = std::stod(position[1]);
  // The old placement has to go first, as an attribute given twice is not valid XML.
  tag = std::regex_replace(tag, std::regex("\\s(pos|euler|quat|axisangle)=\"[^\"]*\""), "");
  char where[128];
  std::snprintf(where, sizeof where, " pos=\"%.4f %.4f %.4f\" euler=\"0 0 %.1f\"", x, y, z, yaw);
  return tag + where + body.substr(end);
}

// The robot bindings with keys added at the end of their data.
std::string with_robot_keys(const std::string& custom, const std::string& keys) {
  if (keys.empty()) return custom;
  // Group 1 runs up to the closing quote of data, which must directly follow name. Adding
  // "drive=planar" to data="body=BOT" gives data="body=BOT drive=planar". Device bindings are not
  // changed.
  static const std::regex robot("(<text\\s+name=\"robot:[^\"]*\"\\s+data=\"[^\"]*)\"");
  return std::regex_replace(custom, robot, "$1 " + keys + "\"");
}

}  // namespace

std::string robot_grid_world(const std::filesystem::path& shipped_world, int robots, double pitch,
                             const std::string& robot_keys) {
  // Comments go first, so that elements commented out are not found by the searches below.
  std::string text =
      std::regex_replace(read_text(shipped_world), std::regex("<!--[\\s\\S]*?-->"), "");
  std::smatch binding;
  if (!std::regex_search(
          text, binding,
          std::regex("name=\"robot:[^\"]*\"\\s+data=\"[^\"]*\\bbody=(\\S+?)[\\s\"]")))
    lacks(shipped_world, "robot with a body");
  std::string body = body_element(text, binding[1]);
  if (body.empty()) lacks(shipped_world, "body '" + binding[1].str() + "'");
  std::smatch floor;
  // Searching only the worldbody keeps a plane geom in the defaults from being taken for the
  // floor.
  std::string worldbody = section(text, "worldbody");
  if (!std::regex_search(worldbody, floor, std::regex("<geom\\b[^>]*type=\"plane\"[^>]*/>")))
    lacks(shipped_world, "floor plane");

  // Everything before <worldbody> is copied whole, so options, defaults and assets come along only
  // if they stand there.
  auto head_begin = text.find("<mujoco");
  auto head_end = text.find("<worldbody>");
  std::string head = text.substr(head_begin, head_end - head_begin);
  head = std::regex_replace(head, std::regex("<mujoco\\b[^>]*>"),
                            "<mujoco model=\"" + shipped_world.stem().string() + "_grid_" +
                                std::to_string(robots) + "\">");
  std::string robot_custom, shared_custom;
  split_custom(section(text, "custom"), robot_custom, shared_custom);
  // Added before copying, so every copy's binding carries the keys.
  robot_custom = with_robot_keys(robot_custom, robot_keys);
  std::string actuators = section(text, "actuator"), sensors = section(text, "sensor");

  // The smallest square that holds them all: 5 robots need 3 columns, and at pitch 0.3 half is
  // 0.45.
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(robots))));
  double half = columns * pitch / 2;
  // MuJoCo box sizes are half-sizes: a wall is 0.04 thick and, centred at z = 0.05, stands from 0
  // to 0.1.
  const double wall = 0.02, height = 0.05;
  // The class is named only if the world declares it, since MuJoCo rejects an unknown default
  // class.
  std::string wall_class =
      text.find("<default class=\"wall\">") != std::string::npos ? " class=\"wall\"" : "";

  std::ostringstream out;
  out << head << "<worldbody>\n";
  std::regex lights("<light\\b[^>]*/>");
  for (auto it = std::sregex_iterator(worldbody.begin(), worldbody.end(), lights);
       it != std::sregex_iterator(); ++it)
    out << "    " << it->str() << "\n";
  out << "    "
      << std::regex_replace(
             floor.str(), std::regex("\\bsize=\"[^\"]*\""),
             "size=\"" + std::to_string(half + 0.2) + " " + std::to_string(half + 0.2) + " 0.1\"")
      << "\n";
  const char* sides[] = {"north", "south", "east", "west"};
  for (int side = 0; side < 4; ++side) {
    // With half = 0.45 a wall is centred at 0.47, so its inner face lies at 0.45. North and south
    // run along x, east and west along y; each reaches 0.49, the outer face of its neighbours,
    // which closes the corners.
    double along = half + wall, across = side < 2 ? half + 2 * wall : wall;
    double across_y = side < 2 ? wall : half + 2 * wall;
    double x = side < 2 ? 0 : (side == 2 ? along : -along);
    double y = side < 2 ? (side == 0 ? along : -along) : 0;
    char geom[256];
    std::snprintf(geom, sizeof geom,
                  "    <geom name=\"wall_%s\"%s type=\"box\" pos=\"%.4f %.4f %.3f\" "
                  "size=\"%.4f %.4f %.3f\"/>\n",
                  sides[side], wall_class.c_str(), x, y, height, across, across_y, height);
    out << geom;
  }
  // Bodies go straight into the worldbody, while the other parts are gathered here for the
  // sections that follow it.
  std::ostringstream all_actuators, all_sensors, all_custom;
  for (int k = 0; k < robots; ++k) {
    // Written in place: GCC 12 at -O3 takes "r" + std::to_string(k) for a copy that may overlap.
    char prefix_text[24];
    std::snprintf(prefix_text, sizeof prefix_text, "r%d_", k);
    const std::string prefix = prefix_text;
    // Centres the columns on 0: with 3 columns at pitch 0.3, x is -0.3, 0 or 0.3.
    double x = (k % columns - (columns - 1) / 2.0) * pitch;
    // Integer division gives the row. Rows are centred as if the square were full, so 5 robots
    // fill y = -0.3 and 0 and leave 0.3 empty.
    double y = (k / columns - (columns - 1) / 2.0) * pitch;
    // Headings spread by the golden angle, so that neighbours drive apart and into each other.
    double yaw = std::fmod(k * 137.508, 360.0);
    out << "    " << placed(prefix_names(body, prefix), x, y, yaw) << "\n";
    all_actuators << prefix_names(actuators, prefix);
    all_sensors << prefix_names(sensors, prefix);
    all_custom << prefix_bindings(robot_custom, prefix);
  }
  out << "  </worldbody>\n";
  if (!actuators.empty()) out << "  <actuator>" << all_actuators.str() << "  </actuator>\n";
  if (!sensors.empty()) out << "  <sensor>" << all_sensors.str() << "  </sensor>\n";
  out << "  <custom>\n" << all_custom.str() << shared_custom << "  </custom>\n</mujoco>\n";
  return out.str();
}

}  // namespace arena::testing
