// Gaussian noise on a sensor's reading, with a standard deviation in the sensor's own unit (the
// binding key 'noise'; 0, the default, adds none and draws nothing).
//
// Each device draws from a stream of its own, seeded from the run's seed, its robot's name and
// its own name, so that a robot added to a world shifts nobody else's noise. The stream is
// std::mt19937_64 (its sequence is fixed by the C++ standard) and the normal deviate is made
// here by the Box-Muller transform, not by std::normal_distribution, whose algorithm differs
// between standard libraries:
//
//   u1 = (k1 + 1) / 2^53,  u2 = k2 / 2^53       (k1, k2: the top 53 bits of two 64-bit draws)
//   noise = deviation * sqrt(-2 ln u1) * cos(2 pi u2)
//
// One noisy reading costs two draws (the transform's second deviate is not kept), so a
// sensor's n-th sample gets the same noise whatever the other sensors do. A deviate is at most
// sqrt(-2 ln 2^-53), 8.6 standard deviations, from 0: with a deviation of at most
// largest_noise_deviation, a noisy reading stays within a 32-bit float (up to 3.4e38), the type
// most readings reach the program as.

#ifndef ARENA_WORLD_DEVICES_SENSOR_NOISE_H
#define ARENA_WORLD_DEVICES_SENSOR_NOISE_H

#include <cstdint>
#include <random>
#include <string>

#include "arena/world/loading/stream_seed.h"

namespace arena::world {

inline constexpr double largest_noise_deviation = 1e37;

class SensorNoise {
 public:
  SensorNoise() = default;
  SensorNoise(double deviation, std::uint64_t seed) : deviation_(deviation), generator_(seed) {}

  bool active() const { return deviation_ > 0; }
  // value plus a fresh deviate; value itself when the noise is off.
  double add(double value);

 private:
  double deviation_ = 0;
  std::mt19937_64 generator_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_SENSOR_NOISE_H
