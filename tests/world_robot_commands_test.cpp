// `arena robots` and `arena new world NAME --robot MODEL`: the models of the search path, one line
// each, and a world written around one of them that runs at once; what either refuses.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "arena/world/loading/robot_model_files.h"
#include "support/case_names.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

namespace fs = std::filesystem;
using arena::testing::fresh_directory;
using arena::testing::read_file;
using arena::testing::source_directory;

// What one run of arena left behind: exit_code is -1 when the shell did not exit normally, and
// output and errors hold all it wrote to each stream.
struct Result {
  int exit_code;
  std::string output, errors;
};

// arena with arguments, run in folder, with the environment's settings given before it.
Result arena(const fs::path& folder, const std::string& arguments,
             const std::string& environment = "") {
  // The cd comes first, so relative names in the arguments, and out.txt and err.txt too, land in
  // the folder. The arguments go in unquoted for the shell to split, and a setting placed before
  // the binary holds for that one command.
  std::string command = "cd '" + folder.string() + "' && " + environment + " '" ARENA_BINARY "' " +
                        arguments + " > out.txt 2> err.txt";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code: WEXITSTATUS means something only once
  // WIFEXITED holds.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(folder / "out.txt"),
          read_file(folder / "err.txt")};
}

TEST(RobotsCommand, ListsEveryShippedModelWithItsDescription) {
  fs::path folder = fresh_directory("arena-robots");
  Result result = arena(folder, "robots");
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  auto models = arena::world::robot_model_files({source_directory() / "robots"});
  ASSERT_FALSE(models.empty());
  std::size_t lines = 0;
  // Each comparison adds 0 or 1, so this counts newlines; the last model's line must end with one
  // too.
  for (char c : result.output) lines += c == '\n';
  EXPECT_EQ(lines, models.size()) << result.output;
  for (const auto& each : models) {
    // The space after the name keeps it from matching the start of a longer name. The assertion
    // must come before substr, which throws when its start is npos.
    std::size_t at = result.output.find(each.name + " ");
    ASSERT_NE(at, std::string::npos) << each.name << "\n" << result.output;
    std::string line = result.output.substr(at, result.output.find('\n', at) - at);
    EXPECT_NE(line.find(each.description), std::string::npos) << line;
  }
}

TEST(RobotsCommand, ListsTheModelsOfTheFoldersOfArenaRobotsToo) {
  fs::path folder = fresh_directory("arena-robots");
  fs::path tests = source_directory() / "tests/worlds/robots";
  Result result = arena(folder, "robots", "ARENA_ROBOTS='" + tests.string() + "'");
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  std::size_t at = result.output.find("ringed_pair ");
  ASSERT_NE(at, std::string::npos) << result.output;
  std::string line = result.output.substr(at, result.output.find('\n', at) - at);
  EXPECT_NE(line.find(" a test disc with a ring and a range finder"), std::string::npos) << line;
  // The tests below use bumper_disc without ARENA_ROBOTS, so finding it here shows that the
  // setting adds folders and does not replace the shipped ones.
  EXPECT_NE(result.output.find("bumper_disc"), std::string::npos) << result.output;
}

