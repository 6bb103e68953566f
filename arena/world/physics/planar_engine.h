// Box2D as the engine of a world whose moving bodies are all planar (loading/engine_choice.h):
// MuJoCo still holds the model, draws it and feeds every sensor, while Box2D moves the bodies and
// finds their contacts. Each physics step:
//
//   drive     each planar robot's wheels push by the differential-drive law (planar_law.h),
//             computed from its Box2D body's velocities, mass and inertia, as forces at the
//             wheels' contact points
//   step      Box2D steps once by MuJoCo's time step (8 velocity and 3 position iterations)
//   back      the planar joints' positions and velocities (and loose bodies' free joints) are
//             set from Box2D's bodies, for MuJoCo's kinematics to place everything from
//
// Bodies: each planar robot and each loose body (a free body that slides; a robot without wheels
// is one) is a dynamic body whose fixtures are the footprints of its colliding geoms
// (planar_footprints.h), with the mass of its tree and its inertia about z at its centre of mass,
// both from MuJoCo's compiled model. The world's own geoms (walls, pillars, blocks; not the floor
// plane) are fixtures of one static body, those that reach the height of something that moves.
// Two fixtures touch where MuJoCo's geoms could: their collision bits allow it
// ((contype1 & conaffinity2) || (contype2 & conaffinity1)) and their heights overlap; a contact's
// friction is MuJoCo's (contact_friction), without restitution. A loose body slides on the floor
// against a friction joint to the ground of at most mu m g (mu the floor's contact friction with
// it) and a torque of mu m g times two thirds of the radius of a disc of its footprint's area.
//
// Box2D is tuned for bodies of a tenth of a metre to ten metres (its contact slop is 5 mm, its
// polygons' skin 1 cm), and a swarm's robots are a few centimetres across: Box2D's unit is a
// tenth of a metre here, and each polygon is shrunk by its skin, so that contacts fall where the
// geoms' surfaces meet.
//
// Regions: a large world is split into a fixed number of regions, strips of the floor chosen from
// its bodies' count and the extent of where they start (planar_regions.h), never from the
// machine, each its own b2World with every fixed fixture. Each step, before the wheels push, each
// body is given its region for the step: its origin's strip, unless its box (grown by what it can
// move in the step) meets a box of another strip's body, when the group of such bodies steps in
// the strip of its lowest-numbered body; a body whose region changes is made again in the other
// world with its pose, velocities, mass, fixtures and friction joint. Its contacts stay behind,
// and with them what Box2D starts solving them from at the next step (the warm start): a body
// handed over while it touches something steps a little differently from one region's run, and
// nothing ever passes through anything. Then the regions push their robots' wheels, step and
// write their bodies back side by side on the world's worker threads, each alone with its own
// world; their contacts are read in the regions' order. A world of one region (below
// min_bodies_for_regions bodies) steps as it did before there were regions.
//
// Each b2World steps on one thread, in the order its bodies were made (the model's, and then
// the order they came in), and the regions are given out on one thread in the bodies' order: a
// run is the same on any machine and with any number of threads.

#ifndef ARENA_WORLD_PHYSICS_PLANAR_ENGINE_H
#define ARENA_WORLD_PHYSICS_PLANAR_ENGINE_H

#include <mujoco/mujoco.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "arena/world/loading/planar_footprints.h"
#include "arena/world/loading/supervisor_frame.h"
#include "arena/world/loading/world_file.h"

namespace arena::world {

class WorkerPool;

class PlanarEngine {
 public:
  // Made from the world as it starts: data after mj_kinematics and mj_comPos. regions above 0:
  // so many regions, whatever the world (0: chosen from it, planar_regions.h).
  PlanarEngine(const mjModel* model, const mjData* data, const std::vector<RobotBinding>& robots,
               int regions = 0);
  PlanarEngine(const PlanarEngine&) = delete;
  PlanarEngine& operator=(const PlanarEngine&) = delete;
  ~PlanarEngine();

  // The controls of a robot's wheels (left, right, in the motors' units).
  using Controls = std::function<const std::array<double, 2>&(int robot)>;
  // One physics step; sets data's qpos and qvel of every body that moves, and its time. The
  // regions step on workers (nullptr: one after the other on this thread), with the same result.
  // controls is called on their threads.
  void step(const mjModel* model, mjData* data, const Controls& controls,
            WorkerPool* workers = nullptr);

  // The regions the floor is split into, each its own b2World.
  int regions() const;

  // The pairs of geoms that touch now.
  const std::vector<std::pair<int, int>>& contacts() const;

  // Puts the body (a loose body) at the pose, its rotation's turn about z, and stops it; sets
  // data's qpos and qvel of it too. False when Box2D does not move the body.
  bool move(const mjModel* model, mjData* data, int body, const Pose& pose);

  // The first body whose pose is not finite; -1 when all are.
  int unsound_body() const;

 private:
  void split_into_regions(const std::vector<FootprintShape>& fixed, int forced);
  void assign_regions(double timestep);
  void move_to_region(int mover, int region);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_PLANAR_ENGINE_H
