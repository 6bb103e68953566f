// Motion files: any bytes either load as a motion that keeps the reader's promises or fail with
// a MotionFileError.

#include <cstddef>
#include <cstdint>
#include <string>

#include "controller/motion_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  arena::controller::MotionData motion;
  try {
    motion = arena::controller::parse_motion(text, "fuzz.mtn");
  } catch (const arena::controller::MotionFileError&) {
    return 0;
  }
  // What the player relies on: joints, at least one keyframe, times increasing, one position
  // per joint in every keyframe.
  if (motion.joints.empty() || motion.keyframes.empty()) __builtin_trap();
  for (std::size_t i = 0; i < motion.keyframes.size(); ++i) {
    const arena::controller::Keyframe& keyframe = motion.keyframes[i];
    if (keyframe.positions.size() != motion.joints.size()) __builtin_trap();
    if (i > 0 && keyframe.time_ms <= motion.keyframes[i - 1].time_ms) __builtin_trap();
  }
  return 0;
}
