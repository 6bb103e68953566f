// Numbers on `arena run`'s command line: a value that is not one, or is out of range, is refused
// before the run with a message that names the option, the value and what was expected.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::read_file;
using arena::testing::source_directory;
using arena::testing::write_temporary;

// One row of the table; the message repeats the value in quotes, because the test compares it as
// it stands.
struct OptionCase {
  const char* option;
  const char* value;
  const char* message;  // the whole of standard error
  // GoogleTest finds this by argument-dependent lookup and shows a failing case as, say,
  // "--duration 60s" rather than as raw bytes.
  friend void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.option << ' ' << c.value;
  }
};

class RunOptionValue : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RunOptionValue, IsRefusedNamingWhatWasExpected) {
  const OptionCase& c = GetParam();
  auto errors = write_temporary("errors.txt", "");
  // The single quotes keep each path and value one shell word, so a value in the table must not
  // contain a single quote.
  std::string command = std::string("'") + ARENA_BINARY + "' run '" +
                        (source_directory() / "worlds/pen_wanderer.xml").string() + "' " +
                        c.option + " '" + c.value + "' >/dev/null 2>'" + errors.string() + "'";
  int status = std::system(command.c_str());
  // std::system returns a wait status, whose exit code means something only after a normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  // Equality, not a search: any further output on standard error fails the case too.
  EXPECT_EQ(read_file(errors), std::string("arena: ") + c.option + ": " + c.message +
                                   " (arena --help lists the options)\n");
}

// Text that is no finite number (60s, nan, the overflowing 1e999) gets the short message; a number
// outside the limits (-1, 2e7, 300) gets the range as well.
INSTANTIATE_TEST_SUITE_P(
    Arena, RunOptionValue,
    ::testing::Values(OptionCase{"--duration", "60s", "'60s' is not a number of seconds"},
                      OptionCase{"--duration", "0x10", "'0x10' is not a number of seconds"},
                      OptionCase{"--duration", "nan", "'nan' is not a number of seconds"},
                      OptionCase{"--duration", "1e999", "'1e999' is not a number of seconds"},
                      OptionCase{"--duration", "-1",
                                 "'-1' is not a number of seconds from 0.000001 to 1000000000"},
                      OptionCase{"--step-timeout", "5s", "'5s' is not a number of seconds"},
                      OptionCase{"--step-timeout", "2e7",
                                 "'2e7' is not a number of seconds from 0.001 to 1000000 (or 0)"},
                      OptionCase{"--video-fps", "30fps",
                                 "'30fps' is not a number of frames per second"},
                      OptionCase{"--video-fps", "300",
                                 "'300' is not a number of frames per second from 1 to 240"}),
    [](const auto& info) {
      // Test names must be unique and hold only letters, digits and underscores: "--step-timeout"
      // with "5s" loses its dashes and becomes step_timeout_5s. Values differing only in
      // punctuation would collide.
      std::string name = std::string(info.param.option + 2) + "_" + info.param.value;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
