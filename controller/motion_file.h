// Motion files: the text format that describes a motion, read into keyframes.
//
// A motion names the joints (servo devices) it drives on "joints" lines and gives their positions
// over time on "frame" lines: the time in milliseconds from the start of the motion, then one
// position per joint. docs/motion_format.md describes the format in full.

#ifndef ARENA_CONTROLLER_MOTION_FILE_H
#define ARENA_CONTROLLER_MOTION_FILE_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena::controller {

struct Keyframe {
  std::int64_t time_ms = 0;      // from the start of the motion
  std::vector<float> positions;  // one per joint, in the order of the joints line
};

struct MotionData {
  std::vector<std::string> joints;
  std::vector<Keyframe> keyframes;  // at least one, times strictly increasing

  std::int64_t last_time_ms() const { return keyframes.back().time_ms; }
};

// A motion file that cannot be read or does not follow the format. what() is the whole message,
// "FILE:LINE: problem" (or "FILE: problem" where no line is to blame).
class MotionFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The longest motion file read, 16 MiB: thousands of times a real motion, and a bound on what a
// controller holds in memory for one.
inline constexpr std::int64_t largest_motion_file = 16 << 20;

// Reads a motion from the text of a file; file_name only names it in error messages.
MotionData parse_motion(const std::string& text, const std::string& file_name);

// Reads and checks the whole file at path.
MotionData load_motion_file(const std::string& path);

}  // namespace arena::controller

#endif  // ARENA_CONTROLLER_MOTION_FILE_H
