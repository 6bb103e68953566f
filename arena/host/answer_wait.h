// Waits for the answers of many controllers at once: one epoll set of their links for a whole
// run, so that a round of steps costs one wait for all its controllers rather than one blocking
// wait per controller, each in turn, while the others' answers sit unread.
//
// A link is watched once for each time it is armed (epoll's one-shot mode): a controller that
// is not due, or whose answer has been taken, wakes nobody.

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

  // Watches the link descriptor of controller; unwatch before the descriptor is closed.
  void watch(int descriptor, int controller);
  void unwatch(int descriptor);
  // The next bytes (or the end) on the link wake the next wait, once.
  void arm(int descriptor, int controller);

  // The controllers whose armed links have something to read, waiting until one has or until
  // deadline (or for at most a tenth of a second, so that a stop request is seen): empty when
  // nothing came by then.
  std::vector<int> wait(Clock::time_point deadline);

 private:
  // Adds (EPOLL_CTL_ADD) or re-arms (EPOLL_CTL_MOD) the link for one wake-up.
  void control(int operation, int descriptor, int controller);

  int epoll_ = -1;
  std::chrono::microseconds spin_;
};

}  // namespace arena::host

#endif  // ARENA_HOST_ANSWER_WAIT_H
