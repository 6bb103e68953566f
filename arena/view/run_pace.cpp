/*
 * Keeps a position on a ladder of speeds and works out when a simulated moment is due on the wall
 * clock. wait() counts from the last anchor() at the current factor, and changing speed does not
 * move the anchor, so the caller must anchor again after it.
 */
#include "run_pace.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace arena::view {
namespace {

// 0 stands for unlimited, the ladder's top.
constexpr std::array<double, 8> ladder = {0.25, 0.5, 1, 2, 4, 8, 16, 0};
constexpr int real_time_rung = 2;
constexpr double least_lag = 0.25;  // wall seconds behind the pace before it is taken up anew

}  // namespace

RunPace::RunPace() : rung_(real_time_rung), largest_lag_(least_lag) {}

void RunPace::faster() {
  if (rung_ + 1 < static_cast<int>(ladder.size())) ++rung_;
}

void RunPace::slower() {
  if (rung_ > 0) --rung_;
}

void RunPace::real_time() {
  rung_ = real_time_rung;
}

bool RunPace::choose(const std::string& label) {
  if (label == "max" || label == "unlimited") {
    rung_ = static_cast<int>(ladder.size()) - 1;
    return true;
  }
  std::string number = !label.empty() && label[0] == 'x' ? label.substr(1) : label;
  // Stops short of the top rung, so "0" is refused rather than taken as unlimited.
  for (int rung = 0; rung + 1 < static_cast<int>(ladder.size()); ++rung)
    if (number == fmt::format("{:g}", ladder[rung])) {
      rung_ = rung;
      return true;
    }
  return false;
}

double RunPace::factor() const {
  return ladder[rung_];
}

std::string RunPace::label() const {
  return unlimited() ? "unlimited" : fmt::format("x{:g}", factor());
}

void RunPace::anchor(double sim, double wall) {
  anchor_sim_ = sim;
  anchor_wall_ = wall;
}

double RunPace::wait(double sim, double wall) {
  if (unlimited()) return 0;
  // At factor 2, anchored at sim 10 and wall 100, sim 14 is due at wall 102: at wall 101 the wait
  // is 1.
  double due = anchor_wall_ + (sim - anchor_sim_) / factor();
  if (wall - due > largest_lag_) {
    anchor(sim, wall);
    return 0;
  }
  return due > wall ? due - wall : 0;
}

void RunPace::allow_lag(double seconds) {
  largest_lag_ = std::max(least_lag, seconds);
}

}  // namespace arena::view
