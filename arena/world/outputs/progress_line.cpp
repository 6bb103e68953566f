/*
 * Builds the line from its arguments alone and keeps no state between calls. The frame count and
 * the time left appear only when their inputs allow.
 */
#include "progress_line.h"

#include <fmt/format.h>

#include <cmath>

namespace arena::world {
namespace {

// Wall seconds as a person reads them: "12 s", "3 min 20 s", "2 h 5 min".
std::string readable_seconds(double seconds) {
  // Rounding up comes before the split into units, so 59.2 becomes 60 and reads "1 min 0 s".
  long whole = std::lround(std::ceil(seconds));
  if (whole < 60) return fmt::format("{} s", whole);
  if (whole < 3600) return fmt::format("{} min {} s", whole / 60, whole % 60);
  return fmt::format("{} h {} min", whole / 3600, whole % 3600 / 60);
}

}  // namespace

std::string progress_line(double simulated, std::optional<double> duration, double wall,
                          long frames) {
  // Zero speed stands for no wall time yet and also suppresses the estimate, which divides by it.
  double speed = wall > 0 ? simulated / wall : 0;
  std::string line = duration
                         ? fmt::format("arena: {:.1f} of {:.1f} s simulated", simulated, *duration)
                         : fmt::format("arena: {:.1f} s simulated", simulated);
  line += fmt::format(", {:.1f} times real time", speed);
  if (frames >= 0) line += fmt::format(", {} frames", frames);
  // With 20 of 60 s simulated in 10 s, speed is 2 and 20 s are left. An overrun counts as 0.
  if (duration && speed > 0)
    line += ", about " + readable_seconds(std::max(0.0, *duration - simulated) / speed) + " left";
  return line;
}

}  // namespace arena::world
