/*
 * Finds the two keyframes around a play time by binary search and blends each joint between them,
 * relying on at least one keyframe and strictly increasing times.
 */
#include "motion_pose.h"

#include <algorithm>

namespace arena::controller {

std::vector<float> pose_at(const MotionData& motion, std::int64_t time_ms) {
  const std::vector<Keyframe>& keyframes = motion.keyframes;
  // Past these two returns the time lies strictly inside the motion, so the search below finds
  // neither begin nor end.
  if (time_ms <= keyframes.front().time_ms) return keyframes.front().positions;
  if (time_ms >= keyframes.back().time_ms) return keyframes.back().positions;

  // The first keyframe after time_ms; the one before it is at or before time_ms.
  auto after = std::upper_bound(
      keyframes.begin(), keyframes.end(), time_ms,
      [](std::int64_t time, const Keyframe& keyframe) { return time < keyframe.time_ms; });
  const Keyframe& before = *(after - 1);
  // Between keyframes at 100 and 300 ms, time 150 gives 50 / 200 = 0.25.
  double fraction = static_cast<double>(time_ms - before.time_ms) /
                    static_cast<double>(after->time_ms - before.time_ms);

  std::vector<float> pose(before.positions.size());
  for (std::size_t joint = 0; joint < pose.size(); ++joint) {
    double from = before.positions[joint];
    double to = after->positions[joint];
    pose[joint] = static_cast<float>(from + (to - from) * fraction);
  }
  return pose;
}

}  // namespace arena::controller
