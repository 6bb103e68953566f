// arena's own options, beside its subcommands': the version it says is the project's.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Output {
  int exit_code;
  std::string text;  // standard output and error
};

Output run_arena(const std::string& arguments) {
  std::string command = std::string("'") + ARENA_BINARY + "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string text;
  char buffer[256];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
  int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(CommandLine, VersionIsTheProjectsVersion) {
  Output version = run_arena("--version");
  EXPECT_EQ(version.exit_code, 0) << version.text;
  EXPECT_EQ(version.text, std::string("arena ") + ARENA_PROJECT_VERSION + "\n");
}

}  // namespace
