/*
 * Stores images as PNG files in a folder tree built from robot, camera and time. A successful open
 * has to come first, because it sets the root that write builds its paths on. Both return false on
 * failure and leave the reason in problem_, which a later success does not clear.
 */
#include "camera_files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <vector>

#include "arena/world/render/png_writer.h"
#include "controller_traces.h"

namespace arena::world {

std::filesystem::path camera_file_path(const std::filesystem::path& folder,
                                       const std::string& robot, const std::string& camera,
                                       std::int64_t ms) {
  // Escaping keeps a slash in a name from adding a folder level: camera "a/b" at 1500 ms ends in
  // a%2Fb/00001500.png.
  return folder / trace_file_name(robot) / trace_file_name(camera) / fmt::format("{:08d}.png", ms);
}

bool CameraFiles::open(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    problem_ = "cannot make the camera folder " + folder.string() +
               (error ? ": " + error.message() : ": it is not a folder");
    return false;
  }
  // Creating entries in a folder takes both write and search permission; testing here reports a
  // lack of them before the first image.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    problem_ = "cannot write into the camera folder " + folder.string() + ": " +
               std::error_code(errno, std::generic_category()).message();
    return false;
  }
  folder_ = folder;
  return true;
}

bool CameraFiles::write(const std::string& robot, const std::string& camera, std::int64_t ms,
                        int width, int height, const std::string& pixels) {
  std::filesystem::path file = camera_file_path(folder_, robot, camera, ms);
  std::error_code error;
  // A folder that already exists is no error, so this can run for every image.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    problem_ =
        "cannot make the camera folder " + file.parent_path().string() + ": " + error.message();
    return false;
  }
  try {
    write_png(file, width, height, std::vector<unsigned char>(pixels.begin(), pixels.end()));
  } catch (const PictureError& failure) {
    problem_ = failure.what();
    return false;
  }
  return true;
}

}  // namespace arena::world
