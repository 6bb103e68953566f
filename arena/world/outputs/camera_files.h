// `arena run --camera-dir DIR`: every image that a camera of the world takes, as a PNG file,
// DIR/<robot>/<camera>/<ms>.png: the robot's and the camera's names in the safe form that trace
// files use (trace_file_name), and the simulated time in milliseconds, at least eight digits
// with leading zeros, so that a folder lists its images in the order they were taken.

#ifndef ARENA_WORLD_OUTPUTS_CAMERA_FILES_H
#define ARENA_WORLD_OUTPUTS_CAMERA_FILES_H

#include <cstdint>
#include <filesystem>
#include <string>

namespace arena::world {

// The path of an image below the folder.
std::filesystem::path camera_file_path(const std::filesystem::path& folder,
                                       const std::string& robot, const std::string& camera,
                                       std::int64_t ms);

class CameraFiles {
 public:
  // Creates the folder when missing; false, with problem() saying what and where, when it cannot
  // be made or written into.
  bool open(const std::filesystem::path& folder);
  bool active() const { return !folder_.empty(); }

  // Writes one image (RGB, rows from the top down); false, with problem() set, when it cannot.
  bool write(const std::string& robot, const std::string& camera, std::int64_t ms, int width,
             int height, const std::string& pixels);
  const std::string& problem() const { return problem_; }

 private:
  std::filesystem::path folder_;
  std::string problem_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_OUTPUTS_CAMERA_FILES_H
