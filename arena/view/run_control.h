// Pausing and stepping a watched run. The run stops only where its controllers are about to be
// served (a control step's boundary), so a paused run shows a moment that its controllers see,
// and a step goes on from one such moment to the next: one control step of simulated time.
//
//   running  --pause-->  pausing (to the next boundary)  --boundary-->  paused
//   paused   --step-->   stepping (off this boundary, to the next)  --boundary-->  paused
//   paused, pausing, stepping  --pause-->  running
//   running, pausing  --step-->  pausing   (a step pauses a running run)

#ifndef ARENA_VIEW_RUN_CONTROL_H
#define ARENA_VIEW_RUN_CONTROL_H

namespace arena::view {

class RunControl {
 public:
  // Space: pause or resume.
  void toggle_pause();
  // One more control step while paused; pauses a running run at its next boundary.
  void step();

  // Asked between two physics steps, at_boundary when the controllers are served in the coming
  // one: whether the run must wait here. Asked again while it waits.
  bool hold(bool at_boundary);

  // Whether the run is paused, or on its way to pause.
  bool paused() const { return state_ != State::running; }
  // Whether the run is held where it is (paused at a boundary).
  bool held() const { return state_ == State::paused; }

 private:
  enum class State { running, pausing, paused, stepping };
  State state_ = State::running;
  int steps_left_ = 0;     // control steps still to take while stepping
  bool departed_ = false;  // a stepping run has left the boundary it started from
};

}  // namespace arena::view

#endif  // ARENA_VIEW_RUN_CONTROL_H
