// Motions: loading a motion file, and playing it by commanding its joints at every step.
//
// Playing, in simulated time: mtn_play sets the play time to 0. At every step, before the step's
// calls go to the host, each playing motion commands its joints to their positions at the current
// play time (servo_set_position, recorded as the library's own call), and then the play time
// advances by the step's milliseconds. The play is over once the play time has passed the last
// keyframe: a motion whose last keyframe is at T, played with steps of s ms, commands its joints
// for the times 0, s, 2s, ... up to the last one not after T, and mtn_is_over reports the play
// over from the next step on.

#include <memory>
#include <vector>

#include "controller.h"
#include "motion_file.h"
#include "motion_pose.h"
#include "session.h"

using arena::controller::MotionData;
using arena::controller::Operation;
using arena::controller::session;

struct Motion {
  std::int64_t number = 0;  // 1, 2, ... in order of making; the trace shows motions by it
  MotionData data;
  std::vector<DeviceTag> joint_tags;  // one per joint; 0 for a joint the robot lacks
  bool playing = false;
  std::int64_t play_time_ms = 0;
};

namespace {

std::vector<std::unique_ptr<Motion>> live_motions;  // in order of making
std::int64_t motions_made = 0;

// The motion behind a reference, or nullptr for null and for a motion already deleted, so that a
// stale reference does no harm.
Motion* live(MotionRef reference) {
  for (const auto& motion : live_motions)
    if (motion.get() == reference) return motion.get();
  return nullptr;
}

std::int64_t number_of(const Motion* motion) {
  return motion ? motion->number : 0;
}

void command_joints(Motion& motion) {
  std::vector<float> pose = arena::controller::pose_at(motion.data, motion.play_time_ms);
  for (std::size_t joint = 0; joint < pose.size(); ++joint) {
    DeviceTag tag = motion.joint_tags[joint];
    // A joint the robot lacks would take the command and do nothing; it is not sent.
    if (tag == 0) continue;
    session().record(Operation::servo_set_position, {std::int64_t{tag}, pose[joint]}, std::nullopt,
                     /*internal=*/true);
  }
}

void play_step(int ms) {
  for (const auto& motion : live_motions) {
    if (!motion->playing) continue;
    command_joints(*motion);
    motion->play_time_ms += ms;
    if (motion->play_time_ms > motion->data.last_time_ms()) motion->playing = false;
  }
}

}  // namespace

MotionRef mtn_new(const char* path) {
  std::string file = path ? path : "";
  MotionData data;
  try {
    data = arena::controller::load_motion_file(file);
  } catch (const arena::controller::MotionFileError& error) {
    session().motion_error() = error.what();
    session().record(Operation::mtn_new, {file}, std::int64_t{0});
    return nullptr;
  }
  if (motions_made == 0) session().add_step_hook(play_step);

  auto motion = std::make_unique<Motion>();
  motion->number = ++motions_made;
  session().record(Operation::mtn_new, {file}, motion->number);
  // The joints are the robot's servos: the library looks them up itself, once, as it makes the
  // motion.
  for (const std::string& joint : data.joints) {
    DeviceTag tag = session().device(joint);
    session().record(Operation::robot_get_device, {joint}, std::int64_t{tag}, /*internal=*/true);
    motion->joint_tags.push_back(tag);
  }
  motion->data = std::move(data);
  live_motions.push_back(std::move(motion));
  return live_motions.back().get();
}

void mtn_play(MotionRef reference) {
  Motion* motion = live(reference);
  session().record(Operation::mtn_play, {number_of(motion)});
  if (!motion) return;
  motion->playing = true;
  motion->play_time_ms = 0;
}

int mtn_is_over(MotionRef reference) {
  Motion* motion = live(reference);
  int over = motion && motion->playing ? 0 : 1;
  session().record(Operation::mtn_is_over, {number_of(motion)}, std::int64_t{over});
  return over;
}

void mtn_delete(MotionRef reference) {
  Motion* motion = live(reference);
  session().record(Operation::mtn_delete, {number_of(motion)});
  std::erase_if(live_motions, [motion](const auto& live) { return live.get() == motion; });
}

const char* mtn_get_error(void) {
  session().record(Operation::mtn_get_error, {}, session().motion_error());
  return session().motion_error().c_str();
}
