// How fast a watched run goes: a ladder of speeds from a quarter of real time to sixteen times,
// then as fast as it goes; and, at a chosen speed, when the run may show a moment of simulated
// time on the wall clock. Times are seconds; the wall clock is whatever the caller measures with.

#ifndef ARENA_VIEW_RUN_PACE_H
#define ARENA_VIEW_RUN_PACE_H

#include <string>

namespace arena::view {

class RunPace {
 public:
  // Starts at real time.
  RunPace();

  void faster();
  void slower();
  void real_time();
  // Picks a speed by its label ("x2", "2", "max"); false when it is none of the ladder's.
  bool choose(const std::string& label);

  // Simulated seconds per wall-clock second; 0 when unlimited.
  double factor() const;
  bool unlimited() const { return factor() == 0; }
  std::string label() const;  // "x0.25" .. "x16", "unlimited"

  // The run is at simulated time sim at wall time wall: the pace counts from here (at a start,
  // after a pause, at a new speed).
  void anchor(double sim, double wall);

  // How long to wait, at wall time wall, before the run may go on past simulated time sim; 0 when
  // it may go on now. A run that falls behind catches up; one that falls further behind than the
  // lag allowed (a slow controller, a machine too slow for the speed) takes up the pace from where
  // it is, rather than racing to catch up.
  double wait(double sim, double wall);

  // The lag the run may still catch up: a quarter of a second, or more while drawing a frame takes
  // longer (the time a frame took is the run's to make up, or the drawing would slow it down).
  void allow_lag(double seconds);

 private:
  int rung_;
  double largest_lag_;
  double anchor_sim_ = 0;
  double anchor_wall_ = 0;
};

}  // namespace arena::view

#endif  // ARENA_VIEW_RUN_PACE_H