TEST(NewWorld, WritesAWorldThatRunsTheModelsProgramAtOnce) {
  fs::path folder = fresh_directory("arena-new-world");
  Result made = arena(folder, "new world yard --robot bumper_disc");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  EXPECT_NE(made.output.find("running its program bumper_escape"), std::string::npos)
      << made.output;
  std::string world = read_file(folder / "yard.xml");
  EXPECT_NE(world.find(R"(data="model=bumper_disc")"), std::string::npos) << world;
  arena::testing::WorldRun run = arena::testing::run_world(folder / "yard.xml", 2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<nlohmann::json> records = run.robot("robot");
  ASSERT_FALSE(records.empty());
  // The bumper disc drives ahead: it has left its start by the end.
  double x = records.back()["x"], y = records.back()["y"];
  // Squared distance from the world's origin against 10 cm squared, which needs no root: x = y =
  // 0.08 gives 0.0128, above 0.01, and passes.
  EXPECT_GT(x * x + y * y, 0.1 * 0.1) << records.back();
}

TEST(NewWorld, ReadsItsAnglesAsAHumanoidModelDoes) {
  fs::path folder = fresh_directory("arena-new-world");
  // The test does not create worlds itself; the command has to put hall.xml there.
  Result made = arena(folder, "new world hall --robot humanoid_21 --dir worlds");
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  std::string world = read_file(folder / "worlds/hall.xml");
  EXPECT_NE(world.find(R"(<compiler angle="radian"/>)"), std::string::npos) << world;
  arena::testing::WorldRun run = arena::testing::run_world(folder / "worlds/hall.xml", 0.5);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
}

TEST(NewWorld, SaysHowToGiveAProgramToAModelWithoutOne) {
  fs::path folder = fresh_directory("arena-new-world");
  fs::path models = fresh_directory("arena-models");
  std::string text = read_file(source_directory() / "tests/worlds/robots/ringed_pair.xml");
  // The 20 characters are "program=world_probe" and the space after it. If the model's text loses
  // that setting, find gives npos and replace throws, so the test fails instead of trying a model
  // that still has a program.
  text.replace(text.find("program=world_probe "), 20, "");
  // The unnamed stream closes at the end of the statement, so the file is complete before arena
  // reads it. Its stem, no_program, is the name the command asks for.
  std::ofstream(models / "no_program.xml") << text;
  Result made =
      arena(folder, "new world lab --robot no_program", "ARENA_ROBOTS='" + models.string() + "'");
  // A model without a program is no error: the world is still made, and the advice goes to the
  // standard output.
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  EXPECT_NE(made.output.find("names no program: give the robot one with program=NAME"),
            std::string::npos)
      << made.output;
}

// One refused command: arguments follow "new world ", and expected is a part of the error text,
// not the whole. GoogleTest finds PrintTo through the type and prints the case's name.
struct Refusal {
  const char* name;
  std::string arguments;
  std::string expected;
  friend void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }
};

class NewWorldRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(NewWorldRefuses, SaysWhyAndWritesNothingNew) {
  const Refusal& c = GetParam();
  fs::path folder = fresh_directory("arena-new-world");
  // Present in every case, not just existing_file, so the count below starts from one.
  std::ofstream(folder / "taken.xml") << "<mujoco/>";
  Result result = arena(folder, "new world " + c.arguments);
  EXPECT_EQ(result.exit_code, 2) << result.output;
  EXPECT_NE(result.errors.find(c.expected), std::string::npos) << result.errors;
  // A file overwritten under the same name would leave the count at one, so the content is
  // compared as well.
  EXPECT_EQ(read_file(folder / "taken.xml"), "<mujoco/>");
  std::size_t files = 0;
  // Looks at this folder only, not below it; the extension leaves out the out.txt and err.txt that
  // the run itself writes.
  for (const auto& each : fs::directory_iterator(folder))
    files += each.path().extension() == ".xml";
  EXPECT_EQ(files, 1u);
}

// The misspelt model swaps the last two letters of bumper_disc, close enough for a suggestion.
INSTANTIATE_TEST_SUITE_P(
    Table, NewWorldRefuses,
    ::testing::Values(
        Refusal{"unknown_model", "yard --robot bumper_dics",
                "no robot model 'bumper_dics'; did you mean 'bumper_disc'?; models: "},
        Refusal{"a_path_for_a_model", "yard --robot ../robots/bumper_disc",
                "no robot model '../robots/bumper_disc'"},
        Refusal{"existing_file", "taken --robot bumper_disc", "taken.xml already exists"},
        Refusal{"name_with_a_slash", "a/b --robot bumper_disc", "'a/b' is not a plain name"}),
    arena::testing::case_name);

}  // namespace
