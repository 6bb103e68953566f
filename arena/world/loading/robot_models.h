// A robot written once in a file of its own, robots/MODEL.xml, and placed in a world by name:
//
//   <text name="robot:NAME" data="model=MODEL pos=X,Y,Z yaw=DEGREES [binding keys]"/>
//
// A model file is a standalone MJCF world that MuJoCo's own tools load: one top-level body in its
// worldbody (the robot), its defaults, assets, tendons, actuators, sensors, and in its custom
// section the robot's binding robot:MODEL, its devices device:MODEL:DEVICE, the response tables
// they read and a one-line model:description. Placing it copies every one of those elements into
// the world's document, before anything else reads it (copies:NAME among them), with every name
// of the model (bodies, joints, geoms, sites, cameras, lights, actuators, sensors, tendons,
// default classes, materials, textures, meshes ...) and every reference to one prefixed NAME_.
//
// Keys of the placement (docs/worlds.md, Placing a robot model):
//   model  a name, looked for in the search path (robot_model_files.h), or a path to a file
//          (with a '/' or ending in .xml) from the world's folder
//   pos    where the robot's body stands, metres (default: where the model puts it)
//   yaw    the robot turned about the vertical by this many degrees, after its own turn
// Every other key of the world's text overrides the model binding's key of that name, or adds it
// (program=, speed_unit=, ...); the world's values are taken as written.
//
// The robot's body goes at the end of the world's worldbody, its actuators, sensors, tendons and
// constraints at the end of the world's sections of each, its assets at the end of the world's
// assets, in the order of the robot texts: a world whose inline robot stood last compiles to the
// same model with the robot placed. The model's top <default> becomes the class NAME_main inside
// the world's top default, which the robot's body and its other elements take (a class of their
// own nested in it): a model's defaults reach no element of the world or of another robot.
//
// Refused with the world file, the line of the robot's text and what is wrong: an unknown model,
// a model file that is not well-formed or not of this shape, a name the world already has, a bad
// pos or yaw, and a model whose <compiler> would read its numbers otherwise than the world reads
// its own (angles, Euler sequences, coordinates and the like).

#ifndef ARENA_WORLD_LOADING_ROBOT_MODELS_H
#define ARENA_WORLD_LOADING_ROBOT_MODELS_H

#include "world_source.h"

namespace arena::world {

// The rewrite: places every robot whose binding names a model; false when none does.
bool place_robot_models(WorldDocument& document);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_ROBOT_MODELS_H
