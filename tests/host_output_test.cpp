// The controllers' standard output and standard error as the host gathers them: each program's
// lines reach it apart from every other program's and from each other, a long single write to
// standard error whole, and many controllers cost the host no thread each and at most two
// descriptors each.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "arena/host/controller_process.h"
#include "support/temporary_files.h"

namespace {

using arena::host::ControllerProcess;
using arena::testing::fresh_directory;

// The entries of a folder of /proc (descriptors, threads) of this process.
int entries_of(const char* folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// A shell program in its own folder, started as a controller with these arguments.
std::unique_ptr<ControllerProcess> start_script(const std::filesystem::path& folder,
                                                const std::string& body,
                                                std::vector<std::string> arguments = {}) {
  auto executable = folder / "programs" / "probe" / "probe";
  if (!std::filesystem::exists(executable)) {
    std::filesystem::create_directories(executable.parent_path());
    std::ofstream(executable) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(executable, std::filesystem::perms::owner_all);
  }
  arena::host::LaunchSettings launch;
  launch.program = "probe";
  launch.executable = executable;
  launch.working_directory = folder;
  launch.arguments = std::move(arguments);
  return std::make_unique<ControllerProcess>(launch);
}

// Everything the ended controller wrote, its lines joined by "\n".
std::string joined(const arena::host::CollectedLines& lines) {
  std::string text;
  for (const auto& line : lines.lines) text += line.text + "\n";
  return text;
}

TEST(ControllerOutputs, ReachTheHostEachFromItsOwnProgramAndStream) {
  auto folder = fresh_directory("arena-outputs");
  std::vector<std::unique_ptr<ControllerProcess>> processes;
  for (int i = 0; i < 24; ++i)
    processes.push_back(start_script(folder,
                                     "echo \"out $1\"; echo \"err $1\" >&2; echo \"out $1 again\"",
                                     {std::to_string(i)}));
  for (int i = 0; i < 24; ++i) {
    auto end = processes[i]->reap(arena::host::deadline_after(std::chrono::seconds(10)));
    EXPECT_TRUE(end.clean()) << end.describe();
    auto taken = processes[i]->take_output(/*ended=*/true);
    std::string n = std::to_string(i);
    EXPECT_EQ(joined(taken.output), "out " + n + "\nout " + n + " again\n");
    EXPECT_EQ(joined(taken.error), "err " + n + "\n");
  }
}

TEST(ControllerOutputs, TakeALongSingleWriteToStandardErrorWhole) {
  auto folder = fresh_directory("arena-outputs");
  // One write() of 300,000 bytes and a line end, then a short line.
  auto process = start_script(
      folder, "python3 -c 'import os; os.write(2, b\"e\" * 300000 + b\"\\n\")' && echo done >&2");
  auto end = process->reap(arena::host::deadline_after(std::chrono::seconds(10)));
  EXPECT_TRUE(end.clean()) << end.describe();
  auto taken = process->take_output(/*ended=*/true);
  ASSERT_EQ(taken.error.lines.size(), 2u) << joined(taken.error);
  EXPECT_EQ(taken.error.lines[0].length, 300000u);
  EXPECT_EQ(taken.error.lines[1].text, "done");
}

// Far more than the socket's queue holds, from several controllers at once: every line is
// counted, none lost, and no writer waits for ever.
TEST(ControllerOutputs, LoseNothingOfAFloodOfStandardError) {
  auto folder = fresh_directory("arena-outputs");
  std::vector<std::unique_ptr<ControllerProcess>> processes;
  for (int i = 0; i < 4; ++i)
    processes.push_back(start_script(folder, "seq 1 200000 >&2; seq 1 1000"));
  for (auto& process : processes) {
    auto end = process->reap(arena::host::deadline_after(std::chrono::seconds(20)));
    EXPECT_TRUE(end.clean()) << end.describe();
    auto taken = process->take_output(/*ended=*/true);
    ASSERT_EQ(taken.error.lines.size(), arena::host::console_step_lines);
    EXPECT_EQ(taken.error.lines.size() + taken.error.dropped, 200000u);
    EXPECT_EQ(taken.error.lines.back().text, "100");
    EXPECT_EQ(taken.output.lines.size() + taken.output.dropped, 1000u);
  }
}

TEST(ControllerOutputs, CostTheHostNoThreadAndAtMostTwoDescriptorsEach) {
  auto folder = fresh_directory("arena-outputs");
  constexpr int controllers = 40;
  // The first controller makes what all share (the reader of every output).
  auto first = start_script(folder, "sleep 30");
  int descriptors = entries_of("/proc/self/fd");
  int threads = entries_of("/proc/self/task");
  std::vector<std::unique_ptr<ControllerProcess>> processes;
  for (int i = 0; i < controllers; ++i) processes.push_back(start_script(folder, "sleep 30"));
  EXPECT_LE(entries_of("/proc/self/fd") - descriptors, 2 * controllers);
  EXPECT_EQ(entries_of("/proc/self/task") - threads, 0);
}

}  // namespace
