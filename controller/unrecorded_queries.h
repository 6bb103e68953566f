// Sizes that a binding in another language (the Python package) asks for without recording a
// call: the bytes of the message waiting on a receiver, of a camera's image, the floats that a
// pose mask selects and a laser's ranges, the robot's speed unit and device names; and the one step
// that returns when the run ends. Exported by the shared Controller library beside the
// operations of controller.h; no C program needs them.

#ifndef ARENA_CONTROLLER_UNRECORDED_QUERIES_H
#define ARENA_CONTROLLER_UNRECORDED_QUERIES_H

#include "controller.h"

extern "C" {
// The size that receiver_get_buffer_size(tag) would return.
int arena_unrecorded_receiver_size(DeviceTag tag);
// The bytes of camera_get_image(tag): width x height x 3 for a camera the host told of, else 0.
int arena_unrecorded_camera_bytes(DeviceTag tag);
// How many of a pose's 7 floats the mask selects.
int arena_unrecorded_pose_field_count(int mask);
// The floats of laser_get_ranges(tag): the laser's ray count, else 0.
int arena_unrecorded_laser_ray_count(DeviceTag tag);
// Radians per second of wheel speed per speed unit of differential_wheels_set_speed (the world's
// speed_unit for the robot; 1 where the host names none, as a scenario does).
double arena_unrecorded_speed_unit(void);
// The device names that the host told of, in its order: a binding names them when a program asks
// for one the robot lacks. The count is 0, and every name a device, when any name is
// (arena_unrecorded_every_device_exists() is then 1).
int arena_unrecorded_device_count(void);
const char* arena_unrecorded_device_name(int index);  // "" outside 0 .. count - 1
int arena_unrecorded_every_device_exists(void);

// robot_step(ms), recorded as it, for a binding whose loop ends with the run: 1 when the step
// has passed; 0 when the host ended the run instead, after the die function has run and the last
// calls have gone (where robot_step would exit the process), and at once on every later call.
int arena_step_or_end(int ms);
}

#endif  // ARENA_CONTROLLER_UNRECORDED_QUERIES_H
