// How one side of the link waits for the other's next frame. Waking a process that sleeps on
// another CPU costs tens of microseconds (more on a virtual machine), often more than the peer's
// whole turn; spinning on the socket instead costs a core. So a wait learns how long its peer
// usually takes and plans each wait from that: a short expected wait is spun through; a long one
// sleeps first and spins only for its last stretch; the spin is bounded either way, and what it
// does not catch is caught by blocking, so no plan can lose a frame.

#ifndef ARENA_LINK_ADAPTIVE_WAIT_H
#define ARENA_LINK_ADAPTIVE_WAIT_H

#include <chrono>

namespace arena::link {

class AdaptiveWait {
 public:
  using Duration = std::chrono::nanoseconds;

  // What one wait does before it blocks: sleep this long (unless the frame comes first), then
  // spin at most this long.
  struct Plan {
    Duration sleep{0};
    Duration spin{0};
  };

  // The longest a single wait may spin; zero never spins (every wait blocks at once).
  void set_spin_limit(Duration limit) { spin_limit_ = limit; }
  Duration spin_limit() const { return spin_limit_; }

  Plan plan() const;
  // How long the last wait took, from its start until the peer's bytes were there.
  void waited(Duration took);

 private:
  Duration spin_limit_{0};
  // A running average of recent waits, each weighing a quarter: it follows a change of pace within
  // a few waits, and one odd wait moves it only part of the way.
  Duration expected_{0};
};

}  // namespace arena::link

#endif  // ARENA_LINK_ADAPTIVE_WAIT_H
