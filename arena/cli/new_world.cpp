/*
 * Writes a ready world file that places one robot from a robot model among walls and obstacles.
 * add_new_world_options binds the command line; after parsing, write_new_world checks the names,
 * finds the model's file and refuses to replace a world already there. model_facts then reads the
 * model's XML for its compiler settings, which are copied into the world, and for its program,
 * which serves only the closing message. The template's placeholders are filled by plain text
 * replacement, so the names must need no XML escaping.
 */
#include "new_world.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "arena/files/exit_status.h"
#include "arena/host/program_locations.h"
#include "arena/text/similar_names.h"
#include "arena/world/loading/robot_model_files.h"

namespace arena::cli {

namespace fs = std::filesystem;

namespace {

// The world: @COMPILER@ is the model's <compiler> (a humanoid's angles are radians, and the world
// that places it must read its own so), @MODEL@ the model's name, @NAME@ the world's.
constexpr const char* world_text =
    R"(<!-- @NAME@: a robot of model @MODEL@ (the robot models: `arena robots`) in a walled
     1.6 m square with three obstacles.

     Run: arena run @NAME@.xml --duration 20 --picture @NAME@.png -->
<mujoco model="@NAME@">
@COMPILER@  <option timestep="0.004" integrator="Euler" cone="elliptic"/>
  <visual>
    <headlight ambient="0.3 0.3 0.3" diffuse="0.3 0.3 0.3" specular="0 0 0"/>
  </visual>
  <default>
    <default class="obstacle">
      <geom rgba="0.8 0.35 0.2 1" contype="3" conaffinity="3"/>
    </default>
  </default>

  <asset>
    <texture name="grid" type="2d" builtin="checker" rgb1="0.85 0.85 0.8" rgb2="0.78 0.78 0.74"
             width="512" height="512"/>
    <material name="floor" texture="grid" texrepeat="8 8"/>
  </asset>

  <worldbody>
    <light name="sun" directional="true" pos="0 0 4" dir="0 0 -1" diffuse="0.4 0.4 0.4"
           specular="0.1 0.1 0.1"/>
    <geom name="floor" type="plane" size="1.2 1.2 0.1" material="floor" contype="3"
          conaffinity="3"/>
    <!-- Walls around a 1.6 m square. -->
    <geom name="wall_north" class="obstacle" type="box" pos="0 0.82 0.05" size="0.84 0.02 0.05"
          rgba="0.55 0.55 0.6 1"/>
    <geom name="wall_south" class="obstacle" type="box" pos="0 -0.82 0.05" size="0.84 0.02 0.05"
          rgba="0.55 0.55 0.6 1"/>
    <geom name="wall_east" class="obstacle" type="box" pos="0.82 0 0.05" size="0.02 0.84 0.05"
          rgba="0.55 0.55 0.6 1"/>
    <geom name="wall_west" class="obstacle" type="box" pos="-0.82 0 0.05" size="0.02 0.84 0.05"
          rgba="0.55 0.55 0.6 1"/>
    <geom name="pillar" class="obstacle" type="cylinder" pos="0.45 0.35 0.05" size="0.08 0.05"/>
    <geom name="block" class="obstacle" type="box" pos="-0.4 -0.45 0.05" size="0.12 0.06 0.05"/>
    <geom name="post" class="obstacle" type="cylinder" pos="0.4 -0.4 0.05" size="0.05 0.05"/>
  </worldbody>

