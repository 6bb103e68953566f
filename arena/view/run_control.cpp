/*
 * Key presses change the state, and hold() completes a pause or a step once the run is at a
 * boundary.
 */
#include "run_control.h"

namespace arena::view {

void RunControl::toggle_pause() {
  state_ = state_ == State::running ? State::pausing : State::running;
}

void RunControl::step() {
  switch (state_) {
    case State::running:
      state_ = State::pausing;
      break;
    case State::pausing:
      break;
    case State::paused:
      state_ = State::stepping;
      steps_left_ = 1;
      departed_ = false;
      break;
    case State::stepping:
      ++steps_left_;  // pressed again before the step was done: one more
      break;
  }
}

bool RunControl::hold(bool at_boundary) {
  switch (state_) {
    case State::running:
      return false;
    case State::pausing:
      if (!at_boundary) return false;
      state_ = State::paused;
      return true;
    case State::paused:
      return true;
    case State::stepping:
      // The first hold() after a step began lets the run leave its boundary, which would otherwise
      // count as the step's end.
      if (!departed_) {
        departed_ = true;
        return false;
      }
      if (!at_boundary) return false;
      // With two steps asked for, the first boundary leaves 1 and the run goes on; the second
      // leaves 0 and pauses it.
      if (--steps_left_ > 0) return false;  // departs this boundary for the next
      state_ = State::paused;
      return true;
  }
  return false;
}

}  // namespace arena::view
