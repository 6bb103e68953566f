// Which engine steps a world's physics. MuJoCo steps every world unless it asks for Box2D, in a
// custom text of its own, <text name="engine" data="box2d"/> (or "mujoco"), or the command line
// does (`arena run --engine box2d`, which wins over the file). Box2D moves bodies in the plane
// only (physics/planar_engine.h), so a world on it must have nothing else that moves:
//
//   robots        on drive=planar (their chassis on the plane's three joints), upright, with no
//                 other joint (a servo's, a gripper's) below their body
//   loose bodies  top-level bodies on a free joint that are no planar robot's (a box, a robot
//                 without wheels): upright, with no joint below them, none of their colliding
//                 geoms round along the floor (a sphere, an ellipsoid, a cylinder or capsule
//                 lying down: it would roll), and no taller than they are wide (their centre of
//                 mass above their base by at most half their narrowest width: they would tip)
//   every geom    that collides, of every moving body and of the world, has a footprint
//                 (planar_footprints.h)
//
// Any other moving body (a top-level body on other joints, a mocap body) is refused, named.
//
// A world that names no engine (nor does the command line) steps on Box2D by itself when it holds
// at least box2d_robot_count robots, every robot with a body on drive=planar, and Box2D can step
// every moving body of it (box2d_problem): MuJoCo's planar drive steps such crowds several times
// slower, and above two thousand robots cannot hold their contacts at all. The run says so in one
// line. Below the count, or where a body is not planar, MuJoCo steps it as before.

#ifndef ARENA_WORLD_LOADING_ENGINE_CHOICE_H
#define ARENA_WORLD_LOADING_ENGINE_CHOICE_H

#include <mujoco/mujoco.h>

#include <string>
#include <vector>

#include "world_file.h"
#include "world_source.h"

namespace arena::world {

// The engine that parameters or else the model's custom text "engine" chooses; file names the
// world in the message of a WorldFileError for a name that is no engine.
Engine chosen_engine(const std::string& file, const mjModel* model,
                     const WorldParameters& parameters);
// Whether parameters or the model's custom text "engine" name an engine.
bool engine_named(const mjModel* model, const WorldParameters& parameters);

inline constexpr int box2d_robot_count = 500;
// Whether a world that names no engine is one for Box2D by its robots: robots (those with a
// body) at least box2d_robot_count, every one of them on drive=planar.
inline bool box2d_by_robots(int robots, int planar) {
  return robots >= box2d_robot_count && planar == robots;
}
// The line that says so: "N planar robots: stepped on Box2D (...)".
std::string box2d_by_robots_note(int robots);

// Why Box2D cannot step the world: the first body that is not planar, named with its robot, and
// why; empty when it can.
std::string box2d_problem(const mjModel* model, const std::vector<RobotBinding>& robots);

// A rewrite (world_source.h): a world that asks for Box2D, by its custom text or the parameters,
// or names no engine and is one for Box2D by its robots (box2d_by_robots), is compiled with room
// for no contacts and few constraint rows (a <size> element, for what the world's own <size>
// elements leave unset). MuJoCo makes data for the model while it compiles it, with the model's
// sizes: its default 500 rows by ten thousand robots' degrees of freedom are more than MuJoCo can
// make. The run's buffers are then sized as for any world on Box2D (physics_buffers.h).
bool size_box2d_worlds_for_compiling(WorldDocument& document);

// The friction of a contact between two geoms as MuJoCo combines it: the geom of higher priority
// decides, else the larger of the two; a contact of condim 1 has none.
double contact_friction(const mjModel* model, int a, int b);

// Whether the two geoms can touch by MuJoCo's rule of collision bits.
inline bool can_touch(const mjModel* model, int a, int b) {
  return (model->geom_contype[a] & model->geom_conaffinity[b]) ||
         (model->geom_contype[b] & model->geom_conaffinity[a]);
}

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_ENGINE_CHOICE_H
