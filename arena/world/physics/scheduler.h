// arena/world/physics: the world's stepping: the drives and motor laws it applies itself, the index
// of geoms that rays search, the schedule of the controllers' steps and the run's checks.
//
// Lockstep scheduling: every controller runs at its own step length, a whole number of physics
// steps, and the physics advances to the next moment at which some controller is due. Time is
// counted in physics steps, so no rounding drifts and nothing depends on the wall clock.

#ifndef ARENA_WORLD_PHYSICS_SCHEDULER_H
#define ARENA_WORLD_PHYSICS_SCHEDULER_H

#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace arena::world {

class Scheduler {
 public:
  static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

  // timestep: the physics time step in seconds.
  Scheduler(double timestep, int controllers);

  // The physics steps of a control step of ms milliseconds: at least one, and rounded up when ms
  // is not a whole number of physics steps.
  std::int64_t steps_for(int ms) const;
  bool is_whole(int ms) const;

  void schedule(int controller, std::int64_t due);
  void unschedule(int controller) { schedule(controller, never); }
  // The moment at which the controller is due next; never when it is not.
  std::int64_t due(int controller) const { return due_[controller]; }
  // The earliest moment at which any controller is due; never when none is.
  std::int64_t next_due() const;
  // The controllers due at now, in controller order.
  std::vector<int> due_at(std::int64_t now) const;

 private:
  double timestep_ms_;
  std::vector<std::int64_t> due_;
  // The controllers that are due at some moment, by that moment and then in controller order:
  // who is due next is found without a look at the others.
  std::set<std::pair<std::int64_t, int>> queue_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_SCHEDULER_H
