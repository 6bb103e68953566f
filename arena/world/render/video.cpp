#include "video.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "arena/files/stop_request.h"

extern char** environ;

namespace arena::world {
namespace {

constexpr int smallest_side = 16;
constexpr int largest_side = 8192;
// Frame times are k / fps: one within this of a step's time is due at that step, not the next.
constexpr double due_tolerance = 1e-9;

// Wall-clock bounds on what the run waits for from ffmpeg. An encoder that takes none of a frame
// for encoder_patience has stalled (the largest frames take it well under a second); after a stop
// request it has stop_patience. Once its input has ended, it finishes its file (the frames it
// holds, then the index moved to the front) using the processor as it goes: one that has used
// none for idle_patience has stalled, and is ended (SIGTERM, then SIGKILL, ended_patience apart).
constexpr std::chrono::seconds encoder_patience(20);
constexpr std::chrono::seconds stop_patience(1);
constexpr double idle_patience = 5;
constexpr double ended_patience = 2;
constexpr int send_poll_ms = 100;
constexpr auto exit_poll = std::chrono::milliseconds(20);

// The processor time the process has used so far, in clock ticks; -1 when it cannot be read.
long long processor_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t name_end = text.rfind(')');
  if (name_end == std::string::npos) return -1;
  // After the name: the state (field 3) up to utime and stime (fields 14 and 15).
  std::istringstream fields(text.substr(name_end + 1));
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long long user = 0, system = 0;
  fields >> user >> system;
  return fields ? user + system : -1;
}

// A whole number of pixels, all digits; -1 otherwise.
int pixels(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoi(text);
}

// ffmpeg's command line: raw frames in on its standard input, the video out to the file.
std::vector<std::string> encoder_arguments(const std::filesystem::path& ffmpeg,
                                           const VideoSettings& settings,
                                           const std::filesystem::path& output) {
  return {
      ffmpeg.string(), "-hide_banner", "-loglevel", "error", "-y",
      // What comes in: raw frames, rows from the top down, at the video's rate.
      "-f", "rawvideo", "-pix_fmt", "rgb24", "-video_size",
      fmt::format("{}x{}", settings.width, settings.height), "-framerate",
      fmt::format("{:g}", settings.fps), "-i", "pipe:0",
      // What goes out: H.264 in the pixel format every player takes, in an MP4 whatever the name,
      // to the file named: "file:" and an absolute path is never an option or another protocol.
      "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
      "-f", "mp4", "file:" + output.string()};
}

// Starts the encoder with input as its standard input and its output to /dev/null; returns 0, or
// the error that kept it from starting.
int spawn_encoder(const std::filesystem::path& ffmpeg, std::vector<std::string> arguments,
                  int input, pid_t& pid) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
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
  int failure = ::posix_spawn(&pid, ffmpeg.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return failure;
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
  // A run that ends without finishing its video (an error on the way) leaves no encoder and no
  // partial file behind.
  if (ffmpeg_pid_ > 0) wait_for_ffmpeg(0);
  remove_partial();
}

std::string VideoRecorder::prepare() {
  const std::string cannot = "cannot write the video to " + settings_.file.string();
  ffmpeg_ = find_ffmpeg();
  if (ffmpeg_.empty()) return cannot + ": the ffmpeg program (Debian's ffmpeg) is not on the PATH";
  // The name is a file's, whatever it looks like to ffmpeg ("pipe:1", "-version"): a folder, a
  // device or a pipe would be replaced by the rename at the end, and is refused.
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(settings_.file, error);
  if (settings_.file.filename().empty() || settings_.file.filename() == "." ||
      settings_.file.filename() == ".." ||
      (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)))
    return cannot + ": not a plain file";
  std::filesystem::path absolute = std::filesystem::absolute(settings_.file, error);
  if (error) return cannot + ": " + error.message();
  // Hidden, beside the video, so that the rename stays within one file system.
  std::string pattern =
      (absolute.parent_path() / ("." + absolute.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return cannot + ": " + std::strerror(errno);
  // The video gets the permissions of a file made anew, not a temporary file's.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  partial_ = pattern;
  return {};
}

void VideoRecorder::remove_partial() {
  if (partial_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
  partial_.clear();
}

std::string VideoRecorder::start(const World& world, const std::string& view,
                                 std::optional<double> duration) {
  try {
    renderer_ =
        std::make_unique<WorldRenderer>(world, settings_.width, settings_.height, view,
                                        Framing::whole_floor, settings_.file, settings_.context);
    renderer_->draw_rays(settings_.rays);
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
  int failure =
      spawn_encoder(ffmpeg_, encoder_arguments(ffmpeg_, settings_, partial_), ends[1], ffmpeg_pid_);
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

std::string VideoRecorder::send_frame(const std::vector<unsigned char>& frame) {
  // The socket is never left waiting on for good: a stalled encoder, or a Ctrl-C while it is
  // slow, ends the frame.
  using clock = std::chrono::steady_clock;
  std::size_t sent = 0;
  clock::time_point progress = clock::now();
  while (sent < frame.size()) {
    ssize_t written =
        ::send(socket_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
      progress = clock::now();
      continue;
    }
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
      return "ffmpeg stopped taking the frames of " + settings_.file.string() + " (" +
             std::strerror(errno) + ")";
    clock::duration idle = clock::now() - progress;
    if (idle >= encoder_patience)
      return fmt::format("ffmpeg took nothing of the frames of {} for {} s",
                         settings_.file.string(), encoder_patience.count());
    if (host::stop_requested() && idle >= stop_patience)
      return "ffmpeg took nothing of the frames of " + settings_.file.string() +
             " once the run was stopped";
    pollfd writable = {socket_, POLLOUT, 0};
    ::poll(&writable, 1, send_poll_ms);
  }
  return {};
}

bool VideoRecorder::capture(const World& world) {
  if (failed_) return false;
  while ((frame_limit_ < 0 || frames_ < frame_limit_) &&
         due_step(frames_) <= world.physics_step()) {
    // A stopped run's video ends with the frames made until then.
    if (host::stop_requested()) return true;
    std::string problem = send_frame(renderer_->render(world));
    if (!problem.empty()) {
      failed_ = true;
      problem_ = problem + "; the video ends at " + fmt::format("{:.3f} s", world.time());
      return false;
    }
    ++frames_;
  }
  return true;
}

std::string VideoRecorder::wait_for_ffmpeg(double patience) {
  int status = 0;
  int wait_error = 0;
  // 1 once it has ended, 0 when it used no processor time for seconds, -1 when it cannot be
  // waited for.
  auto waited = [&](double seconds) {
    using clock = std::chrono::steady_clock;
    auto allowance =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    auto until = clock::now() + allowance;
    long long ticks = processor_ticks(ffmpeg_pid_);
    for (;;) {
      pid_t ended = ::waitpid(ffmpeg_pid_, &status, WNOHANG);
      if (ended == ffmpeg_pid_) return 1;
      if (ended < 0 && errno != EINTR) {
        wait_error = errno;
        return -1;
      }
      if (long long now_ticks = processor_ticks(ffmpeg_pid_); now_ticks != ticks) {
        ticks = now_ticks;
        until = clock::now() + allowance;
      }
      if (clock::now() >= until) return 0;
      std::this_thread::sleep_for(exit_poll);
    }
  };
  int outcome = waited(patience);
  std::string problem;
  if (outcome == 0) {
    problem = fmt::format("ffmpeg did nothing for {:g} s and did not finish the video {}", patience,
                          settings_.file.string());
    ::kill(ffmpeg_pid_, SIGTERM);
    outcome = waited(ended_patience);
    if (outcome == 0) {
      ::kill(ffmpeg_pid_, SIGKILL);
      outcome = waited(ended_patience);
    }
  }
  // ffmpeg reaped by someone else, or not known to the kernel as arena's child: how it ended is
  // unknown, and the video is not taken as complete.
  if (outcome < 0)
    problem = "cannot learn whether ffmpeg finished the video " + settings_.file.string() + ": " +
              std::strerror(wait_error);
  ffmpeg_pid_ = -1;
  if (!problem.empty()) return problem;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return fmt::format("ffmpeg could not write the video to {} ({})", settings_.file.string(),
                       WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                                         : fmt::format("signal {}", WTERMSIG(status)));
  return {};
}

bool VideoRecorder::finish() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (ffmpeg_pid_ > 0) {
    std::string problem = wait_for_ffmpeg(idle_patience);
    if (!problem.empty() && problem_.empty()) problem_ = problem;
    if (!problem.empty()) failed_ = true;
  }
  if (!failed_ && !partial_.empty()) {
    std::error_code error;
    std::filesystem::rename(partial_, settings_.file, error);
    if (error) {
      problem_ = "cannot write the video to " + settings_.file.string() + ": " + error.message();
      failed_ = true;
    } else {
      partial_.clear();
    }
  }
  remove_partial();
  return !failed_;
}

}  // namespace arena::world
