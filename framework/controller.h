// controller.h: the Controller operations that every controller program calls.
//
// A program reaches its robot only through these plain functions. Devices are named by text and
// handed out as a DeviceTag (0 = the robot has no such device); every operation accepts tag 0 and
// does nothing harmful with it. Time is simulated time in whole milliseconds.
//
// The operations are implemented by the Controller library, which talks to the `arena` host over a
// local link; a program links that one library. The header is plain C (C99 or later) and C++ alike.
//
// Every value below says its C type, its unit and its frame. Lengths are metres, angles radians,
// times milliseconds of simulated time. The world's frame is z up (x, y on the floor). A device's
// own frame is that of the site (or body) its binding in the world file names: x, y, z are the
// site's axes, placed as the world file places them (a site whose x axis looks ahead makes x
// ahead). The GPS's matrix, the laser's ranges, positions and poses are floats; only the sensors
// of three numbers (inertial unit, accelerometer, gyro, compass) and a laser ray's angle give
// doubles. C only warns when
// a pointer is given the other type, and then reads garbage: build with
// -Werror=incompatible-pointer-types.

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

// Each enable takes ms, the sampling period in milliseconds: the sensor takes its first sample at
// the robot's first control step after the call, then one at the first control step at least ms
// after the last; between samples a getter gives the last sample. For every enable in this header
// (the servo's, the gripper's and the receiver's too), a period of 0 (or less) disables. A GPS
// and a receiver are served at every control step once ms > 0, whatever its value.

// -- Distance sensor --
// A distance sensor's reading, a whole number 0 to 65535 in the units of the world's response
// table: the distance in metres from its site along the site's z axis to the first thing outside
// the site's body (no further than its rangefinder's cutoff), through that table (the table's far
// value when the ray meets nothing). The table says what the numbers mean: 1000 at contact
// falling to 0 far away, say, or millimetres.
void distance_sensor_enable(DeviceTag tag, int ms);
uint16_t distance_sensor_get_value(DeviceTag tag);

// -- Light sensor --
// A light sensor's reading, 0 to 65535 in its response table's units: the distance in metres
// from its site to the nearest light that nothing hides, through the table (its far value when
// no light is seen).
void light_sensor_enable(DeviceTag tag, int ms);
uint16_t light_sensor_get_value(DeviceTag tag);

// -- Touch sensor --
// A whole number, no unit: 1 while any contact involves the sensor's geom, else 0.
void touch_sensor_enable(DeviceTag tag, int ms);
uint16_t touch_sensor_get_value(DeviceTag tag);

// -- Camera --
// The camera's latest image, sampled at the period camera_enable set: camera_get_width(tag) x
// camera_get_height(tag) pixels of 3 unsigned bytes (red, green, blue, 0 to 255), row by row from
// the top row down, each row from left to right: pixel (column, row) starts at byte
// 3 * (row * width + column). Black before the first sample. The bytes stay valid and unchanged
// until the next robot_step. For tag 0 (or a device that is no camera) the size is 0 x 0 and the
// pointer is to a small black picture that may be read but shows nothing.
void camera_enable(DeviceTag tag, int ms);
const unsigned char* camera_get_image(DeviceTag tag);
// The camera's image size in pixels, known from the start; 0 for tag 0.
int camera_get_width(DeviceTag tag);
int camera_get_height(DeviceTag tag);

// -- GPS --
// The GPS's pose: 16 FLOATS (not doubles), the 4 x 4 matrix [R t; 0 0 0 1] row by row, so that
// element (row, column) is m[4 * row + column]. It takes a point from the frame of the GPS's site
// to the world's: t = (m[3], m[7], m[11]) is the site's position in the world, metres; the
// columns of R are the site's x, y and z axes in the world (its x axis (m[0], m[4], m[8])), so a
// robot whose site has x ahead heads atan2(m[4], m[0]) radians from the world's x. Served at
// every control step once enabled; the identity before the first and for tag 0. The floats stay
// valid and unchanged until the next robot_step.
void gps_enable(DeviceTag tag, int ms);
const float* gps_get_matrix(DeviceTag tag);

