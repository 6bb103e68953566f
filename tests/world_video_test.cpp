// --video: an H.264 MP4 of the run, rendered offscreen at a steady rate of simulated time.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/pen_world.h"
#include "support/processes.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::ArenaJob;
using arena::testing::eventually;
using arena::testing::fresh_directory;
using arena::testing::process_gone;
using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::two_pen_world;
using arena::testing::write_temporary;

// What ffprobe says of the first video stream, counting its frames by decoding them.
std::map<std::string, std::string> probe(const std::filesystem::path& video) {
  auto report = fresh_directory("arena-video-test") / "probe.txt";
  std::string command =
      "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
      "stream=codec_name,width,height,nb_read_frames "
      "-of default=noprint_wrappers=1 '" +
      video.string() + "' > '" + report.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::map<std::string, std::string> found;
  std::istringstream lines(read_file(report));
  std::string line;
  while (std::getline(lines, line)) {
    auto equals = line.find('=');
    if (equals != std::string::npos) found[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return found;
}

// Every frame of the video decoded to RGB, one after the other.
std::string decoded_frames(const std::filesystem::path& video) {
  auto raw = fresh_directory("arena-video-test") / "frames.rgb";
  std::string command = "ffmpeg -v error -i '" + video.string() + "' -f rawvideo -pix_fmt rgb24 '" +
                        raw.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return read_file(raw);
}

struct VideoCase {
  double duration;
  const char* fps;
  int width;
  int height;
  int frames;  // one per 1/fps of simulated time that starts within the run
  const char* name;
  friend void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }
};

class WorldVideo : public ::testing::TestWithParam<VideoCase> {};

TEST_P(WorldVideo, IsH264AtItsSizeWithAFrameForEachTickOfSimulatedTime) {
  const VideoCase& c = GetParam();
  auto video = write_temporary("pens.mp4", "");
  auto run = run_world(write_temporary("pens.xml", two_pen_world), c.duration, false,
                       "--video '" + video.string() + "' --video-size " + std::to_string(c.width) +
                           "x" + std::to_string(c.height) + " --video-fps " + c.fps);
  ASSERT_EQ(run.exit_code, 0) << run.errors;

  auto stream = probe(video);
  EXPECT_EQ(stream["codec_name"], "h264");
  EXPECT_EQ(stream["width"], std::to_string(c.width));
  EXPECT_EQ(stream["height"], std::to_string(c.height));
  EXPECT_EQ(stream["nb_read_frames"], std::to_string(c.frames));

  // The robot drives ahead, drawing its trails: the middle frame differs from the second below the
  // overlays of the top quarter (whose time changes whether anything moves or not). Not the
  // first: from the second on, a dot marks where the robot started, moved or not.
  std::string frames = decoded_frames(video);
  const std::size_t frame_bytes = static_cast<std::size_t>(c.width) * c.height * 3;
  ASSERT_EQ(frames.size(), frame_bytes * c.frames);
  const std::size_t second = frame_bytes, middle = frame_bytes * (c.frames / 2);
  int changed = 0;
  for (std::size_t at = frame_bytes / 4; at + 2 < frame_bytes; at += 3) {
    int difference = 0;
    for (int channel = 0; channel < 3; ++channel)
      difference = std::max(difference, std::abs(int(std::uint8_t(frames[second + at + channel])) -
                                                 int(std::uint8_t(frames[middle + at + channel]))));
    if (difference > 40) ++changed;
  }
  EXPECT_GT(changed, 20) << "the middle frame shows the same world as the second";
}

INSTANTIATE_TEST_SUITE_P(WorldVideo, WorldVideo,
                         ::testing::Values(VideoCase{2, "15", 320, 240, 30, "TwoSecondsAt15"},
                                           VideoCase{1.3, "10", 160, 96, 13, "PartOfATick"},
                                           VideoCase{2.5, "12.5", 192, 108, 32, "HalfFrames"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorldVideo, LeavesTheRunAsItIsWithout) {
  auto world = source_directory() / "worlds/proximity_stop.xml";
  auto video = write_temporary("same.mp4", "");
  auto plain = run_world(world, 2, true);
  auto filmed = run_world(world, 2, true, "--video '" + video.string() + "' --video-size 160x120");
  ASSERT_EQ(plain.exit_code, 0) << plain.errors;
  ASSERT_EQ(filmed.exit_code, 0) << filmed.errors;
  ASSERT_FALSE(plain.recording.empty());
  EXPECT_EQ(filmed.recording, plain.recording);
  EXPECT_EQ(filmed.console, plain.console);
}

// An encoder that gives up ends the video, not the run: the run goes on to its end, the same as
// without a video, and then fails with a line that says why.
TEST(WorldVideo, AnEncoderThatFailsIsReportedAndTheRunGoesOn) {
  auto folder = fresh_directory("arena-video-test");
  auto fake = folder / "ffmpeg";
  std::ofstream(fake) << "#!/bin/sh\nexit 3\n";
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  auto world = write_temporary("pens.xml", two_pen_world);
  auto video = folder / "broken.mp4";

  std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.string() + ":" + saved_path).c_str(), 1);
  auto failed = run_world(world, 1, false, "--video '" + video.string() + "' --video-size 64x48");
  setenv("PATH", saved_path.c_str(), 1);
  auto plain = run_world(world, 1);

  EXPECT_EQ(failed.exit_code, 1) << failed.errors;
  EXPECT_NE(failed.errors.find("ffmpeg"), std::string::npos) << failed.errors;
  ASSERT_FALSE(plain.recording.empty());
  EXPECT_EQ(failed.recording, plain.recording);
}

// The names of the files in the folder, sorted.
std::vector<std::string> files_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A video's name is a file's name, whatever ffmpeg would make of it: each of these, relative to
// the folder arena runs in, becomes a file of that name holding the video, and nothing else is
// left there.
class WorldVideoName : public ::testing::TestWithParam<const char*> {};

TEST_P(WorldVideoName, IsAPlainFileOfThatName) {
  std::string name = GetParam();
  auto world = write_temporary("pens.xml", two_pen_world);
  auto folder = fresh_directory("arena-video-test");
  auto saved = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  auto run = run_world(world, 0.5, false, "--video-size 64x48 '--video=" + name + "'");
  std::filesystem::current_path(saved);

  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(files_in(folder), std::vector<std::string>{name});
  auto stream = probe(folder / name);
  EXPECT_EQ(stream["codec_name"], "h264");
  EXPECT_EQ(stream["nb_read_frames"], "15");
}

INSTANTIATE_TEST_SUITE_P(WorldVideo, WorldVideoName,
                         ::testing::Values("file:v.mp4", "-version", "pipe:1", "md5:", "tee:t.mp4",
                                           "data:,x"),
                         [](const auto& info) {
                           std::string name;
                           for (char c : std::string(info.param))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

struct EncoderTrouble {
  const char* name;
  const char* ffmpeg;  // the stand-in's shell script; it writes its process id to ffmpeg.pid
  bool interrupt;      // Ctrl-C once the stand-in has started
  const char* says;
  // arena starts with SIGCHLD ignored: the kernel reaps its children, and waiting for one fails.
  bool children_reaped = false;
  friend void PrintTo(const EncoderTrouble& c, std::ostream* out) { *out << c.name; }
};

class WorldVideoTrouble : public ::testing::TestWithParam<EncoderTrouble> {};

// An encoder that fails or stalls: the run ends (at its duration, or at Ctrl-C however long the
// encoder would keep it), says why, leaves no encoder running, and leaves the video of an earlier
// run as it was, with no partial file beside it.
TEST_P(WorldVideoTrouble, EndsTheRunAndKeepsTheEarlierVideo) {
  const EncoderTrouble& c = GetParam();
  auto folder = fresh_directory("arena-video-test");
  auto bin = fresh_directory("arena-video-test");
  auto pid_file = bin / "ffmpeg.pid";
  std::ofstream(bin / "ffmpeg") << "#!/bin/sh\necho $$ > '" << pid_file.string() << "'\n"
                                << c.ffmpeg << "\n";
  std::filesystem::permissions(bin / "ffmpeg", std::filesystem::perms::owner_all);
  auto video = folder / "run.mp4";
  std::ofstream(video) << "the earlier run's video";
  auto output = folder / "out.txt";

  std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + saved_path).c_str(), 1);
  if (c.children_reaped) ::signal(SIGCHLD, SIG_IGN);
  ArenaJob arena(
      {"run", write_temporary("pens.xml", two_pen_world).string(), "--quiet", "--duration",
       c.interrupt ? "600" : "1", "--video", video.string(), "--video-size", "640x480"},
      output);
  ::signal(SIGCHLD, SIG_DFL);
  setenv("PATH", saved_path.c_str(), 1);
  ASSERT_TRUE(eventually([&] { return !read_file(pid_file).empty(); })) << read_file(output);
  pid_t encoder = std::stoi(read_file(pid_file));
  if (c.interrupt) ::kill(-arena.pid(), SIGINT);

  EXPECT_EQ(arena.wait_for_exit(std::chrono::seconds(60)), 1) << read_file(output);
  std::string text = read_file(output);
  EXPECT_NE(text.find(c.says), std::string::npos) << text;
  EXPECT_TRUE(process_gone(encoder));
  ::kill(encoder, SIGKILL);
  EXPECT_EQ(read_file(video), "the earlier run's video");
  EXPECT_EQ(files_in(folder), (std::vector<std::string>{"out.txt", "run.mp4"}));
}

INSTANTIATE_TEST_SUITE_P(
    WorldVideo, WorldVideoTrouble,
    ::testing::Values(EncoderTrouble{"Fails", "exit 3", false, "ffmpeg"},
                      EncoderTrouble{"ReadsAndFails", "cat > /dev/null; exit 3", false,
                                     "ffmpeg could not write the video"},
                      // Stalled at a frame or at the end, whichever the Ctrl-C meets.
                      EncoderTrouble{"StallsUntilCtrlC", "exec sleep 600", true, "arena: ffmpeg "},
                      EncoderTrouble{"ReapedElsewhere", "exec cat > /dev/null", false,
                                     "cannot learn whether ffmpeg finished the video", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadVideo {
  const char* name;
  const char* arguments;
  const char* path;  // the PATH arena is started with; nullptr: the test's own
  const char* says;
  friend void PrintTo(const BadVideo& c, std::ostream* out) { *out << c.name; }
};

class WorldVideoRefused : public ::testing::TestWithParam<BadVideo> {};

// Each is refused in one line, exit 2, before anything runs.
TEST_P(WorldVideoRefused, BeforeTheRunInOneLine) {
  const BadVideo& c = GetParam();
  std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  if (c.path) setenv("PATH", c.path, 1);
  auto video = write_temporary("refused.mp4", "");
  std::string arguments = c.arguments;
  auto at = arguments.find("VIDEO");
  if (at != std::string::npos) arguments.replace(at, 5, "'" + video.string() + "'");
  auto run = run_world(source_directory() / "worlds/proximity_stop.xml", 1, false, arguments);
  setenv("PATH", saved_path.c_str(), 1);

  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_TRUE(run.records.empty());
  EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    WorldVideo, WorldVideoRefused,
    ::testing::Values(
        BadVideo{"UnwritableFile", "--video /nonexistent/folder/run.mp4", nullptr,
                 "cannot write the video to /nonexistent/folder/run.mp4"},
        BadVideo{"NoFfmpeg", "--video VIDEO", "/nonexistent", "ffmpeg program"},
        BadVideo{"AFolder", "--video /tmp", nullptr, "/tmp: not a plain file"},
        BadVideo{"ADevice", "--video /dev/null", nullptr, "/dev/null: not a plain file"},
        BadVideo{"OddSize", "--video VIDEO --video-size 320x241", nullptr, "must be even"},
        BadVideo{"SizeWithoutHeight", "--video VIDEO --video-size 320x", nullptr,
                 "not a video size"},
        BadVideo{"NoFrameRate", "--video VIDEO --video-fps 0", nullptr, "--video-fps"},
        BadVideo{"ViewTheWorldLacks", "--video VIDEO --view nowhere", nullptr,
                 "no view named 'nowhere'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
