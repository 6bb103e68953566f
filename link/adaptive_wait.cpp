#include "adaptive_wait.h"

namespace arena::link {

AdaptiveWait::Plan AdaptiveWait::plan() const {
  if (spin_limit_ <= Duration::zero()) return {};
  // A wait expected to end within the limit is spun through.
  if (expected_ <= spin_limit_) return {Duration::zero(), spin_limit_};
  // A longer one sleeps until half a limit before its expected end: a timer's wake-up comes a
  // little late, and the spin that follows covers that and the wait's own jitter.
  return {expected_ - spin_limit_ / 2, spin_limit_};
}

void AdaptiveWait::waited(Duration took) {
  if (took < Duration::zero()) took = Duration::zero();
  expected_ += (took - expected_) / 4;
}

}  // namespace arena::link
