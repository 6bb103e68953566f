// Many robots written once: a custom text `copies:ROBOT` in a world file stands for count copies
// of robot ROBOT (its body, what drives and senses it, its bindings and program), placed on a grid
// or at random in a region, each named ROBOT_K. MuJoCo's own tools read the file as written, with
// the one robot; arena replaces that robot by its copies before MuJoCo compiles the world.
//
//   <text name="copies:scout" data="count=200 layout=random region=-1,-1,1,1 spacing=0.15 seed=7"/>
//
// Keys (docs/worlds.md, Copies of a robot):
//   count      how many copies (at least 1, and at most most_copies in a world, all its copies
//              texts together); they are ROBOT_0 .. ROBOT_{count-1}
//   region     x0,y0,x1,y1: the rectangle, in metres, that the copies' footprints stand in
//   layout     grid (default): rows of `spacing` from the region's low y, each from its low x,
//              the whole grid centred in the region; the copies face as the robot is written.
//              random: positions drawn from `seed`, no two centres closer than `spacing`, each
//              copy turned about the vertical by a random angle
//   spacing    metres between neighbours' centres (default: the footprint's diameter)
//   footprint  the robot's radius in x/y in metres (default: the farthest that its geoms reach
//              from its body's origin in x/y, as the robot is written)
//   seed       of the random layout; without one, the layout is drawn from the run's --seed
//              (mixed with ROBOT's name), so another --seed starts the copies elsewhere
//
// Every element inside the robot's body is copied with its name suffixed _K; every actuator,
// sensor, tendon, contact pair or exclude and equality constraint that names one of them is copied
// and pointed at the copy's; robot:ROBOT and each device:ROBOT:DEVICE become robot:ROBOT_K and
// device:ROBOT_K:DEVICE with the element names in their keys pointed likewise (response tables,
// which name no element, stay shared). A copy is not copied again: a copies text names a robot as
// the file writes it.
//
// The command line sets the text's own keys as `--set copies:ROBOT.KEY=VALUE` (read here, before
// any copy is made), and every copy's as `--set ROBOT.KEY=VALUE` and `--set ROBOT.DEVICE.KEY=VALUE`
// (read with each copy's bindings, which RobotCopies tells the copies of ROBOT by).

#ifndef ARENA_WORLD_LOADING_ROBOT_COPIES_H
#define ARENA_WORLD_LOADING_ROBOT_COPIES_H

#include "world_source.h"

namespace arena::world {

// The most copies that a world's copies texts make together: ten times the largest crowds that
// arena is built for, and a bound on the time and memory that a count spelt wrong costs before
// it is refused (each copy is a body, its bindings and a controller process).
inline constexpr int most_copies = 100000;

// The rewrite: expands every copies:ROBOT text of the document; false when it has none.
bool expand_robot_copies(WorldDocument& document);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_ROBOT_COPIES_H
