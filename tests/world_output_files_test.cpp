// The files a run writes (recording, traces, picture, replay page) appear whole or not at all: a
// run that fails before it writes them leaves earlier files of the same names as they were, and
// a replay page is made only from the recording of its own run. The helper they share is tested
// on its own too.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arena/files/pending_file.h"
#include "support/processes.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

namespace fs = std::filesystem;
using arena::testing::read_file;

void write_text(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Every file under the folder, by its path relative to it.
std::vector<std::string> files_under(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) found.push_back(fs::relative(entry.path(), folder).string());
  std::sort(found.begin(), found.end());
  return found;
}

int run_arena(const std::string& arguments) {
  int status = std::system(
      (std::string("'") + ARENA_BINARY + "' " + arguments + " > /dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A world that loads but whose program cannot be found: the run opens its outputs, then stops
// before any controller runs.
const std::string missing_program_world = R"(<mujoco>
  <worldbody>
    <geom name="floor" type="plane" size="1 1 0.1"/>
    <body name="body" pos="0 0 0.05"><freejoint/><geom type="box" size="0.05 0.05 0.05"/></body>
  </worldbody>
  <custom><text name="robot:robot" data="program=no_such_program body=body"/></custom>
</mujoco>
)";

const std::string earlier_recording =
    R"({"time":0.064,"robot":"robot","step":1,"x":0,"y":0,"z":0,"yaw":0,"tilt":0,"wheels":[0,0],"contacts":[]})"
    "\n";

struct FailedRun {
  const char* what;
  std::string world_text;
};

struct Output {
  const char* what;
  std::string options;               // with FOLDER standing for the output folder
  std::vector<std::string> earlier;  // files there before the run, relative to the folder
};

TEST(OutputFiles, ARunThatFailsBeforeItEndsLeavesEarlierFilesAsTheyWere) {
  const FailedRun failures[] = {
      {"a world that does not load", "<mujoco><worldbody>\n"},
      {"a program that cannot be found", missing_program_world},
  };
  const Output outputs[] = {
      {"the recording", "--record FOLDER/run.jsonl", {"run.jsonl"}},
      {"the picture", "--picture FOLDER/run.png", {"run.png"}},
      {"the replay page", "--replay FOLDER/run.html", {"run.html"}},
      {"a trace", "--trace FOLDER/traces", {"traces/robot.jsonl"}},
      {"a replay page beside an earlier recording of the name",
       "--record FOLDER/run.jsonl --replay FOLDER/run.html",
       {"run.jsonl", "run.html"}},
  };
  for (const FailedRun& failure : failures) {
    auto world = arena::testing::write_temporary("failing.xml", failure.world_text);
    for (const Output& output : outputs) {
      SCOPED_TRACE(std::string(failure.what) + ", " + output.what);
      fs::path folder = arena::testing::fresh_directory("arena-output-files");
      fs::create_directories(folder / "traces");
      for (const std::string& file : output.earlier)
        write_text(folder / file, file == "run.jsonl" ? earlier_recording : "earlier " + file);
      std::string options = output.options;
      for (auto at = options.find("FOLDER"); at != std::string::npos; at = options.find("FOLDER"))
        options.replace(at, 6, "'" + folder.string() + "'");

      EXPECT_EQ(run_arena("run '" + world.string() + "' --duration 0.1 " + options), 2);
      for (const std::string& file : output.earlier)
        EXPECT_EQ(read_file(folder / file),
                  file == "run.jsonl" ? earlier_recording : "earlier " + file)
            << file;
      // Nothing else: no page made from the earlier recording, no temporary file left.
      EXPECT_EQ(files_under(folder), [&] {
        std::vector<std::string> sorted = output.earlier;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
      }());
    }
  }
}

// A run with a page but no --record keeps its recording where no other user can reach it
// (nothing in the temporary folder to plant a link at), and leaves nothing behind when killed.
TEST(OutputFiles, AReplayWithoutARecordWritesNothingInTheTemporaryFolder) {
  fs::path temporary = arena::testing::fresh_directory("arena-output-files-tmp");
  fs::path folder = arena::testing::fresh_directory("arena-output-files");
  const char* saved = std::getenv("TMPDIR");
  std::string kept = saved ? saved : "";
  ::setenv("TMPDIR", temporary.c_str(), 1);
  arena::testing::ArenaJob job(
      {"run", (arena::testing::source_directory() / "worlds/beacon_emitter.xml").string(),
       "--duration", "1000", "--replay", (folder / "run.html").string()},
      folder / "output.txt");
  if (saved)
    ::setenv("TMPDIR", kept.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  // Once a controller has printed, the run is recording.
  ASSERT_TRUE(arena::testing::eventually([&] {
    return read_file(folder / "output.txt").find("[listener]") != std::string::npos;
  })) << read_file(folder / "output.txt");
  EXPECT_EQ(files_under(temporary), std::vector<std::string>{});
  ::kill(-job.pid(), SIGKILL);
  job.wait_for_exit();
  EXPECT_EQ(files_under(temporary), std::vector<std::string>{});
  EXPECT_EQ(files_under(folder), std::vector<std::string>{"output.txt"});
}

// The helper itself: a file takes its path only when committed, with the mode the file it
// replaces had (or a new file's), and a failure names the output and the path.
struct PendingCase {
  const char* what;
  bool earlier_file;    // a file of the name is there before
  bool commit;          // committed, or dropped
  std::string path;     // relative to a fresh folder
  std::string problem;  // expected in the problem; empty: none
};

TEST(PendingFile, TakesItsPathOnlyWhenCommitted) {
  const PendingCase cases[] = {
      {"a new file", false, true, "out.txt", ""},
      {"over an earlier file, keeping its mode", true, true, "out.txt", ""},
      {"dropped: the earlier file stays", true, false, "out.txt", ""},
      {"dropped: no file appears", false, false, "out.txt", ""},
      {"in a folder that does not exist", false, true, "missing/out.txt",
       "cannot write the output to "},
      {"over a folder", false, true, "folder", "it is a folder"},
  };
  for (const PendingCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path folder = arena::testing::fresh_directory("arena-pending-file");
    fs::create_directory(folder / "folder");
    fs::path path = folder / c.path;
    if (c.earlier_file) {
      write_text(path, "earlier");
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    {
      arena::host::PendingFile file(path, "the output");
      if (file.ok()) {
        ASSERT_EQ(::write(file.descriptor(), "new", 3), 3);
        if (c.commit) file.commit();
      }
      if (c.problem.empty()) {
        EXPECT_TRUE(file.ok()) << file.problem();
      } else {
        EXPECT_NE(file.problem().find(c.problem), std::string::npos) << file.problem();
        EXPECT_NE(file.problem().find(path.string()), std::string::npos) << file.problem();
      }
    }
    if (!c.problem.empty()) continue;
    bool written = c.commit;
    EXPECT_EQ(read_file(path), written ? "new" : c.earlier_file ? "earlier" : "");
    EXPECT_EQ(fs::exists(path), written || c.earlier_file);
    if (written && c.earlier_file) {
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // No temporary file is left beside it.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += !entry.is_directory();
    EXPECT_EQ(files, fs::exists(path) ? 1u : 0u);
  }
}

// A device or a pipe is written to, never replaced by a file (renaming over /dev/null as root
// would make it one); a symbolic link stays a link to the file that is replaced.
TEST(PendingFile, WritesToADeviceOrPipeAndReplacesWhatALinkPointsTo) {
  fs::path folder = arena::testing::fresh_directory("arena-pending-special");
  {
    arena::host::PendingFile file("/dev/null", "the output");
    ASSERT_TRUE(file.ok()) << file.problem();
    EXPECT_EQ(::write(file.descriptor(), "new", 3), 3);
    EXPECT_TRUE(file.commit()) << file.problem();
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(arena::host::check_writable("/dev/null", "the output"), "");

  std::string problem = arena::host::write_whole_file("/dev/full", "new", "the output");
  EXPECT_NE(problem.find("cannot write the output to /dev/full"), std::string::npos) << problem;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  fs::path pipe = folder / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Checking a pipe before a run must not wait for a reader.
  EXPECT_EQ(arena::host::check_writable(pipe, "the output"), "");
  EXPECT_TRUE(fs::is_fifo(pipe));

  write_text(folder / "target.txt", "earlier");
  fs::create_symlink("target.txt", folder / "link.txt");
  EXPECT_EQ(arena::host::write_whole_file(folder / "link.txt", "new", "the output"), "");
  EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
  EXPECT_EQ(read_file(folder / "target.txt"), "new");
}

}  // namespace
