// controller.h: the Controller operations that every controller program calls.
//
// A program reaches its robot only through these plain functions. Devices are named by text and
// handed out as a DeviceTag (0 = the robot has no such device); every operation accepts tag 0 and
// does nothing harmful with it. Time is simulated time in whole milliseconds.
//
// The operations are implemented by the Controller library, which talks to the `arena` host over a
// local link; a program links that one library. The header is plain C (C99 or later) and C++ alike.

#ifndef ARENA_FRAMEWORK_CONTROLLER_H
#define ARENA_FRAMEWORK_CONTROLLER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- Types -------------------------------------------------------------------------------------

typedef uint8_t DeviceTag;  // 0 means "no such device"

typedef void (*ResetFunction)(void);
typedef int (*RunFunction)(void);  // returns the milliseconds until its next call
typedef void (*DieFunction)(void);

typedef struct SupervisorNode* NodeRef;  // opaque scene node reference
typedef struct Motion* MotionRef;        // opaque motion reference

// Constants as enumerators, so that C can size arrays with them too.
enum {
  // Size of the buffer that robot_get_formated_string hands out.
  formated_string_size = 1024,
  // Mask that selects translation (x, y, z) and rotation (axis x, y, z, angle): 7 floats.
  supervisor_pose_mask = 0x7F,
  // Size of the buffer that emitter_get_buffer hands out.
  emitter_buffer_size = 1024
};

// ---- Lifecycle ---------------------------------------------------------------------------------

// Registers the reset function and calls it before returning.
void robot_live(ResetFunction reset);
// Calls run again and again, stepping the simulation by what each call returns. Never returns: when
// the host ends the program, the die function runs and the process exits. A null run returns at
// once.
void robot_run(RunFunction run);
// Registers the function called when the host ends the controller.
void robot_die(DieFunction die);
// Returns once the simulation has advanced ms milliseconds. Returns 0.
int robot_step(int ms);

// ---- Robot -------------------------------------------------------------------------------------

DeviceTag robot_get_device(const char* name);
const char* robot_get_name(void);
// A writable buffer of formated_string_size bytes, the same on every call.
char* robot_get_formated_string(void);
// Shows text on the simulator console; the text is copied before it returns.
void robot_console_print(const char* text);

// Formats into the library's buffer (cut at 1023 characters) and shows it with robot_console_print.
void robot_console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Sensors -----------------------------------------------------------------------------------

void distance_sensor_enable(DeviceTag tag, int ms);
void light_sensor_enable(DeviceTag tag, int ms);
void touch_sensor_enable(DeviceTag tag, int ms);
void gps_enable(DeviceTag tag, int ms);
void camera_enable(DeviceTag tag, int ms);
void receiver_enable(DeviceTag tag, int ms);
void servo_enable_position(DeviceTag tag, int ms);
void gripper_enable_position(DeviceTag tag, int ms);
void gripper_enable_resistivity(DeviceTag tag, int ms);

uint16_t distance_sensor_get_value(DeviceTag tag);
uint16_t light_sensor_get_value(DeviceTag tag);
uint16_t touch_sensor_get_value(DeviceTag tag);  // nonzero while touched
// The servo's measured position (radians, or metres for a linear servo), sampled at the period
// servo_enable_position set; 0 before the first sample.
float servo_get_position(DeviceTag tag);
// The gripper's measured opening: metres between the fingers (0.058 fully open, 0 closed),
// sampled at the period gripper_enable_position set; 0 before the first sample.
float gripper_get_position(DeviceTag tag);
// The resistivity (ohm metres) of what the gripper holds: the value the held body declares while
// both fingers touch it, 0 while nothing that declares one is held; sampled at the period
// gripper_enable_resistivity set; 0 before the first sample.
float gripper_get_resistivity(DeviceTag tag);

// The camera's latest image, sampled at the period camera_enable set: camera_get_width(tag) x
// camera_get_height(tag) pixels of 3 bytes (red, green, blue), row by row from the top row down,
// each row from left to right. Black before the first sample. The bytes stay valid and unchanged
// until the next robot_step. For tag 0 (or a device that is no camera) the size is 0 x 0 and the
// pointer is to a small black picture that may be read but shows nothing.
const unsigned char* camera_get_image(DeviceTag tag);
// The camera's image size in pixels, known from the start; 0 for tag 0.
int camera_get_width(DeviceTag tag);
int camera_get_height(DeviceTag tag);
// The GPS pose as a 4 x 4 row-major homogeneous matrix (16 floats).
const float* gps_get_matrix(DeviceTag tag);

// A laser scanner: a planar fan of laser_get_ray_count(tag) rays, sampled at the period
// laser_enable sets (0 disables). Ray i of n points at the angle (radians, counter-clockwise
// about the laser's up axis from straight ahead) -fov/2 + fov*i/(n-1), where fov is
// laser_get_field_of_view(tag); for a full circle (fov = 2 pi) at -pi + 2 pi*i/n.
void laser_enable(DeviceTag tag, int ms);
// The ranges of the latest scan, one float per ray in metres: the distance to the first thing
// the ray meets, from laser_get_min_range(tag) up; laser_get_max_range(tag) where it meets
// nothing within that range (and for every ray before the first scan). The floats are the
// library's own, not a copy; they stay valid and unchanged until the next robot_step. For tag 0
// (or a device that is no laser) the count is 0 and the pointer is to a float that may be read.
const float* laser_get_ranges(DeviceTag tag);
// The number of rays, the field of view (radians) and the range limits (metres), known from
// the start; 0 for tag 0.
int laser_get_ray_count(DeviceTag tag);
float laser_get_field_of_view(DeviceTag tag);
float laser_get_min_range(DeviceTag tag);
float laser_get_max_range(DeviceTag tag);

// ---- Actuators ---------------------------------------------------------------------------------

void differential_wheels_set_speed(int16_t left, int16_t right);
void led_set(DeviceTag tag, int state);  // 0 off, 1 on
void servo_set_position(DeviceTag tag, float position);
void gripper_set_position(DeviceTag tag, float position);
void pen_set_ink_color(DeviceTag tag, float red, float green, float blue, float level);

// ---- Messages ----------------------------------------------------------------------------------

// A writable buffer of emitter_buffer_size bytes; emitter_send transmits its first size bytes.
void* emitter_get_buffer(DeviceTag tag);
void emitter_send(DeviceTag tag, int size);

// Bytes of the message waiting during the current step; 0 when none.
int receiver_get_buffer_size(DeviceTag tag);
// The bytes of that message (followed by one zero byte that is not counted in the size).
const void* receiver_get_buffer(DeviceTag tag);

// ---- Supervisor --------------------------------------------------------------------------------

NodeRef supervisor_node_get_from_def(const char* name);
// After the next step: nonzero when the DEF name matched a node.
int supervisor_node_was_found(NodeRef node);
// With mask 0x7F: by the next step, dest holds the node's 7 pose floats.
void supervisor_field_get(NodeRef node, int mask, void* dest, int ms);
// With mask 0x7F: sets the node's pose from 7 floats.
void supervisor_field_set(NodeRef node, int mask, const void* source);

// ---- Motions -----------------------------------------------------------------------------------

// A motion read from a file; null on failure, and mtn_get_error() says why.
MotionRef mtn_new(const char* path);
void mtn_play(MotionRef motion);    // starts from the beginning
int mtn_is_over(MotionRef motion);  // nonzero when not playing, also before the first play
void mtn_delete(MotionRef motion);
const char* mtn_get_error(void);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // ARENA_FRAMEWORK_CONTROLLER_H
