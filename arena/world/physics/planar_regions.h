// Where Box2D's bodies step when a large world is split into regions, each its own b2World
// stepped on its own thread (planar_engine.h): the floor is cut into strips across the longer axis
// of where the bodies start, and each body steps in the strip of its origin, unless it could touch
// a body of another strip during the step.
//
// Two bodies could touch during a step when their boxes meet: each body's box is that of its
// fixtures, grown by what it can move in one step (its speed and its turning times its reach)
// and a margin. The pairs of meeting boxes whose bodies have different strips are joined (a union
// of such groups), and each group steps in the strip of its lowest-numbered body. No pair that
// could touch is then ever split between two worlds, and Box2D finds their contact as in one.
//
// The pairs are found at the borders: of two meeting boxes whose origins lie in different strips,
// one holds the border just past the lower strip (their union runs from one origin to the other),
// and the other is within the widest box of that border. Each border's band of boxes is swept
// along the other axis. Everything here runs in the bodies' order, on one thread: the regions are
// the same on any machine and any number of threads.

#ifndef ARENA_WORLD_PHYSICS_PLANAR_REGIONS_H
#define ARENA_WORLD_PHYSICS_PLANAR_REGIONS_H

#include <array>
#include <vector>

namespace arena::world {

// Strips of equal width across axis: strip i holds low + i width <= coordinate < low + (i + 1)
// width; those before the first or past the last are the first's and the last's.
struct RegionStrips {
  int count = 1;
  int axis = 0;  // 0: the strips are cut across x; 1: across y
  double low = 0, width = 1;

  int strip_of(double coordinate) const;
  double border(int strip) const { return low + strip * width; }  // where strip begins
};

// One strip below min_bodies_for_regions bodies; then one per bodies_per_region, at most
// max_regions. forced above 0 is the count, whatever the bodies. The strips cover the extent of
// the bodies' origins (x, y) along its longer axis.
inline constexpr int min_bodies_for_regions = 2000;
inline constexpr int bodies_per_region = 1250;
inline constexpr int max_regions = 16;
RegionStrips choose_strips(const std::vector<std::array<double, 2>>& origins, int forced);

// A body's box for the step: low x, low y, high x, high y.
using RegionBox = std::array<double, 4>;

// The region of each body for the step, from its origin's strip (home) and its box.
class RegionAssigner {
 public:
  void assign(const RegionStrips& strips, const std::vector<int>& home,
              const std::vector<RegionBox>& boxes, std::vector<int>& region);

 private:
  int find(int body);
  void join(int a, int b);

  std::vector<int> parent_;
  std::vector<int> band_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_PLANAR_REGIONS_H
