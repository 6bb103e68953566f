// Poses in JSON output (the recording, the replay's scene) to the micrometre and the microradian:
// enough for any plot, and lines stay short.

#ifndef ARENA_TEXT_ROUNDED_H
#define ARENA_TEXT_ROUNDED_H

#include <cmath>

namespace arena::text {

// The value to six decimals.
inline double rounded(double value) {
  return std::round(value * 1e6) / 1e6;
}

}  // namespace arena::text

#endif  // ARENA_TEXT_ROUNDED_H
