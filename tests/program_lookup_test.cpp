// How arena finds a program: a path the file gives, the search folders (--programs, then
// ARENA_PROGRAMS), then the built-in programs; where each runs; and what a miss reports.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "arena/host/program_locations.h"
#include "support/script_run.h"
#include "support/temporary_files.h"

namespace {

namespace fs = std::filesystem;
using arena::host::find_program;
using arena::host::FoundProgram;
using arena::host::ProgramLocations;
using arena::testing::fresh_directory;
using arena::testing::read_file;

// Puts a small script with its execute permission at the given path, making the folders above it
// first. The stream is a temporary, closed at the end of its statement, so the file is complete
// before its permissions change.
void write_executable(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "#!/bin/sh\n";
  fs::permissions(file, fs::perms::owner_all);
}

// A tree with built-in programs (one with its own folder, one without), two search folders (one
// nesting its programs, one flat) and a program beside a world file.
struct Tree {
  // Declared before the locations because members are initialised in order of declaration and the
  // locations are built from this path.
  fs::path root = fresh_directory("arena-lookup");
  // The built programs, their source folders, and no search folders; a test that wants those fills
  // them in.
  ProgramLocations locations{root / "built", root / "sources", {}};
  Tree() {
    // Only this built-in gets a folder under sources, which is what makes its working directory
    // differ from that of the helper below.
    write_executable(root / "built" / "stock" / "stock");
    fs::create_directories(root / "sources" / "stock");
    write_executable(root / "built" / "helper" / "helper");
    // The same name is built in and in the first search folder, so the result tells which is
    // looked at first. The next name is in both search folders, nested in one and flat in the
    // other, to show that folder order comes before layout.
    write_executable(root / "built" / "shadowed" / "shadowed");
    write_executable(root / "first" / "shadowed" / "shadowed");
    write_executable(root / "first" / "both" / "both");
    write_executable(root / "second" / "both");
    write_executable(root / "second" / "flat");
    // The cases pass worlds as the folder of the file that names the program, so this one is
    // reached from there as ./build/mine.
    write_executable(root / "worlds" / "build" / "mine");
  }
};

struct LookupCase {
  const char* name;
  const char* program;
  bool searched;           // with the two search folders
  const char* executable;  // relative to the tree; empty: not found
  const char* working;     // relative to the tree; empty: none of its own
  friend void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FindsTheProgramAndItsFolder) {
  const LookupCase& c = GetParam();
  Tree tree;
  // Without this the search list stays empty and only paths and built-in programs can be found.
  if (c.searched) tree.locations.search = {tree.root / "first", tree.root / "second"};
  FoundProgram found = find_program(tree.locations, c.program, tree.root / "worlds");
  if (std::string(c.executable).empty()) {
    EXPECT_FALSE(found) << found.executable;
    return;
  }
  ASSERT_TRUE(found) << found.problem(c.program);
  // Both sides are compared in normal form, so the result must come without dots:
  // ./../second/flat, taken from worlds, has to be given as second/flat under the root, not as
  // worlds/../second/flat.
  EXPECT_EQ(found.executable, (tree.root / c.executable).lexically_normal());
  if (std::string(c.working).empty())
    EXPECT_TRUE(found.working_directory.empty()) << found.working_directory;
  else
    EXPECT_EQ(found.working_directory, (tree.root / c.working).lexically_normal());
}

// A program starting with ./ or / is a path; the rest are names. So build/mine and
// ../worlds/build/mine are misses although such a file exists seen from worlds or from the root. A
// program found by path or in a search folder works in the folder of its executable, while a
// built-in works in its source folder if it has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lookup,
    ::testing::Values(
        LookupCase{"built_in_runs_in_its_source_folder", "stock", false, "built/stock/stock",
                   "sources/stock"},
        LookupCase{"built_in_without_a_folder_has_none", "helper", false, "built/helper/helper",
                   ""},
        LookupCase{"path_relative_to_the_file", "./build/mine", false, "worlds/build/mine",
                   "worlds/build"},
        LookupCase{"path_through_the_parent", "./../second/flat", false, "second/flat", "second"},
        LookupCase{"root_alone_is_no_path", "/", false, "", ""},
        LookupCase{"search_folder_nested", "shadowed", true, "first/shadowed/shadowed",
                   "first/shadowed"},
        LookupCase{"search_folder_flat", "flat", true, "second/flat", "second"},
        LookupCase{"first_search_folder_wins", "both", true, "first/both/both", "first/both"},
        LookupCase{"built_in_after_the_search", "stock", true, "built/stock/stock",
                   "sources/stock"},
        LookupCase{"name_not_searched_without_folders", "flat", false, "", ""},
        LookupCase{"bare_relative_path_is_no_name", "build/mine", false, "", ""},
        LookupCase{"parent_path_is_no_name", "../worlds/build/mine", false, "", ""},
        LookupCase{"missing_path", "./build/other", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lookup, AnAbsolutePathIsTakenAsItIs) {
  Tree tree;
  fs::path executable = tree.root / "second" / "flat";
  // The folder of the naming file does not exist here and must play no part, since the path is
  // absolute.
  FoundProgram found = find_program(tree.locations, executable.string(), "/elsewhere");
  ASSERT_TRUE(found) << found.problem(executable.string());
  EXPECT_EQ(found.executable, executable);
  EXPECT_EQ(found.working_directory, tree.root / "second");
}

TEST(Lookup, AMissNamesEveryPlaceLookedIn) {
  Tree tree;
  tree.locations.search = {tree.root / "first", tree.root / "second"};
  FoundProgram found = find_program(tree.locations, "absent", tree.root / "worlds");
  EXPECT_FALSE(found);
  std::string first = (tree.root / "first").string();
  std::string second = (tree.root / "second").string();
  std::string built = (tree.root / "built").string();
  // Each search folder contributes four places in this order: nested, nested Python, flat, flat
  // Python. The built-in programs add a single one at the end, so two folders give 2 * 4 + 1 = 9
  // paths. The whole text is compared, so a change of order or wording shows up here.
  EXPECT_EQ(found.problem("absent"),
            "no program 'absent' (looked for " + first + "/absent/absent, " + first +
                "/absent/absent.py, " + first + "/absent, " + first + "/absent.py, " + second +
                "/absent/absent, " + second + "/absent/absent.py, " + second + "/absent, " +
                second + "/absent.py, " + built + "/absent/absent)");
}

TEST(Lookup, TheWorkingFolderComesFromTheFileThenTheProgramThenTheFallback) {
  Tree tree;
  // The first of these has a working directory of its own and the second has none, which is what
  // separates the last two expectations below.
  FoundProgram own = find_program(tree.locations, "stock", tree.root);
  FoundProgram none = find_program(tree.locations, "helper", tree.root);
  // These folders need not exist: the settings are only computed, and nothing is launched.
  EXPECT_EQ(
      arena::host::launch_settings(own, "stock", "r", "/given", "/fallback").working_directory,
      "/given");
  EXPECT_EQ(arena::host::launch_settings(own, "stock", "r", {}, "/fallback").working_directory,
            tree.root / "sources" / "stock");
  EXPECT_EQ(arena::host::launch_settings(none, "helper", "r", {}, "/fallback").working_directory,
            "/fallback");
}

TEST(Lookup, TheEnvironmentListsFoldersSeparatedByColons) {
  // A null pointer is what std::getenv returns for a variable that is not set.
  EXPECT_TRUE(arena::host::search_folders(nullptr).empty());
  // Splitting at the colons gives /a, an empty part, /b/c and another empty part; the empty ones
  // are dropped and the order is kept.
  EXPECT_EQ(arena::host::search_folders("/a::/b/c:"), (std::vector<fs::path>{"/a", "/b/c"}));
}

// The command line: a copy of a built program under a name of its own, found by each way of
// naming where it is, under `arena script` and `arena run`.
struct CommandCase {
  const char* name;
  const char* program;   // as the scenario or world gives it
  const char* before;    // arguments before the subcommand ({dir} is the folder of copies)
  const char* after;     // arguments after it
  const char* variable;  // ARENA_PROGRAMS, or "" for none
  const char* expected;  // "" when it runs; else a part of the error
  friend void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

// Puts the folder in place of every {dir}; 5 is the length of that mark. Each search starts again
// from the beginning of the text, so the folder's own path must not contain the mark, or the loop
// would not end.
std::string expand(std::string text, const fs::path& folder) {
  for (std::size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}"))
    text.replace(at, 5, folder.string());
  return text;
}

struct CommandResult {
  int exit_code;
  std::string errors;
};

// Runs the arena binary through the shell and keeps its exit code and error text. An empty
// variable means unset, not empty, so that a value from the environment the tests run in cannot
// add search folders. The arguments are pasted in unchanged and bring their own quotes. Every run
// in one folder overwrites the same errors.txt, which is why it is read before returning.
CommandResult run_arena(const std::string& variable, const std::string& arguments,
                        const fs::path& folder) {
  fs::path errors = folder / "errors.txt";
  std::string command = (variable.empty() ? std::string("unset ARENA_PROGRAMS; ")
                                          : "ARENA_PROGRAMS='" + variable + "' ") +
                        "'" ARENA_BINARY "' " + arguments + " > /dev/null 2> '" + errors.string() +
                        "'";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(errors)};
}

TEST_P(CommandLine, FindsTheProgramOrNamesWhereItLooked) {
  const CommandCase& c = GetParam();
  fs::path root = fresh_directory("arena-lookup-cli");
  fs::path stop = fs::path(ARENA_PROGRAMS_BUILD_DIR) / "proximity_stop" / "proximity_stop";
  // Copying a file does not create folders, so each one is made first. The copies cover a nested
  // layout in mine, a flat one in other, and a path below the folder of the naming file.
  fs::create_directories(root / "mine" / "my_stop");
  fs::create_directories(root / "other");
  fs::create_directories(root / "files" / "bin");
  fs::copy_file(stop, root / "mine" / "my_stop" / "my_stop");
  fs::copy_file(stop, root / "other" / "your_stop");
  fs::copy_file(stop, root / "files" / "bin" / "path_stop");
  fs::create_directories(root / "files" / "build");
  // These two lie where a plain name is not searched for; they serve the cases in which the error
  // has to point them out.
  fs::copy_file(stop, root / "files" / "beside_stop");
  fs::copy_file(stop, root / "files" / "build" / "built_stop");

  // The program is pasted into the JSON and the XML without escaping, so a case must not use
  // quotes or markup characters in it.
  std::ofstream(root / "files" / "scenario.json")
      << R"({"program": ")" << c.program << R"(", "steps": 3, "cwd": "."})";
  // A world without bodies, whose only robot is declared in a custom text element and names the
  // program there.
  std::ofstream(root / "files" / "world.xml")
      << "<mujoco><worldbody/><custom><text name=\"robot:boss\" data=\"program=" << c.program
      << " supervisor=true\"/></custom></mujoco>\n";

  std::string before = expand(c.before, root), after = expand(c.after, root);
  std::string variable = expand(c.variable, root);
  // Both ways of starting a program must give the same outcome. For programs_before_the_subcommand
  // the first line is --programs '<root>/mine' script '<root>/files/scenario.json', and the second
  // has run and the world file in its place.
  for (const std::string& command :
       {"script '" + (root / "files" / "scenario.json").string() + "'",
        "run '" + (root / "files" / "world.xml").string() + "' --duration 0.2 --quiet"}) {
    CommandResult result = run_arena(variable, before + " " + command + " " + after, root);
    // No expected text means the program must be found and run to a normal end. Otherwise the exit
    // code is 2 and the error holds the text with its folders filled in. These checks do not stop
    // the test, so the second command is tried even if the first one fails.
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(result.exit_code, 0) << command << ": " << result.errors;
    } else {
      EXPECT_EQ(result.exit_code, 2) << command;
      EXPECT_NE(result.errors.find(expand(c.expected, root)), std::string::npos)
          << command << ": " << result.errors;
    }
  }
}

// In programs_before_and_after only the folder given before the subcommand holds my_stop, so the
// option after it has to add to the list and not replace it. The absent case fixes the order:
// folders from --programs, then those of the variable, then the built-in programs. The last two
// match from the end of the list of places, so their text starts in the middle of a path.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        CommandCase{"path_relative_to_the_file", "./bin/path_stop", "", "", "", ""},
        CommandCase{"programs_before_the_subcommand", "my_stop", "--programs '{dir}/mine'", "", "",
                    ""},
        CommandCase{"programs_after_the_subcommand", "my_stop", "", "--programs '{dir}/mine'", "",
                    ""},
        CommandCase{"programs_repeated", "your_stop", "",
                    "--programs '{dir}/other' --programs '{dir}/mine'", "", ""},
        CommandCase{"programs_before_and_after", "my_stop", "--programs '{dir}/mine'",
                    "--programs '{dir}/other'", "", ""},
        CommandCase{"environment_variable", "your_stop", "", "", "{dir}/mine:{dir}/other", ""},
        CommandCase{"built_in", "proximity_stop", "--programs '{dir}/mine'", "", "{dir}/other", ""},
        CommandCase{"not_found_names_every_place", "absent", "--programs '{dir}/mine'", "",
                    "{dir}/other",
                    "no program 'absent' (looked for {dir}/mine/absent/absent, "
                    "{dir}/mine/absent/absent.py, {dir}/mine/absent, {dir}/mine/absent.py, "
                    "{dir}/other/absent/absent, {dir}/other/absent/absent.py, {dir}/other/absent, "
                    "{dir}/other/absent.py, " ARENA_PROGRAMS_BUILD_DIR "/absent/absent)"},
        CommandCase{"path_not_found", "./bin/absent", "", "", "",
                    "no program './bin/absent' (looked for {dir}/files/bin/absent)"},
        // A name is never looked for beside the file, but a program there is pointed out.
        CommandCase{"name_of_a_program_beside_the_file", "beside_stop", "", "", "",
                    "/beside_stop/beside_stop); the folder of the file that names it has "
                    "./beside_stop: a plain name is only looked for as above, so give the "
                    "program as ./beside_stop"},
        CommandCase{"name_of_a_program_in_the_build_folder_there", "built_stop", "", "", "",
                    "/built_stop/built_stop); the folder of the file that names it has "
                    "./build/built_stop: a plain name is only looked for as above, so give the "
                    "program as ./build/built_stop"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
