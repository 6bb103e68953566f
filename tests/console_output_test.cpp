// What a controller prints reaches the console as lines prefixed with its robot's name, with the
// step it belongs to: its robot_console_printf text, and its own standard output and error.
// Long lines are cut, a flood of lines is cut short with a notice, and terminal escape sequences
// are shown as text.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "arena/host/console_lines.h"
#include "support/case_names.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::json;
using arena::testing::read_file;
using arena::testing::run_script;

json probe(const std::string& behaviour, int steps) {
  return {
      {"program", "lifecycle_probe"}, {"robot_name", behaviour}, {"steps", steps}, {"cwd", "."}};
}

// A world of one robot run by the lifecycle probe, named for the behaviour to exercise.
std::filesystem::path probe_world(const std::string& behaviour) {
  std::string world = read_file(arena::testing::callback_world("", "0 0 0.05", ""));
  const std::string binding = "robot:callback";
  world.replace(world.find(binding), binding.size(), "robot:" + behaviour);
  return arena::testing::write_temporary(behaviour + ".xml", world);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ConsoleOutput, AProgramsOwnOutputIsPrefixedAndShownWithItsStep) {
  auto run = arena::testing::run_world(probe_world("printf"), 0.2, /*console=*/true);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // Steps at 0, 64, 128 and 192 ms: each step's printf line follows its console print.
  EXPECT_EQ(run.console_lines("printf"),
            (std::vector<std::string>{"reset", "console 0", "printf 0", "console 1", "printf 1",
                                      "console 2", "printf 2", "console 3", "printf 3"}))
      << run.console;
  for (const std::string& line : lines_of(run.console))
    EXPECT_EQ(line.rfind("[printf] ", 0), 0u) << "a console line without its robot: " << line;
  // Standard error stays standard error, prefixed too.
  for (const char* line : {"[printf] stderr 0\n", "[printf] stderr 3\n"})
    EXPECT_TRUE(contains(run.errors, line)) << run.errors;
  // The same run gives the same console.
  auto again = arena::testing::run_world(probe_world("printf"), 0.2, /*console=*/true);
  EXPECT_EQ(again.console, run.console);
}

TEST(ConsoleOutput, AFloodOfLinesInOneStepIsCutShortWithANotice) {
  auto run = run_script(probe("print_flood", 1));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> printed, printed_console;
  for (const std::string& line : lines_of(run.console)) {
    if (line.rfind("[print_flood] printf line ", 0) == 0) printed.push_back(line);
    if (line.rfind("[print_flood] console line ", 0) == 0) printed_console.push_back(line);
  }
  ASSERT_EQ(printed.size(), arena::host::console_step_lines);
  EXPECT_EQ(printed.back(), "[print_flood] printf line 99");
  // The step's first console line was "reset".
  ASSERT_EQ(printed_console.size(), arena::host::console_step_lines - 1);
  EXPECT_EQ(printed_console.back(), "[print_flood] console line 98");
  for (const char* notice : {"[print_flood] arena: 900 lines of this control step not shown",
                             "[print_flood] arena: 51 lines of this control step not shown"})
    EXPECT_TRUE(contains(run.console, notice)) << notice;
  // The trace keeps every console print.
  EXPECT_EQ(run.calls("robot_console_print").size(), 1u + 150u);
}

// What arena script shows of a program's prints: parts the console holds, and parts it must not.
struct ScriptConsoleCase {
  std::string behaviour;  // the lifecycle probe's
  int steps;
  std::vector<std::string> shown;
  std::vector<std::string> not_shown;
  friend void PrintTo(const ScriptConsoleCase& c, std::ostream* out) { *out << c.behaviour; }
};

class ScriptConsole : public ::testing::TestWithParam<ScriptConsoleCase> {};

TEST_P(ScriptConsole, ShowsWhatTheProgramPrintedAsConsoleLines) {
  auto run = run_script(probe(GetParam().behaviour, GetParam().steps));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  for (const std::string& part : GetParam().shown)
    EXPECT_TRUE(contains(run.console, part)) << part << " is not in\n"
                                             << run.console.substr(0, 3000);
  for (const std::string& part : GetParam().not_shown)
    EXPECT_FALSE(contains(run.console, part)) << part << " is in\n" << run.console.substr(0, 3000);
  // The trace on standard output holds call records and the end, nothing that the program printed.
  for (const json& record : run.records)
    EXPECT_TRUE(record.contains("call") || record.contains("end")) << record;
}

const std::string long_line_ys(arena::host::console_line_limit, 'y');
const std::string long_line_zs(arena::host::console_line_limit, 'z');

INSTANTIATE_TEST_SUITE_P(
    ConsoleOutput, ScriptConsole,
    ::testing::Values(
        // The program's standard output and error go to the console, step by step.
        ScriptConsoleCase{"printf",
                          2,
                          {"[printf] console 0\n[printf] printf 0\n[printf] stderr 0\n",
                           "[printf] printf 2\n[printf] stderr 2\n"},
                          {}},
        // A line without an end is cut and says how long it was.
        ScriptConsoleCase{
            "long_line",
            2,
            {"[long_line] " + long_line_ys + " [line cut at 4096 of its 99999 bytes]\n",
             "[long_line] " + long_line_zs + " [line cut at 4096 of its 5000 bytes]\n"},
            {long_line_ys + "y", long_line_zs + "z"}},
        // Terminal escape sequences are shown as text.
        ScriptConsoleCase{"escapes",
                          1,
                          {"[escapes] \\x1b[31mred\\x1b[0m and a bell\\x07\n",
                           "[escapes] \\x1b]0;title\\x07\tafter a tab\n"},
                          {"\033", "\a"}}),
    [](const auto& info) { return info.param.behaviour; });

struct PrintableCase {
  std::string printed;
  std::string shown;
  // As escaped for the console: the text itself may hold control characters and broken UTF-8.
  friend void PrintTo(const PrintableCase& c, std::ostream* out) { *out << c.shown; }
};

class PrintableText : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableText, ControlCharactersAndBytesThatAreNoUtf8AreEscaped) {
  EXPECT_EQ(arena::host::printable_text(GetParam().printed), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    ConsoleOutput, PrintableText,
    ::testing::Values(PrintableCase{"plain text, a tab\tand a \\ stay",
                                    "plain text, a tab\tand a \\ stay"},
                      PrintableCase{"\033[2J\r", "\\x1b[2J\\x0d"},
                      PrintableCase{std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
                      PrintableCase{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa4\x96",
                                    "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa4\x96"},
                      PrintableCase{"c1 \xc2\x9b"
                                    "31m",
                                    "c1 \\xc2\\x9b31m"},
                      PrintableCase{"latin1 \xe9t\xe9", "latin1 \\xe9t\\xe9"},
                      PrintableCase{"cut \xe2\x82", "cut \\xe2\\x82"},
                      PrintableCase{"overlong \xc0\xaf", "overlong \\xc0\\xaf"}),
    [](const auto& info) { return arena::testing::name_from_text(info.param.shown); });

}  // namespace
