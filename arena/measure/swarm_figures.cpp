#include "arena/measure/swarm_figures.h"

// Debian's Boost 1.74 R-tree includes a header of its own that Boost has since deprecated, which
// would print a note in every build.
#define BOOST_ALLOW_DEPRECATED_HEADERS

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <cmath>
#include <numeric>
#include <utility>

namespace arena::measure {

namespace {

namespace geometry = boost::geometry;
namespace index = boost::geometry::index;

using Point = geometry::model::point<double, 2, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Point, std::size_t>;  // a robot's position, the robot
using Tree = index::rtree<Entry, index::rstar<16>>;

// The mean over robots of the distance to the nearest other robot.
double mean_nearest_neighbour(const Tree& tree, const std::vector<Entry>& entries) {
  double sum = 0;
  for (const Entry& entry : entries) {
    // The two nearest: the robot itself and its nearest neighbour (which may share its place).
    double nearest = 0;
    bool found = false;
    tree.query(index::nearest(entry.first, 2),
               boost::make_function_output_iterator([&](const Entry& other) {
                 if (other.second == entry.second || found) return;
                 nearest = geometry::distance(entry.first, other.first);
                 found = true;
               }));
    sum += nearest;
  }
  return sum / static_cast<double>(entries.size());
}

// Each robot's cluster root, robots within the distance joined (union by size, paths halved).
class Clusters {
 public:
  explicit Clusters(std::size_t robots) : parent_(robots), size_(robots, 1) {
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
  }
  std::size_t root(std::size_t robot) {
    while (parent_[robot] != robot) robot = parent_[robot] = parent_[parent_[robot]];
    return robot;
  }
  void join(std::size_t a, std::size_t b) {
    a = root(a);
    b = root(b);
    if (a == b) return;
    if (size_[a] < size_[b]) std::swap(a, b);
    parent_[b] = a;
    size_[a] += size_[b];
  }
  std::size_t size(std::size_t robot) { return size_[root(robot)]; }

 private:
  std::vector<std::size_t> parent_;
  std::vector<std::size_t> size_;
};

void add_clusters(const Tree& tree, const std::vector<Entry>& entries, double distance,
                  SwarmFigures& figures) {
  Clusters clusters(entries.size());
  for (const Entry& entry : entries) {
    Point low(geometry::get<0>(entry.first) - distance, geometry::get<1>(entry.first) - distance);
    Point high(geometry::get<0>(entry.first) + distance, geometry::get<1>(entry.first) + distance);
    // The box holds every robot within the distance, and some at its corners that are not.
    tree.query(index::intersects(Box(low, high)),
               boost::make_function_output_iterator([&](const Entry& other) {
                 if (other.second > entry.second &&
                     geometry::distance(entry.first, other.first) <= distance)
                   clusters.join(entry.second, other.second);
               }));
  }
  std::size_t count = 0, largest = 0;
  for (const Entry& entry : entries) {
    if (clusters.root(entry.second) == entry.second) ++count;
    largest = std::max(largest, clusters.size(entry.second));
  }
  figures.clusters = static_cast<double>(count);
  figures.largest_cluster = static_cast<double>(largest);
}

// The area of the convex hull; 0 for robots on one line (or at one point).
double hull_area(const std::vector<Entry>& entries) {
  geometry::model::multi_point<Point> points;
  for (const Entry& entry : entries) points.push_back(entry.first);
  geometry::model::polygon<Point> hull;
  geometry::convex_hull(points, hull);
  return std::fabs(geometry::area(hull));
}

}  // namespace

SwarmFigures swarm_figures(const std::vector<Position>& robots, double cluster_distance) {
  SwarmFigures figures;
  if (robots.empty()) return figures;
  std::vector<Entry> entries;
  entries.reserve(robots.size());
  for (std::size_t i = 0; i < robots.size(); ++i)
    entries.emplace_back(Point(robots[i].x, robots[i].y), i);
  // Packed at once: the tree is built for this moment's queries alone.
  Tree tree(entries.begin(), entries.end());
  if (robots.size() >= 2) figures.nearest_neighbour = mean_nearest_neighbour(tree, entries);
  add_clusters(tree, entries, cluster_distance, figures);
  if (robots.size() >= 3) figures.hull_area = hull_area(entries);
  return figures;
}

}  // namespace arena::measure