// -- Laser scanner --
// A planar fan of laser_get_ray_count(tag) rays in the x-y plane of its site, sampled at the
// period laser_enable sets.
void laser_enable(DeviceTag tag, int ms);
// The ranges of the latest scan, one FLOAT per ray in metres: the distance from the site to the
// first thing the ray meets outside the site's body, from laser_get_min_range(tag) up;
// laser_get_max_range(tag) where it meets nothing within that range (and for every ray before the
// first scan). The floats are the library's own, not a copy; they stay valid and unchanged until
// the next robot_step. For tag 0 (or a device that is no laser) the count is 0 and the pointer is
// to a float that may be read.
const float* laser_get_ranges(DeviceTag tag);
// The number of rays, the field of view (float, radians) and the range limits (floats, metres),
// known from the start; 0 for tag 0.
int laser_get_ray_count(DeviceTag tag);
float laser_get_field_of_view(DeviceTag tag);
float laser_get_min_range(DeviceTag tag);
float laser_get_max_range(DeviceTag tag);
// The direction of ray i (0 to laser_get_ray_count(tag) - 1), a DOUBLE: radians counter-clockwise
// about the site's z axis from its x axis, the direction the world casts that ray in. Ray i of n
// in a field of view fov points at -fov/2 + fov*i/(n-1) (0 for a single ray); for a full circle
// (fov within 0.01 % of 2 pi) at -pi + 2 pi*i/n, so that the last ray does not repeat the first.
// Known from the start; 0 for tag 0 (or a device that is no laser) and for an i outside 0 to
// n - 1.
double laser_get_ray_angle(DeviceTag tag, int i);

// -- Position sensor --
// An encoder on a wheel's or servo's joint, a float: the joint's position in radians about its
// hinge (metres along its slide) from the model's reference pose, where a wheel starts,
// accumulated over whole turns (two turns forward read 4 pi), in steps of the sensor's
// resolution; sampled at the period position_sensor_enable set; 0 before the first sample and for
// tag 0.
void position_sensor_enable(DeviceTag tag, int ms);
float position_sensor_get_value(DeviceTag tag);

// -- Sensors of three numbers --
// Each sampled at the period its enable set. A getter's pointer is to 3 DOUBLES (not floats) that
// stay valid and unchanged until the next robot_step; they are 0, 0, 0 before the first sample
// and for tag 0.
//
// Inertial unit: the roll, pitch and yaw of its site (or body) in the world's frame, radians; the
// rotation is yaw about the world's z, then pitch about the new y, then roll about the newest x.
// Roll and yaw are in [-pi, pi], pitch in [-pi/2, pi/2].
void inertial_unit_enable(DeviceTag tag, int ms);
const double* inertial_unit_get_roll_pitch_yaw(DeviceTag tag);
// Accelerometer: the acceleration of its site along the site's own x, y and z axes, m/s^2, with
// gravity as a real one reads it: at rest, level, (0, 0, +9.81); in free fall (0, 0, 0).
void accelerometer_enable(DeviceTag tag, int ms);
const double* accelerometer_get_values(DeviceTag tag);
// Gyro: the angular velocity of its body about its site's own x, y and z axes, rad/s,
// right-handed (turning left on a level floor, z up: +z).
void gyro_enable(DeviceTag tag, int ms);
const double* gyro_get_values(DeviceTag tag);
// Compass: the direction of the world's north in its site's own frame (x, y, z), a unit vector,
// no unit: a robot heading north reads (1, 0, 0) on a compass whose x axis looks ahead, and its
// heading from north, turning left positive, is atan2(-y, x) radians. North is the world's +y
// unless the world file says otherwise.
void compass_enable(DeviceTag tag, int ms);
const double* compass_get_values(DeviceTag tag);

