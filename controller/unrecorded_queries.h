// Sizes that a binding in another language (the Python package) asks for without recording a
// call: the bytes of the message waiting on a receiver, of a camera's image, the floats that a
// pose mask selects and a laser's ranges. Exported by the shared Controller library beside the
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
}

#endif  // ARENA_CONTROLLER_UNRECORDED_QUERIES_H
