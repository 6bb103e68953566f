/*
 * Writes a starter project from text templates, for C, C++ or Python. add_new_options binds the
 * command line to a NewControllerOptions, which write_new_controller reads after parsing. That
 * function first refuses bad names and files already there, then fills the @KEY@ placeholders of
 * each template through filled and writes the results, and last prints the commands to build, run
 * and test. The templates depend on each other: device names, the speed unit and the program's
 * path must agree between the sources, the world, the scenario and the Python test.
 */
#include "new_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>
#include <vector>

#include "arena/files/exit_status.h"
#include "arena/host/program_locations.h"
#include "python_module_names.h"

namespace arena::cli {

namespace fs = std::filesystem;

namespace {

// The program: straight ahead, and turning on the spot while its front sensor sees something
// near; a line on the console every second.
constexpr const char* program_source =
    R"(// @NAME@: drives on two wheels and turns away from what its front sensor sees.
//
// Devices: "front" (a distance sensor: 1000 at contact, 30 at 10 cm, 0 beyond 15 cm).
// World:   @NAME@.xml
// Mode:    callback, one step every 32 ms.

#include "controller.h"

static const int step_ms = 32;
static const int near_reading = 30;   // a front reading above this: something within 10 cm
static const int cruise_speed = 20;   // wheel speed units
static const int print_every = 32;    // steps between console lines: about one a second

static DeviceTag front;
static int steps;

static void reset(void) {
  front = robot_get_device("front");
  distance_sensor_enable(front, step_ms);
  steps = 0;
}

static int run(void) {
  int reading = distance_sensor_get_value(front);

  // Turn on the spot while something is near, else drive straight on.
  if (reading > near_reading)
    differential_wheels_set_speed(-cruise_speed, cruise_speed);
  else
    differential_wheels_set_speed(cruise_speed, cruise_speed);

  if (steps % print_every == 0) robot_console_printf("step %d: front %d\n", steps, reading);
  steps++;
  return step_ms;
}

int main(void) {
  robot_live(reset);
  robot_run(run);
  return 0;
}
)";

// The same program in Python, written against the arena_controller package's object layer: the
// wheels in rad/s (the world's and the scenario's speed_unit turn them into the C program's
// units), a loop that ends with the run.
constexpr const char* python_program_source =
    R"("""@NAME@: drives on two wheels and turns away from what its front sensor sees.

Devices: "front" (a distance sensor: 1000 at contact, 30 at 10 cm, 0 beyond 15 cm).
World:   @NAME@.xml (arena run @NAME@.xml --duration 20)
Test:    test_@NAME@.py, over the scenario @NAME@.json (python3 -m pytest, in this folder)
Mode:    a loop of robot.step(), one step every 32 ms, until the run ends.
"""
from arena_controller import Robot

STEP_MS = 32
NEAR_READING = 30.0  # a front reading above this: something within 10 cm
CRUISE = 5.0         # rad/s of each wheel
PRINT_EVERY = 32     # steps between console lines: about one a second

robot = Robot(time_step=STEP_MS)
front = robot.distance_sensor("front")
front.enable(STEP_MS)
steps = 0

while robot.step():
    reading = front.value

    # Turn on the spot while something is near, else drive straight on.
    if reading > NEAR_READING:
        robot.wheels.set_speed(-CRUISE, CRUISE)
    else:
        robot.wheels.set_speed(CRUISE, CRUISE)

    if steps % PRINT_EVERY == 0:
        robot.print(f"step {steps}: front {reading:.0f}")
    steps += 1
)";

// Its test, over the scenario: what the program does when nothing is near, and when a wall is.
constexpr const char* python_test_source =
    R"("""Tests of @NAME@.py over the scenario @NAME@.json: python3 -m pytest, in this folder.

arena runs the program against the scenario's readings (arena script) and the test reads the
trace of its calls. arena is found on PATH, or where ARENA_BINARY names it.
"""
import json
import os
import shutil
import subprocess
from pathlib import Path
from typing import Any, Dict, List

HERE = Path(__file__).resolve().parent


def trace() -> List[Dict[str, Any]]:
    arena = os.environ.get("ARENA_BINARY") or shutil.which("arena") or "arena"
    done = subprocess.run([arena, "script", str(HERE / "@NAME@.json")], capture_output=True,
                          text=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]


def wheel_speeds() -> List[List[int]]:
    return [call["args"] for call in trace() if call.get("call") == "differential_wheels_set_speed"]


def test_drives_straight_while_nothing_is_near() -> None:
    # The scenario's front reads 0 for its first three steps: 5 rad/s is 20 units of 0.25 rad/s.
    assert wheel_speeds()[0] == [20, 20]


def test_turns_on_the_spot_once_a_wall_is_close() -> None:
    assert wheel_speeds()[-1] == [-20, 20]
)";

// Used for C and C++ only. The executable takes the project's name and, with a
// single-configuration generator, lands in build/NAME, the path that PROGRAM gives the world and
// the scenario; renaming the target or the build folder here breaks both. The generator expression
// adds its flag only to C compiled by GCC or Clang, so a C++ project gets no extra option from it.
constexpr const char* cmake_lists = R"(# Builds @NAME@ against the installed Controller library:
#   cmake -S . -B build && cmake --build build
# (if arena is installed outside the usual places: cmake -S . -B build -DCMAKE_PREFIX_PATH=PREFIX)
cmake_minimum_required(VERSION 3.16)
project(@NAME@ LANGUAGES @LANGUAGES@)

find_package(Arena REQUIRED)

add_executable(@NAME@ @SOURCE@)
# Arena::Controller brings the maths library too (math.h: atan2, lround, ...).
target_link_libraries(@NAME@ PRIVATE Arena::Controller)
# In C a pointer of the wrong type is an error, as in C++, not a warning: the 16 floats of
# gps_get_matrix read through a double pointer are garbage (controller.h gives each value's type).
target_compile_options(@NAME@ PRIVATE
                       $<$<COMPILE_LANG_AND_ID:C,GNU,Clang>:-Werror=incompatible-pointer-types>)
)";

// The names tie the parts together: left_motor and right_motor are the actuators, front is both
// the rangefinder and the device that the programs ask for. With speed_unit 0.25 the C program's
// speed 20 is 5 rad/s, the Python program's CRUISE; on wheels of radius 0.02 m that is 0.1 m/s.
// The body starts 0.03 m up, which puts the wheel centres at 0.02 and the casters' lowest points
// at 0, so the robot stands on the floor. The response gives 30 at 0.1 m, the programs' threshold
// for turning.
constexpr const char* world =
    R"(<!-- @NAME@'s world: a walled square and one two-wheeled robot with a front distance sensor,
     running the program @PROGRAM@.

     Run: arena run @NAME@.xml --duration 20 -->
<mujoco model="@NAME@">
  <option timestep="0.004" integrator="implicit" cone="elliptic"/>
  <visual>
    <headlight ambient="0.3 0.3 0.3" diffuse="0.3 0.3 0.3" specular="0 0 0"/>
  </visual>

  <asset>
    <texture name="grid" type="2d" builtin="checker" rgb1="0.85 0.85 0.8" rgb2="0.78 0.78 0.74"
             width="512" height="512"/>
    <material name="floor" texture="grid" texrepeat="4 4"/>
  </asset>

  <worldbody>
    <light name="sun" directional="true" pos="0 0 4" dir="0 0 -1" diffuse="0.4 0.4 0.4"/>
    <geom name="floor" type="plane" size="0.6 0.6 0.1" material="floor"/>
    <geom name="wall_east" type="box" size="0.01 0.5 0.04" pos="0.5 0 0.04" rgba="0.6 0.5 0.4 1"/>
    <geom name="wall_west" type="box" size="0.01 0.5 0.04" pos="-0.5 0 0.04" rgba="0.6 0.5 0.4 1"/>
    <geom name="wall_north" type="box" size="0.5 0.01 0.04" pos="0 0.5 0.04" rgba="0.6 0.5 0.4 1"/>
    <geom name="wall_south" type="box" size="0.5 0.01 0.04" pos="0 -0.5 0.04" rgba="0.6 0.5 0.4 1"/>

    <!-- The robot: a disc on two wheels and two frictionless casters; forward is +x. -->
    <body name="ROBOT" pos="0 0 0.03">
      <freejoint/>
      <geom name="chassis" type="cylinder" size="0.035 0.015" mass="0.15" rgba="0.2 0.4 0.8 1"/>
      <geom name="front_caster" type="sphere" size="0.01" pos="0.025 0 -0.02" condim="1"
            priority="1" mass="0.005"/>
      <geom name="rear_caster" type="sphere" size="0.01" pos="-0.025 0 -0.02" condim="1"
            priority="1" mass="0.005"/>
      <site name="front_site" pos="0.035 0 0" zaxis="1 0 0" size="0.003"/>
      <body name="left_wheel" pos="0 0.042 -0.01">
        <joint name="left_wheel" type="hinge" axis="0 1 0" armature="0.0001"/>
        <geom type="ellipsoid" size="0.02 0.02 0.004" zaxis="0 1 0" friction="1.2" mass="0.01"
              rgba="0.15 0.15 0.15 1"/>
      </body>
      <body name="right_wheel" pos="0 -0.042 -0.01">
        <joint name="right_wheel" type="hinge" axis="0 1 0" armature="0.0001"/>
        <geom type="ellipsoid" size="0.02 0.02 0.004" zaxis="0 1 0" friction="1.2" mass="0.01"
              rgba="0.15 0.15 0.15 1"/>
      </body>
    </body>
  </worldbody>

  <actuator>
    <velocity name="left_motor" joint="left_wheel" kv="0.01" forcelimited="true"
              forcerange="-0.02 0.02"/>
    <velocity name="right_motor" joint="right_wheel" kv="0.01" forcelimited="true"
              forcerange="-0.02 0.02"/>
  </actuator>

  <sensor>
    <rangefinder name="front" site="front_site"/>
  </sensor>

  <custom>
    <!-- The program by path, relative to this file. Speed 10 turns the wheels at 2.5 rad/s. -->
    <text name="robot:robot" data="program=@PROGRAM@ body=ROBOT left_wheel=left_motor
                                   right_wheel=right_motor speed_unit=0.25"/>
    <text name="device:robot:front" data="kind=distance sensor=front response=infrared"/>
    <!-- Infrared proximity: 1000 at contact, 0 beyond 15 cm. -->
    <numeric name="response:infrared" data="0 1000  0.02 600  0.05 200  0.1 30  0.15 0"/>
  </custom>
</mujoco>
)";

// Three steps with nothing ahead, then three with a wall close: the trace shows the program
// drive straight, then turn. The speed unit is the world's, for a program that gives rad/s.
constexpr const char* scenario = R"({
  "program": "@PROGRAM@",
  "robot_name": "robot",
  "devices": ["front"],
  "steps": 6,
  "readings": {"front": [0, 0, 0, 500, 500, 500]},
  "speed_unit": 0.25
}
)";

// Target names that CMake keeps for itself (policy CMP0037): a program of such a name is a project
// CMake refuses to configure.
constexpr std::array<std::string_view, 7> cmake_reserved_targets = {
    "all", "clean", "help", "install", "preinstall", "edit_cache", "rebuild_cache"};

// The path as one word for a POSIX shell: as it is when nothing in it is special, else in single
// quotes (a quote inside as '\'').
std::string shell_word(const std::string& text) {
  // Empty text is not plain, since an empty word must be written as '' to survive in a shell. The
  // characters are taken as unsigned because isalnum is undefined for negative values, which bytes
  // beyond ASCII can be.
  bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    // These marks are ordinary characters inside a path; a space, $, * or ~ is not among them and
    // brings on the quotes.
    return std::isalnum(c) || std::string_view("_-./,:@%+=").find(c) != std::string_view::npos;
  });
  if (plain) return text;
  std::string quoted = "'";
  // A quote cannot be escaped inside single quotes, so the word is closed, given \' and opened
  // again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Puts each value in place of its @KEY@, one key after another, in a copy of the template. A later
// key also searches what earlier values put in, which changes nothing here as the values hold no
// @. A placeholder without a key in values stays as it is.
std::string filled(std::string text,
                   const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values) {
    std::string placeholder = "@" + key + "@";
    // The search goes on after the inserted value, so a value holding its own placeholder could
    // not loop forever. With NAME as spin, "@NAME@.xml" becomes "spin.xml" and the next search
    // starts four characters on.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
      text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace

// CLI11 keeps references to the fields and fills them when the command line is parsed, so options
// must outlive the parse.
void add_new_options(CLI::App& make_new, NewControllerOptions& options) {
  // Exactly one subcommand must follow `new`. The rule sits on the parent command, so it also
  // covers the `world` subcommand that add_new_world_options adds to it.
  make_new.require_subcommand(1);
  CLI::App* controller = make_new.add_subcommand(
      "controller", "a controller program with its CMakeLists.txt, a world and a scenario");
  controller->add_option("name", options.name, "the program's name (lower-case letters, digits, _)")
      ->required();
  // Other languages are refused while parsing; write_new_controller relies on this and treats
  // whatever is neither cpp nor python as C.
  controller->add_option("--lang", options.language, "c (the default), cpp or python")
      ->check(CLI::IsMember({"c", "cpp", "python"}));
  controller->add_option("--dir", options.directory, "the project's folder (default: ./NAME)");
}

// Every check comes before the first write, so a refused name or an existing file leaves the disk
// as it was. A write that fails part way returns at once and leaves the files already written,
// which a second try then reports as existing.
int write_new_controller(const NewControllerOptions& options, std::ostream& output,
                         std::ostream& errors) {
  // The name goes unescaped into file names, a CMake target, XML, JSON and source text, so it has
  // to pass this check before any of them is made.
  if (!host::is_program_name(options.name)) {
    errors << "arena: new controller: '" << options.name
           << "' is not a program name (lower-case letters, digits and _, at most 64)\n";
    return exit_bad_input;
  }
  // Tested before the language is looked at, so a Python project is refused these names too.
  if (std::find(cmake_reserved_targets.begin(), cmake_reserved_targets.end(), options.name) !=
      cmake_reserved_targets.end()) {
    errors << "arena: new controller: '" << options.name
           << "' is a target name that CMake keeps for itself (all, clean, help, install, "
              "preinstall, edit_cache, rebuild_cache); choose another name\n";
    return exit_bad_input;
  }
  const fs::path folder = options.directory.empty() ? fs::path(options.name) : options.directory;
  const bool python = options.language == "python";
  // The clash is looked up for each language but stops only Python. Python puts a script's own
  // folder first on the module path, so a program json.py would hide the standard json module from
  // whatever imports it.
  if (std::string module = python_module_clash(options.name); python && !module.empty()) {
    errors << "arena: new controller: '" << options.name << "' is the name of " << module << ": "
           << options.name
           << ".py, first on its own module path, would be imported in that "
              "module's place wherever it is imported, and the project would not start (or would "
              "break where it is imported); choose another name\n";
    return exit_bad_input;
  }
  // For the name spin: spin.py, spin.cpp or spin.c. C and C++ share one template, so
  // program_source has to compile as both.
  const std::string source = options.name + (python                      ? ".py"
                                             : options.language == "cpp" ? ".cpp"
                                                                         : ".c");
  const std::vector<std::pair<std::string, std::string>> values = {
      {"NAME", options.name},
      {"SOURCE", source},
      {"PROGRAM", python ? "./" + source : "./build/" + options.name},
      {"LANGUAGES", options.language == "cpp" ? "CXX" : "C"}};
  // A Python program runs as it is: no build.
  std::vector<std::pair<fs::path, const char*>> files = {
      {folder / source, python ? python_program_source : program_source},
      {folder / (options.name + ".xml"), world},
      {folder / (options.name + ".json"), scenario}};
  // This list drives both the check for existing files and the writing, so a file added here gets
  // both. The source stays first.
  if (!python) files.insert(files.begin() + 1, {folder / "CMakeLists.txt", cmake_lists});
  if (python) files.push_back({folder / ("test_" + options.name + ".py"), python_test_source});

  // Errors of the status query are not reported: a path whose status cannot be read counts as
  // absent, and a problem there shows when the file is written.
  std::error_code error;
  // Anything at a file's place is left alone, a symbolic link too, even one that leads nowhere
  // (writing through it would make a file wherever it points).
  for (const auto& [path, text] : files)
    if (fs::exists(fs::symlink_status(path, error))) {
      errors << "arena: new controller: " << path.string() << " already exists (nothing written)\n";
      return exit_bad_input;
    }
  // The result is not looked at: without the folder, opening the first file fails and is reported
  // below.
  fs::create_directories(folder, error);
  for (const auto& [path, text] : files) {
    // Binary mode keeps the templates' line ends as they are on every platform.
    std::ofstream file(path, std::ios::binary);
    file << filled(text, values);
    // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
    // A failed open or write leaves the same mark, and the one test below covers all three.
    file.close();
    if (!file) {
      errors << "arena: new controller: cannot write " << path.string() << '\n';
      return exit_bad_input;
    }
  }
  // The commands are printed to be pasted into a shell: each path is one word there.
  const std::string build = shell_word((folder / "build").string());
  output << "Wrote " << folder.string() << "/: " << source << (python ? "" : ", CMakeLists.txt")
         << ", " << options.name << ".xml, " << options.name << ".json"
         << (python ? ", test_" + options.name + ".py" : "") << '\n';
  if (!python)
    output << "Build:  cmake -S " << shell_word(folder.string()) << " -B " << build
           << " && cmake --build " << build << '\n';
  output << "Run:    arena run " << shell_word((folder / (options.name + ".xml")).string())
         << " --duration 20\n"
         << "Script: arena script " << shell_word((folder / (options.name + ".json")).string())
         << '\n';
  // The test is run from inside the project's folder, where pytest finds test_NAME.py by its
  // prefix; the other commands work from the folder where arena was called.
  if (python) output << "Test:   cd " << shell_word(folder.string()) << " && python3 -m pytest\n";
  return exit_ok;
}

}  // namespace arena::cli
