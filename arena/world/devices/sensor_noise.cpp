/*
 * Makes a sample's noise from the device's own generator, which moves on two draws per noisy
 * value.
 */
#include "sensor_noise.h"

#include <cmath>
#include <numbers>

namespace arena::world {

double SensorNoise::add(double value) {
  if (!active()) return value;
  constexpr double unit = 1.0 / 9007199254740992.0;                  // 2^-53
  // Separate statements fix which draw becomes u1; within one expression the order could vary
  // between compilers.
  double u1 = static_cast<double>((generator_() >> 11) + 1) * unit;  // (0, 1]: ln stays finite
  double u2 = static_cast<double>(generator_() >> 11) * unit;        // [0, 1)
  return value + deviation_ * std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

}  // namespace arena::world
