// Where programs are found, and the settings a controller process is started with.
//
// A world binding or a scenario names its program in one of two ways:
//  - by a path that starts at the folder of the file that gives it ("./build/wall_follower") or at
//    the root ("/opt/robots/wall_follower"): the file says explicitly where the program is;
//  - by a plain name (lower-case letters, digits and '_'), looked for in the search folders in
//    order (each as <dir>/<name>/<name>, <dir>/<name>/<name>.py, <dir>/<name>, then
//    <dir>/<name>.py), then among the built-in programs (<executables>/<name>/<name>). A name never
//    reaches outside those folders.
// A program whose file ends in ".py" is a Python program: it is started as the script of the
// Python interpreter that the locations name. Every program has the arena_controller package on
// PYTHONPATH, so that an executable Python script with a "#!" line finds it too.
// A program runs in its own folder: a built-in one in its folder under the sources (or, when it has
// none, in a fallback folder the caller chooses), any other in its executable's folder.

#ifndef ARENA_HOST_PROGRAM_LOCATIONS_H
#define ARENA_HOST_PROGRAM_LOCATIONS_H

#include <filesystem>
#include <string>
#include <vector>

#include "arena/files/program_reference.h"
#include "link/wire.h"

namespace arena::host {

// How Python programs start: the interpreter (empty when none was found), the folder that holds the
// arena_controller package, and the Controller library it is to load (empty: the package finds
// the installed one itself).
struct PythonSetup {
  std::filesystem::path interpreter;
  std::string interpreter_name;  // as it was asked for, for the report when it was not found
  std::filesystem::path package_folder;
  std::filesystem::path controller_library;
};

struct ProgramLocations {
  std::filesystem::path executables;  // built-in: <dir>/<name>/<name> is the program's executable
  std::filesystem::path sources;      // built-in: <dir>/<name>/ is its own folder, where it runs
  std::vector<std::filesystem::path> search;  // looked in first, in order (--programs, then env)
  PythonSetup python{};
};

// A file that is a Python program: its name ends in ".py".
bool is_python_program(const std::filesystem::path& file);

// The search folders an environment variable lists, separated by ':' (empty entries are skipped).
std::vector<std::filesystem::path> search_folders(const char* list);

// A name as given, a path as the absolute path it leads to from base_directory (the folder of the
// file that names it). A trace names its program so, so that the trace of a world's robot and that
// of a scenario made from it name the same program, wherever each file lies.
std::string resolved_program(const std::string& program,
                             const std::filesystem::path& base_directory);

// The reference that a file in folder gives for a resolved program (resolved_program): a name
// as it is, an absolute path as the path from folder ("./../bin/x"), or as itself where there is
// none (folder of another root). A relative path, of a trace by an older arena, is kept as it is.
std::string program_reference_from(const std::string& traced, const std::filesystem::path& folder);

struct FoundProgram {
  std::filesystem::path executable;               // empty when it was not found
  std::filesystem::path working_directory;        // its own folder; empty when it has none
  std::vector<std::filesystem::path> looked_for;  // every place tried, in order
  // A name not found that is the name of a file in the naming file's folder (or in its build/):
  // the path that would run it ("./NAME"), which a name alone never reaches. Empty otherwise.
  std::string beside;
  PythonSetup python;  // how to start it, when it is a Python program
  explicit operator bool() const { return !executable.empty(); }
  // "no program 'NAME' (looked for A, B)", and the path to give when one is beside the file.
  std::string problem(const std::string& program) const;
};

// Finds program (a name or a path) as the rule above says; base_directory is the folder of the
// file that names it.
FoundProgram find_program(const ProgramLocations& locations, const std::string& program,
                          const std::filesystem::path& base_directory);

struct LaunchSettings {
  std::string program;  // the program's name, for reports
  std::filesystem::path executable;
  std::filesystem::path working_directory;
  std::vector<std::string> arguments;  // the command line after the program's own name
  link::Hello hello;
  // A Python program: executable is its script, run by this interpreter, with these variables
  // ("NAME=VALUE") set in its environment over arena's own.
  std::filesystem::path interpreter;
  std::string interpreter_name;
  std::vector<std::string> environment;
};

// The settings to start the found program for the robot named robot_name: as working directory,
// directory when it is not empty, else the program's own folder, else fallback_directory.
LaunchSettings launch_settings(const FoundProgram& found, const std::string& program,
                               const std::string& robot_name,
                               const std::filesystem::path& directory,
                               const std::filesystem::path& fallback_directory);

}  // namespace arena::host

#endif  // ARENA_HOST_PROGRAM_LOCATIONS_H
