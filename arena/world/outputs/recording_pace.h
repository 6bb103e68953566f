// Which control steps of each robot the recording keeps: every one, or, thinned (--record-every
// S), a robot's first line, its first line at or after each multiple of S seconds, the line on
// which its controller is seen to have ended, and its last line before the run's end. A thinned
// recording reads as any other: each robot's lines are in time order, from its first step to its
// last.

#ifndef ARENA_WORLD_OUTPUTS_RECORDING_PACE_H
#define ARENA_WORLD_OUTPUTS_RECORDING_PACE_H

#include <cstdint>
#include <vector>

namespace arena::world {

class RecordingPace {
 public:
  // every_steps: physics steps between a robot's kept lines; 0 keeps every line.
  RecordingPace(std::int64_t every_steps, int robots)
      : every_steps_(every_steps),
        last_kept_(static_cast<std::size_t>(robots), -1),
        ended_kept_(static_cast<std::size_t>(robots), 0) {}

  // Whether the robot's line at physics step `now` is kept; next_due: the step it is due next
  // (the run's last line of the robot is the one whose next step falls at or past end).
  bool keep(int robot, std::int64_t now, std::int64_t next_due, std::int64_t end, bool ended) {
    std::int64_t& last = last_kept_[robot];
    char& ended_kept = ended_kept_[robot];
    bool keep = every_steps_ <= 0 || last < 0 || now / every_steps_ != last / every_steps_ ||
                next_due >= end || (ended && !ended_kept);
    if (!keep) return false;
    last = now;
    if (ended) ended_kept = 1;
    return true;
  }

 private:
  std::int64_t every_steps_;
  std::vector<std::int64_t> last_kept_;  // per robot: the physics step of its last kept line
  std::vector<char> ended_kept_;         // per robot: a line with its controller ended is kept
};

}  // namespace arena::world

#endif  // ARENA_WORLD_OUTPUTS_RECORDING_PACE_H
