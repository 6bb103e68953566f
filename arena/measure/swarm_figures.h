// arena/measure: what a run did, read from its recording: each robot's figures, the figures of the
// swarm (neighbours, clusters, spread) at the end and over time, and the user's measure programs.
//
// The figures of a swarm at one moment, from its robots' x-y positions.

#ifndef ARENA_MEASURE_SWARM_FIGURES_H
#define ARENA_MEASURE_SWARM_FIGURES_H

#include <vector>

namespace arena::measure {

// Robots whose centres are this close (metres) or closer are linked into one cluster, unless a
// sweep or `arena measure` says otherwise: twice the 0.1 m diameter of the swarm world's robots, so
// robots within one body's gap of each other count as one group.
inline constexpr double default_cluster_distance = 0.2;

struct Position {
  double x = 0, y = 0;
};

struct SwarmFigures {
  double nearest_neighbour =
      0;                       // metres: the mean over robots of the distance to the nearest other
  double largest_cluster = 0;  // robots in the largest cluster
  double clusters = 0;         // clusters: connected components of robots within the distance
  double hull_area = 0;        // square metres: the area of the convex hull of the positions
};

// The figures of two robots or more (with fewer, all are 0 but one cluster of a lone robot).
SwarmFigures swarm_figures(const std::vector<Position>& robots, double cluster_distance);

}  // namespace arena::measure

#endif  // ARENA_MEASURE_SWARM_FIGURES_H
