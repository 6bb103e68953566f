#include "scheduler.h"

#include <algorithm>
#include <cmath>

namespace arena::world {
namespace {

// Milliseconds are whole numbers and time steps are given in decimal seconds: a step that is a
// multiple up to this tolerance is treated as exact.
constexpr double tolerance = 1e-6;

}  // namespace

Scheduler::Scheduler(double timestep, int controllers)
    : timestep_ms_(timestep * 1000.0), due_(static_cast<std::size_t>(controllers), never) {}

std::int64_t Scheduler::steps_for(int ms) const {
  double steps = std::ceil(ms / timestep_ms_ - tolerance);
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(steps));
}

bool Scheduler::is_whole(int ms) const {
  double steps = ms / timestep_ms_;
  return ms > 0 && std::fabs(steps - std::round(steps)) < tolerance;
}

void Scheduler::schedule(int controller, std::int64_t due) {
  std::int64_t& current = due_[controller];
  if (current != never) queue_.erase({current, controller});
  current = due;
  if (due != never) queue_.insert({due, controller});
}

std::int64_t Scheduler::next_due() const {
  return queue_.empty() ? never : queue_.begin()->first;
}

std::vector<int> Scheduler::due_at(std::int64_t now) const {
  std::vector<int> due;
  for (auto next = queue_.lower_bound({now, 0}); next != queue_.end() && next->first == now; ++next)
    due.push_back(next->second);
  return due;
}

}  // namespace arena::world
