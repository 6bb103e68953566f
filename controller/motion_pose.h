// The pose of a motion at a moment of its play: linear interpolation between keyframes.

#ifndef ARENA_CONTROLLER_MOTION_POSE_H
#define ARENA_CONTROLLER_MOTION_POSE_H

#include <cstdint>
#include <vector>

#include "motion_file.h"

namespace arena::controller {

// The joints' positions time_ms after the start of the motion. Before the first keyframe the
// motion holds the first keyframe's positions, after the last one the last keyframe's.
std::vector<float> pose_at(const MotionData& motion, std::int64_t time_ms);

}  // namespace arena::controller

#endif  // ARENA_CONTROLLER_MOTION_POSE_H
