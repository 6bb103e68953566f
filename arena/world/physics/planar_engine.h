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
// Box2D steps in one thread, in the order its bodies were made (the model's), so a run is the
// same on any machine.

#ifndef ARENA_WORLD_PHYSICS_PLANAR_ENGINE_H
#define ARENA_WORLD_PHYSICS_PLANAR_ENGINE_H

#include <mujoco/mujoco.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "arena/world/loading/supervisor_frame.h"
#include "arena/world/loading/world_file.h"

namespace arena::world {

class PlanarEngine {
 public:
  // Made from the world as it starts: data after mj_kinematics and mj_comPos.
  PlanarEngine(const mjModel* model, const mjData* data, const std::vector<RobotBinding>& robots);
  PlanarEngine(const PlanarEngine&) = delete;
  PlanarEngine& operator=(const PlanarEngine&) = delete;
  ~PlanarEngine();

  // The controls of a robot's wheels (left, right, in the motors' units).
  using Controls = std::function<const std::array<double, 2>&(int robot)>;
  // One physics step; sets data's qpos and qvel of every body that moves, and its time.
  void step(const mjModel* model, mjData* data, const Controls& controls);

  // The pairs of geoms that touch now.
  const std::vector<std::pair<int, int>>& contacts() const;

  // Puts the body (a loose body) at the pose, its rotation's turn about z, and stops it; sets
  // data's qpos and qvel of it too. False when Box2D does not move the body.
  bool move(const mjModel* model, mjData* data, int body, const Pose& pose);

  // The first body whose pose is not finite; -1 when all are.
  int unsound_body() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace arena::world

#endif  // ARENA_WORLD_PHYSICS_PLANAR_ENGINE_H