// ---- Servos and grippers -----------------------------------------------------------------------

// -- Servo --
// The servo's measured position, a float: radians about its hinge (metres along its slide) from
// the model's reference pose, sampled at the period servo_enable_position set; 0 before the
// first sample.
void servo_enable_position(DeviceTag tag, int ms);
float servo_get_position(DeviceTag tag);
// The servo's target, a float: radians about its hinge (metres along its slide) from the model's
// reference pose, held within the servo's range; the servo moves there at no more than its
// max_velocity.
void servo_set_position(DeviceTag tag, float position);

// -- Gripper --
// The gripper's measured opening, a float: metres between the fingers' inner faces (0.058 fully
// open, 0 closed), sampled at the period gripper_enable_position set; 0 before the first sample.
void gripper_enable_position(DeviceTag tag, int ms);
float gripper_get_position(DeviceTag tag);
// The resistivity of what the gripper holds, a float in ohm metres: the value the held body
// declares while both fingers touch it, 0 while nothing that declares one is held; sampled at the
// period gripper_enable_resistivity set; 0 before the first sample.
void gripper_enable_resistivity(DeviceTag tag, int ms);
float gripper_get_resistivity(DeviceTag tag);
// The gripper's target opening, a float: metres between the fingers (0 closes them).
void gripper_set_position(DeviceTag tag, float position);

// ---- Wheels, LEDs and pens ---------------------------------------------------------------------

// Wheel speeds in the program's speed units, left first, -32768 to 32767: one unit is the robot's
// speed_unit (radians per second of wheel rotation, from the world file) asked of each wheel's
// velocity motor (or of the law that stands in for the motors under the planar drive); positive
// turns the wheel right-handed about its joint's axis. Held until the next call.
void differential_wheels_set_speed(int16_t left, int16_t right);
void led_set(DeviceTag tag, int state);  // 0 off, 1 on
// The pen's ink: red, green, blue and level (opacity), floats from 0 to 1 (others are held to that
// range); level 0 leaves no trail.
void pen_set_ink_color(DeviceTag tag, float red, float green, float blue, float level);

// ---- Messages ----------------------------------------------------------------------------------

// -- Emitter --
// A writable buffer of emitter_buffer_size bytes; emitter_send transmits its first size bytes.
void* emitter_get_buffer(DeviceTag tag);
void emitter_send(DeviceTag tag, int size);

// -- Receiver --
// Served at every control step once enabled with ms > 0.
void receiver_enable(DeviceTag tag, int ms);
// Bytes of the message waiting during the current step; 0 when none.
int receiver_get_buffer_size(DeviceTag tag);
// The bytes of that message (followed by one zero byte that is not counted in the size).
const void* receiver_get_buffer(DeviceTag tag);

// ---- Supervisor --------------------------------------------------------------------------------

// A node's pose is 7 FLOATS (not doubles): translation x, y, z in metres, then rotation as a unit
// axis x, y, z and an angle in radians, in [0, pi], about it. A robot's node (a top-level body)
// has its pose in the world's frame; a servo's node (a body that one hinge or slide moves) has it
// relative to its parent body. A supervisor whose binding says frame=y_up sees both y up: the
// world's (x, y, z) as (x, z, -y), axes alike. Mask bit i selects float i (0x7F: all seven, in
// that order).
NodeRef supervisor_node_get_from_def(const char* name);
// After the next step: nonzero when the DEF name matched a node.
int supervisor_node_was_found(NodeRef node);
// By the next step, dest (float[7] for mask 0x7F) holds the selected floats of the node's pose,
// in order; ms is kept in the trace only.
void supervisor_field_get(NodeRef node, int mask, void* dest, int ms);
// Sets the selected floats of the node's pose from source (float[7] for mask 0x7F), in order.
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
