// The seed of a random stream of a run: the run's seed mixed with the names of what draws from it
// (a robot and its device for sensor noise, a copied robot for its copies' random layout), so that
// a robot added to a world shifts nobody else's stream.

#ifndef ARENA_WORLD_LOADING_STREAM_SEED_H
#define ARENA_WORLD_LOADING_STREAM_SEED_H

#include <cstdint>
#include <string>

namespace arena::world {

// The run's seed mixed with a robot's and a device's names (empty for the robot's own stream).
std::uint64_t stream_seed(std::uint64_t run_seed, const std::string& robot,
                          const std::string& device);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_STREAM_SEED_H
