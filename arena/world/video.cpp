#include "video.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace arena::world {
namespace {

constexpr int smallest_side = 16;
constexpr int largest_side = 8192;
// Frame times are k / fps: one within this of a step's time is due at that step, not the next.
constexpr double due_tolerance = 1e-9;

// A whole number of pixels, all digits; -1 otherwise.
int pixels(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoi(text);
}

}  // namespace

std::string parse_video_size(const std::string& text, VideoSettings& settings) {
  std::size_t cross = text.find('x');
  int width = cross == std::string::npos ? -1 : pixels(text.substr(0, cross));
  int height = cross == std::string::npos ? -1 : pixels(text.substr(cross + 1));
  if (width < 0 || height < 0)
    return "'" + text + "' is not a video size: WIDTHxHEIGHT in pixels, such as 1280x720";
  if (width < smallest_side || height < smallest_side || width > largest_side ||
      height > largest_side || width % 2 || height % 2)
    return fmt::format(
        "'{}' is not a video size: width and height must be even, from {} to {} pixels", text,
        smallest_side, largest_side);
  settings.width = width;
  settings.height = height;
  return {};
}

std::filesystem::path find_ffmpeg() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    std::filesystem::path candidate = std::filesystem::path(folder) / "ffmpeg";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

VideoRecorder::~VideoRecorder() {
  if (socket_ >= 0) ::close(socket_);
  if (ffmpeg_pid_ > 0) {
    // A run that ends without finishing its video (an error on the way) leaves no encoder behind.
    ::kill(ffmpeg_pid_, SIGTERM);
    ::waitpid(ffmpeg_pid_, nullptr, 0);
  }
}

std::string VideoRecorder::prepare() {
  ffmpeg_ = find_ffmpeg();
  if (ffmpeg_.empty())
    return "cannot write the video to " + settings_.file.string() +
           ": the ffmpeg program (Debian's ffmpeg) is not on the PATH";
  if (!std::ofstream(settings_.file, std::ios::binary))
    return "cannot write the video to " + settings_.file.string();
  return {};
}

std::string VideoRecorder::start(const World& world, const std::string& view,
                                 std::optional<double> duration) {
  try {
    renderer_ =
        std::make_unique<WorldRenderer>(world, settings_.width, settings_.height, view,
                                        Framing::whole_floor, settings_.file, settings_.context);
  } catch (const PictureError& error) {
    return error.what();
  }
  timestep_ = world.model()->opt.timestep;
  if (duration)
    frame_limit_ = static_cast<std::int64_t>(std::ceil(*duration * settings_.fps - due_tolerance));

  // Raw RGB frames go to ffmpeg's standard input, a socket rather than a pipe so that a write
  // after ffmpeg has gone fails with an error instead of a signal. Both ends close on exec: no
  // controller started later holds the encoder's input open.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    return "cannot start ffmpeg for the video: " + std::string(std::strerror(errno));
  std::vector<std::string> arguments = {
      ffmpeg_.string(), "-hide_banner", "-loglevel", "error", "-y",
      // What comes in: raw frames, rows from the top down, at the video's rate.
      "-f", "rawvideo", "-pix_fmt", "rgb24", "-video_size",
      fmt::format("{}x{}", settings_.width, settings_.height), "-framerate",
      fmt::format("{:g}", settings_.fps), "-i", "pipe:0",
      // What goes out: H.264 in the pixel format every player takes, in an MP4 whatever the name.
      "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
      "-f", "mp4", settings_.file.string()};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // In a process group of its own, a terminal's Ctrl-C reaches arena alone, which ends the run
  // and then closes the video as always.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  int failure =
      ::posix_spawn(&ffmpeg_pid_, ffmpeg_.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[1]);
  socket_ = ends[0];
  if (failure != 0) {
    ffmpeg_pid_ = -1;
    return "cannot start " + ffmpeg_.string() + " for the video: " + std::strerror(failure);
  }
  return {};
}

std::int64_t VideoRecorder::due_step(std::int64_t frame) const {
  double step = static_cast<double>(frame) / (settings_.fps * timestep_);
  return static_cast<std::int64_t>(std::ceil(step - due_tolerance));
}

bool VideoRecorder::capture(const World& world) {
  if (failed_) return false;
  while ((frame_limit_ < 0 || frames_ < frame_limit_) &&
         due_step(frames_) <= world.physics_step()) {
    const std::vector<unsigned char>& frame = renderer_->render(world);
    std::size_t sent = 0;
    while (sent < frame.size()) {
      ssize_t written = ::send(socket_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        failed_ = true;
        problem_ = "ffmpeg stopped taking the frames of " + settings_.file.string() +
                   "; the video ends at " + fmt::format("{:.3f} s", world.time());
        return false;
      }
      sent += static_cast<std::size_t>(written);
    }
    ++frames_;
  }
  return true;
}

bool VideoRecorder::finish() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (ffmpeg_pid_ <= 0) return !failed_;
  int status = 0;
  while (::waitpid(ffmpeg_pid_, &status, 0) < 0 && errno == EINTR) {
  }
  ffmpeg_pid_ = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (problem_.empty())
      problem_ = fmt::format("ffmpeg could not write the video to {} ({})", settings_.file.string(),
                             WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                                               : fmt::format("signal {}", WTERMSIG(status)));
    return false;
  }
  return !failed_;
}

}  // namespace arena::world
