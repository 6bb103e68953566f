// `arena new controller`: what it writes, where, and what it refuses. (That the project builds and
// runs against an installed library is the install test's part.)

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temporary_files.h"

namespace {

namespace fs = std::filesystem;
using arena::testing::fresh_directory;
using arena::testing::read_file;

// What one run of the command leaves to check: its exit code, or -1 when the shell did not exit
// normally, and the whole text of both output streams.
struct Result {
  int exit_code;
  std::string output, errors;
};

// Runs the command with the given folder as its working directory, so relative paths in the
// arguments and in the printed text start there. The arguments go into the shell line as they are:
// a caller can pass several options at once and must quote whatever the shell should not split.
// The folder itself stands in single quotes and so must not contain one.
Result arena_new(const fs::path& folder, const std::string& arguments) {
  std::string command = "cd '" + folder.string() + "' && '" ARENA_BINARY "' new controller " +
                        arguments + " > out.txt 2> err.txt";
  // The value returned is a wait status, not an exit code: on Linux an exit with 2 arrives as 512,
  // hence the macros.
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(folder / "out.txt"),
          read_file(folder / "err.txt")};
}

TEST(NewController, WritesACProjectThatNamesItsProgramByPath) {
  fs::path folder = fresh_directory("arena-new");
  Result result = arena_new(folder, "wall_follower");
  // Stops here on failure, since the reads below would only report missing files; the command's
  // own error text says more.
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  fs::path project = folder / "wall_follower";
  // Without --lang the program is written in C, and without --dir the folder takes the program's
  // name, so the source is wall_follower/wall_follower.c.
  std::string source = read_file(project / "wall_follower.c");
  EXPECT_NE(source.find("robot_live(reset);"), std::string::npos) << source;
  EXPECT_NE(source.find("differential_wheels_set_speed("), std::string::npos) << source;
  EXPECT_NE(source.find("robot_console_printf("), std::string::npos) << source;
  std::string cmake = read_file(project / "CMakeLists.txt");
  EXPECT_NE(cmake.find("find_package(Arena REQUIRED)"), std::string::npos) << cmake;
  EXPECT_NE(cmake.find("add_executable(wall_follower wall_follower.c)"), std::string::npos);
  // The closing parenthesis is part of the match: a project that also enabled C++, or only C++,
  // would not contain this text.
  EXPECT_NE(cmake.find("LANGUAGES C)"), std::string::npos) << cmake;
  // The space after the name ends the value, so a longer program name would not match. The leading
  // ./ makes it a path, taken from the folder of the world file, and not a name to search for.
  EXPECT_NE(read_file(project / "wall_follower.xml").find("program=./build/wall_follower "),
            std::string::npos);
  EXPECT_NE(read_file(project / "wall_follower.json").find(R"("program": "./build/wall_follower")"),
            std::string::npos);
  EXPECT_NE(result.output.find("arena run wall_follower/wall_follower.xml"), std::string::npos)
      << result.output;
}

TEST(NewController, WritesCppIntoTheFolderGiven) {
  fs::path folder = fresh_directory("arena-new");
  // The folder given with --dir is the project folder itself: the files are expected directly in
  // projects/mine, with no mover folder below it. The test creates neither level, so the command
  // has to make both.
  Result result = arena_new(folder, "mover --lang cpp --dir projects/mine");
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  fs::path project = folder / "projects" / "mine";
  EXPECT_TRUE(fs::is_regular_file(project / "mover.cpp"));
  EXPECT_FALSE(fs::exists(project / "mover.c"));
  EXPECT_NE(read_file(project / "CMakeLists.txt").find("add_executable(mover mover.cpp)"),
            std::string::npos);
  // The default folder, named after the program, must not appear as well.
  EXPECT_FALSE(fs::exists(folder / "mover"));
}

// One refused command line. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores; the message need only be a part of what is printed.
struct Refusal {
  const char* name;
  const char* arguments;
  const char* message;
  // GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown
  // as the raw bytes of three pointers.
  friend void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }
};

class NewControllerRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(NewControllerRefuses, SaysWhyAndWritesNothing) {
  const Refusal& c = GetParam();
  fs::path folder = fresh_directory("arena-new");
  Result result = arena_new(folder, c.arguments);
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
  // The helper's redirections put out.txt and err.txt into the same folder, so those two are
  // skipped. Looking at the top level is enough, because a file written deeper in this folder
  // would still show up through the folder that holds it.
  std::size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "out.txt" && entry.path().filename() != "err.txt") ++entries;
  EXPECT_EQ(entries, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewControllerRefuses,
    ::testing::Values(
        Refusal{"upper_case", "Wall", "'Wall' is not a program name"},
        Refusal{"a_path", "../escape", "'../escape' is not a program name"},
        Refusal{"unknown_language", "bot --lang rust", "--lang"},
        Refusal{"cmake_all", "all", "'all' is a target name that CMake keeps"},
        Refusal{"cmake_clean", "clean", "'clean' is a target name that CMake keeps"},
        Refusal{"cmake_help", "help", "'help' is a target name that CMake keeps"},
        Refusal{"cmake_install", "install", "'install' is a target name that CMake keeps"},
        Refusal{"cmake_edit_cache", "edit_cache", "'edit_cache' is a target name that CMake keeps"},
        Refusal{"cmake_rebuild_cache", "rebuild_cache",
                "'rebuild_cache' is a target name that CMake keeps"},
        // A Python program NAME.py would be imported in place of the module NAME: the package's
        // own imports, the package itself, and the rest of the standard library.
        Refusal{"python_ctypes", "ctypes --lang python",
                "'ctypes' is the name of a module of Python's standard library: ctypes.py"},
        Refusal{"python_array", "array --lang python",
                "'array' is the name of a module of Python's standard library"},
        Refusal{"python_traceback", "traceback --lang python",
                "'traceback' is the name of a module of Python's standard library"},
        Refusal{"python_threading", "threading --lang python",
                "'threading' is the name of a module of Python's standard library"},
        Refusal{"python_encodings", "encodings --lang python",
                "'encodings' is the name of a module of Python's standard library"},
        Refusal{"python_random", "random --lang python",
                "'random' is the name of a module of Python's standard library"},
        Refusal{"python_package", "arena_controller --lang python",
                "'arena_controller' is the name of the package arena_controller itself"},
        Refusal{"python_numpy", "numpy --lang python", "'numpy' is the name of numpy"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a Python program is imported by its name: a C program may take a Python module's.
TEST(NewController, GivesACProgramAPythonModulesName) {
  // The same name is refused above with --lang python; here the default language applies and
  // array/array.c is written.
  fs::path folder = fresh_directory("arena-new");
  Result result = arena_new(folder, "array");
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  EXPECT_TRUE(fs::is_regular_file(folder / "array" / "array.c"));
}

TEST(NewController, LeavesAnExistingProjectAlone) {
  fs::path folder = fresh_directory("arena-new");
  // The project folder exists but holds only the world file, so the refusal has to come from that
  // one file and not from the folder.
  fs::create_directories(folder / "bot");
  std::ofstream(folder / "bot" / "bot.xml") << "mine\n";
  Result result = arena_new(folder, "bot");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.errors.find("bot/bot.xml already exists"), std::string::npos) << result.errors;
  EXPECT_EQ(read_file(folder / "bot" / "bot.xml"), "mine\n");
  // The source file was free to be written. Its absence shows that the clash was noticed before
  // anything was put in the folder, so no half-written project remains.
  EXPECT_FALSE(fs::exists(folder / "bot" / "bot.c"));
}

// A symbolic link at a file's place is left alone, even one that leads nowhere: nothing is written
// through it.
TEST(NewController, WritesNothingThroughADanglingLink) {
  fs::path folder = fresh_directory("arena-new");
  fs::create_directories(folder / "bot");
  // The link's target is never created, so an existence check that follows links would call bot.c
  // free, and opening it for writing would then create elsewhere.c.
  fs::create_symlink(folder / "elsewhere.c", folder / "bot" / "bot.c");
  Result result = arena_new(folder, "bot");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.errors.find("bot/bot.c already exists"), std::string::npos) << result.errors;
  EXPECT_FALSE(fs::exists(folder / "elsewhere.c"));
  EXPECT_FALSE(fs::exists(folder / "bot" / "CMakeLists.txt"));
}

// The printed commands are taken by a shell as printed, whatever the folder's name: split by a
// shell, the build line's words are the project's folder and its build folder.
TEST(NewController, PrintsCommandsAShellTakesAsPrinted) {
  fs::path folder = fresh_directory("arena-new");
  // Inside the double quotes the shell turns \$ into a plain dollar sign, so the folder is
  // literally named it's $HOME: a space, a quote and a variable to get wrong in one path.
  Result result = arena_new(folder, "bot --dir \"my bots/it's \\$HOME\"");
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  fs::path project = folder / "my bots" / "it's $HOME";
  ASSERT_TRUE(fs::is_regular_file(project / "bot.xml"));
  // Within single quotes a quote is written by closing them, adding an escaped quote and opening
  // them again; the dollar sign needs nothing more there.
  EXPECT_NE(result.output.find("Run:    arena run 'my bots/it'\\''s $HOME/bot.xml' --duration 20"),
            std::string::npos)
      << result.output;
  // The build line's first command, echoed by the shell word by word.
  std::string build = result.output.substr(result.output.find("Build:  ") + 8);
  // Keeps only the first command of the build line, up to the first &&.
  build = build.substr(0, build.find(" && "));
  // With the word cmake cut off, the rest becomes the arguments of printf, which repeats its
  // format for each one and so writes one word per line. A badly quoted path would come out as
  // several lines, or with $HOME replaced. It runs in the test's folder, as the command itself
  // did.
  std::string command = "cd '" + folder.string() + "' && printf '%s\\n' " +
                        build.substr(std::string("cmake ").size()) + " > words.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(read_file(folder / "words.txt"),
            "-S\nmy bots/it's $HOME\n-B\nmy bots/it's $HOME/build\n");
}

}  // namespace
