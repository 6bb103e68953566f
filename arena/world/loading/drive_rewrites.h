// The rewrites of a world's document that change how its robots' wheels are driven. Both read the
// robots' wheel motors from a first compiled model (classes and defaults resolved), take the
// motors' actuators out of the document and keep each motor's law in a wheel_motor custom text
// (motor_law.h), which the world then applies itself (drives.h).
//
// Planar robots (binding key drive=planar): the chassis' free joint becomes slide x, slide y and
// hinge z; the wheel joints are removed, the wheels and whatever else of the robot touched the
// floor touch nothing (they are drawn, not simulated). Each wheel's text adds its contact point
// in the chassis' frame (the wheel joint's anchor), its radius (the first size of the wheel
// body's first geom that collides: a sphere's, cylinder's or capsule's radius, the first semi-axis
// of an ellipsoid), its friction (that geom's sliding friction), the removed joint's name, which
// way it turns as the wheel rolls forward (roll=1 about the chassis' +y axis, roll=-1 about -y;
// no other axis rolls along the heading) and its angle at the start (the joint's reference
// position), from which the planar drive keeps the angle the rolling wheel has turned for the
// robot's encoders (drives.h).
//
// Wheeled robots in a large world: where the world as written (with its free joints) has more than
// dense_actuator_entries actuator moments (actuators x degrees of freedom), the wheels of every
// robot with drive=wheels keep their joints and physics, and only their motors' law moves out of
// MuJoCo. Binding key wheel_motors=engine keeps a robot's motors in MuJoCo whatever the size;
// wheel_motors=world moves them out whatever the size; wheel_motors=auto (the default) decides by
// the size.

#ifndef ARENA_WORLD_LOADING_DRIVE_REWRITES_H
#define ARENA_WORLD_LOADING_DRIVE_REWRITES_H

#include "world_source.h"

namespace arena::world {

// 16 two-wheeled robots on free joints: 32 actuators x 128 degrees of freedom. Every shipped world
// is far below it (the largest: judo's humanoids).
inline constexpr long dense_actuator_entries = 32L * 128;

// True when a robot binding asks for a drive other than MuJoCo's actuators (drive=planar,
// wheel_motors=world), or the document holds more actuators x possible degrees of freedom (every
// joint counted as a ball's three, a free joint as six) than dense_actuator_entries.
bool may_rewrite_drives(WorldDocument& document);

// The robots of the document with a body, and how many of them are on drive=planar (their keys
// as the command line's settings leave them).
struct DocumentDrives {
  int robots = 0;
  int planar = 0;
};
DocumentDrives document_drives(WorldDocument& document);

bool put_planar_robots_on_planar_joints(WorldDocument& document, const FirstModel& first);
bool apply_wheel_motor_laws_in_large_worlds(WorldDocument& document, const FirstModel& first);

}  // namespace arena::world

#endif  // ARENA_WORLD_LOADING_DRIVE_REWRITES_H
