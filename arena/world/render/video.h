// A video of a run: frames of the world rendered offscreen at a steady rate of simulated time and
// encoded H.264 by the ffmpeg program, which reads them raw from a socket on its standard input.
// ffmpeg writes a temporary file beside the video, renamed to the video's name once it is
// complete: a run that fails leaves the file of an earlier run as it was.

#ifndef ARENA_WORLD_RENDER_VIDEO_H
#define ARENA_WORLD_RENDER_VIDEO_H

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "arena/world/world.h"
#include "world_renderer.h"

namespace arena::world {

struct VideoSettings {
  std::filesystem::path file;  // the MP4 to write; empty: none
  int width = 1280;            // pixels, even
  int height = 720;            // pixels, even
  double fps = 30;             // frames per second of simulated time
  bool rays = false;           // the ray sensors' rays drawn (sensor_rays.h)
  RenderContext context = RenderContext::own_offscreen;
};

// Reads "WxH" (both even, from 16 to 8192) into the settings; the problem otherwise.
std::string parse_video_size(const std::string& text, VideoSettings& settings);

// The ffmpeg program on the PATH; empty when there is none.
std::filesystem::path find_ffmpeg();

class VideoRecorder {
 public:
  explicit VideoRecorder(const VideoSettings& settings) : settings_(settings) {}
  ~VideoRecorder();
  VideoRecorder(const VideoRecorder&) = delete;
  VideoRecorder& operator=(const VideoRecorder&) = delete;

  // Before the run: finds ffmpeg, refuses a name that is not a plain file (a folder, a device)
  // and makes the temporary file beside it. The problem, in one line, or empty.
  std::string prepare();

  // Starts ffmpeg and the renderer for a run of the world seen from the view, that lasts duration
  // seconds (none: until stopped). The problem, or empty.
  std::string start(const World& world, const std::string& view, std::optional<double> duration);

  // Renders and sends every frame due by the world's time. False once ffmpeg no longer takes
  // frames, or has taken nothing for a long while (problem() says why); no frame is sent after
  // that. Once a stop is requested (Ctrl-C) no frame is sent either: the video ends there.
  bool capture(const World& world);

  // Ends the video: ffmpeg finishes the file, which then takes the video's name. False, with
  // problem(), when it could not; the temporary file is removed then.
  bool finish();

  std::int64_t frames() const { return frames_; }
  const std::string& problem() const { return problem_; }

 private:
  // The physics step at which frame k is due: the first at or after its time.
  std::int64_t due_step(std::int64_t frame) const;
  // Sends one frame whole. The problem, or empty; "stopped" when a stop was requested.
  std::string send_frame(const std::vector<unsigned char>& frame);
  // Waits for ffmpeg to end while it works; once it has used no processor time for patience
  // seconds, ends it. The problem (how it ended, or that it cannot be learned), or empty.
  std::string wait_for_ffmpeg(double patience);
  void remove_partial();

  VideoSettings settings_;
  std::filesystem::path ffmpeg_;
  std::filesystem::path partial_;  // ffmpeg's output until it is complete; empty: none
  std::unique_ptr<WorldRenderer> renderer_;
  double timestep_ = 0;
  std::int64_t frame_limit_ = -1;  // frames the run's duration holds; -1: no limit
  std::int64_t frames_ = 0;
  int socket_ = -1;  // ffmpeg's standard input
  pid_t ffmpeg_pid_ = -1;
  bool failed_ = false;
  bool stopped_ = false;  // a stop request ended the frames
  std::string problem_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_RENDER_VIDEO_H
