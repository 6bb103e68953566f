// Waits for the answers of many controllers at once: one epoll set of their links for a whole
// run, so that a round of steps costs one wait for all its controllers rather than one blocking
// wait per controller, each in turn, while the others' answers sit unread.
//
// A link is watched edge-triggered: the kernel reports each arrival of bytes (or the link's end)
// once, and a link is never touched again between rounds. An arrival on a link that nobody waits
// for (a controller that ends while it is not due) is kept, and wakes the first wait after that
// controller is next armed: arming costs no system call.

#ifndef ARENA_HOST_ANSWER_WAIT_H
#define ARENA_HOST_ANSWER_WAIT_H

#include <chrono>
#include <cstdint>
#include <vector>

namespace arena::host {

class AnswerWait {
 public:
  using Clock = std::chrono::steady_clock;

  // spin: how long a wait may spin before it sleeps (see spin_allowance.h); zero: never.
  explicit AnswerWait(std::chrono::microseconds spin = std::chrono::microseconds(0));
  AnswerWait(const AnswerWait&) = delete;
  AnswerWait& operator=(const AnswerWait&) = delete;
  ~AnswerWait();

  void set_spin(std::chrono::microseconds spin) { spin_ = spin; }

  // Watches the link descriptor of controller (a number from 0); unwatch before the descriptor
  // is closed.
  void watch(int descriptor, int controller);
  void unwatch(int descriptor, int controller);
  // The next bytes (or the end) on the link wake the next wait, once; bytes that came since the
  // controller was last waited for wake it at once.
  void arm(int controller);

  // The armed controllers whose links have something to read, waiting until one has or until
  // deadline (or for at most a tenth of a second, so that a stop request is seen): empty when
  // nothing came by then. Each is disarmed.
  std::vector<int> wait(Clock::time_point deadline);

 private:
  // One epoll_wait; timeout in milliseconds (0: a look). The armed controllers whose links have
  // bytes go into ready, the others are marked as having them.
  void collect(int timeout, std::vector<int>& ready);

  int epoll_ = -1;
  std::chrono::microseconds spin_;
  std::vector<char> armed_;    // per controller: a wait is for it
  std::vector<char> arrived_;  // per controller: bytes came while no wait was for it
  std::vector<int> early_;     // armed controllers whose bytes had already come
};

}  // namespace arena::host

#endif  // ARENA_HOST_ANSWER_WAIT_H