  <custom>
    <!-- The robot, at the middle of the square where its model stands it, facing +x. Any key of
         its binding can follow model=: program=NAME runs another program. -->
    <text name="robot:robot" data="model=@MODEL@@PROGRAM@"/>
  </custom>
</mujoco>
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Each search starts after the text just put in, so a replacement that contains from is not
  // replaced again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Such a name can stand in a file name and in XML as it is: slashes, dots, quotes, spaces and the
// empty name are refused. The cast keeps isalnum defined for bytes beyond ASCII.
bool is_plain_name(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

// What the model file says of itself: its <compiler> elements as written, and its program.
struct ModelFacts {
  std::string compiler;
  std::string program;
};

// Takes what it can and reports nothing: a file that cannot be read or parsed gives empty facts.
// The world is then written without a <compiler>, and the message says that the model names no
// program.
ModelFacts model_facts(const fs::path& file) {
  ModelFacts facts;
  tinyxml2::XMLDocument xml;
  if (xml.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) return facts;
  // Only direct children of the root are looked at. Several <compiler> elements are all kept, in
  // their order.
  for (auto* each = xml.RootElement()->FirstChildElement(); each;
       each = each->NextSiblingElement()) {
    if (std::strcmp(each->Name(), "compiler") == 0) {
      // A new printer for each element, as a printer gathers all that it is given. Its text ends
      // with a newline, which is why @COMPILER@ stands on the same template line as <option>: with
      // no compiler element, no blank line is left.
      tinyxml2::XMLPrinter printer;
      each->Accept(&printer);
      facts.compiler += std::string("  ") + printer.CStr();
    }
    if (std::strcmp(each->Name(), "custom") != 0) continue;
    for (auto* text = each->FirstChildElement("text"); text;
         text = text->NextSiblingElement("text")) {
      const char* name = text->Attribute("name");
      if (!name || std::strncmp(name, "robot:", 6) != 0) continue;
      // A missing data attribute is read as empty text, since a stream cannot be made from a null
      // pointer.
      std::istringstream words(text->Attribute("data") ? text->Attribute("data") : "");
      std::string word;
      // "program=" is eight characters, so program=walker gives walker. When several words or
      // robot texts name a program, the last one stays.
      while (words >> word)
        if (word.rfind("program=", 0) == 0) facts.program = word.substr(8);
    }
  }
  return facts;
}

}  // namespace

// The subcommand is returned so that the caller can ask after parsing whether `world` was the one
// given; otherwise it writes a controller.
CLI::App* add_new_world_options(CLI::App& make_new, NewWorldOptions& options) {
  CLI::App* world = make_new.add_subcommand(
      "world", "a world with walls, obstacles and one robot placed from a robot model");
  world->add_option("name", options.name, "the world's name: its file is NAME.xml")->required();
  world->add_option("--robot", options.robot, "the robot's model (`arena robots` lists them)")
      ->required();
  world->add_option("--dir", options.directory, "the folder to write it in (default: here)");
  return world;
}

int write_new_world(const NewWorldOptions& options, std::ostream& output, std::ostream& errors) {
  if (!is_plain_name(options.name)) {
    errors << "arena: new world: '" << options.name
           << "' is not a plain name (letters, digits, _ and -, at most 64)\n";
    return exit_bad_input;
  }
  std::vector<fs::path> folders = world::robot_model_folders();
  fs::path model = world::find_robot_model(options.robot, folders);
  // The model's name is written into the world's XML too, so one that is not plain is refused even
  // if a file was found for it.
  if (model.empty() || !is_plain_name(options.robot)) {
    std::vector<std::string> names;
    for (const world::RobotModelFile& each : world::robot_model_files(folders))
      names.push_back(each.name);
    std::string listed;
    for (const std::string& each : names) listed += (listed.empty() ? "" : ", ") + each;
    std::string meant = text::near_miss_among(options.robot, names);
    errors << "arena: new world: no robot model '" << options.robot << "'"
           << (meant.empty() ? "" : "; did you mean '" + meant + "'?")
           << "; models: " << (listed.empty() ? "none" : listed) << "\n";
    return exit_bad_input;
  }
  // Without --dir, the name yard gives ./yard.xml.
  const fs::path file =
      (options.directory.empty() ? fs::path(".") : options.directory) / (options.name + ".xml");
  std::error_code error;
  if (fs::exists(file, error)) {
    errors << "arena: new world: " << file.string() << " already exists; it is left as it is\n";
    return exit_bad_input;
  }
  ModelFacts facts = model_facts(model);
  // The compiler text goes in after the name and the model, so nothing in it is taken for those
  // two placeholders.
  std::string text = replaced(world_text, "@NAME@", options.name);
  text = replaced(text, "@MODEL@", options.robot);
  text = replaced(text, "@COMPILER@", facts.compiler);
  // Filled with nothing: the robot's text is just model=NAME, with no program key of its own.
  text = replaced(text, "@PROGRAM@", "");
  // A failure here is not reported by itself; the file then cannot be opened and the test of the
  // stream below catches it.
  if (!options.directory.empty()) fs::create_directories(options.directory, error);
  std::ofstream out(file);
  out << text;
  if (!out) {
    errors << "arena: new world: " << file.string() << " cannot be written\n";
    return exit_run_failed;
  }
  output << "Wrote " << file.string() << ": a robot of model " << options.robot << " ("
         << model.string() << ")";
  if (facts.program.empty())
    output << ", which names no program: give the robot one with program=NAME after model= in "
              "its text robot:robot before you run it (`arena new controller NAME` starts one)";
  else
    output << ", running its program " << facts.program;
  output << ".\nRun it: arena run " << file.string() << " --duration 20 --picture " << options.name
         << ".png\n";
  return exit_ok;
}

}  // namespace arena::cli
