#include "stream_seed.h"

namespace arena::world {
namespace {

// SplitMix64's finaliser: spreads every bit of x over the result.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// FNV-1a over the bytes of text, continuing from hash.
std::uint64_t hash_bytes(std::uint64_t hash, const std::string& text) {
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace

std::uint64_t stream_seed(std::uint64_t run_seed, const std::string& robot,
                          const std::string& device) {
  // The robot's name ends at a zero byte, which no name from a world file holds, so that robot
  // "a" with device "bc" and robot "ab" with device "c" get streams of their own.
  std::uint64_t names = hash_bytes(0xcbf29ce484222325ULL, robot);
  names = hash_bytes(names * 0x100000001b3ULL, device);
  return mix(mix(run_seed) ^ names);
}

}  // namespace arena::world
