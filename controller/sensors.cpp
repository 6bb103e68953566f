// Sensor operations: enabling, and reading what the host served for the current step.

#include "controller.h"
#include "link/laser_rays.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

namespace {

// Only records the request: the session keeps no list of enabled sensors and does not check the
// period, so what a later read gives depends on what the host serves.
void record_enable(Operation operation, DeviceTag tag, int ms) {
  session().record(operation, {std::int64_t{tag}, std::int64_t{ms}});
}

using arena::link::Served;

std::uint16_t record_reading(Operation operation, DeviceTag tag) {
  const std::uint16_t* served = session().served_as<std::uint16_t>(tag, Served::reading);
  std::uint16_t value = served ? *served : 0;
  session().record(operation, {std::int64_t{tag}}, std::int64_t{value});
  return value;
}

// A number served of the device as what (0 when none), recorded as the result.
float record_number(Operation operation, DeviceTag tag, Served what) {
  const float* served = session().served_as<float>(tag, what);
  float value = served ? *served : 0;
  session().record(operation, {std::int64_t{tag}}, value);
  return value;
}

// A part of a laser's shape (0 for a tag that is no laser), recorded as the result.
float record_laser_shape(Operation operation, DeviceTag tag, float arena::link::LaserShape::*part) {
  const arena::link::LaserShape* laser = session().laser(tag);
  float value = laser ? laser->*part : 0;
  session().record(operation, {std::int64_t{tag}}, value);
  return value;
}

// What camera_get_image gives for a tag that is no camera the host told of (tag 0, or a camera
// whose size a scenario does not declare): a small black picture, safe to read.
constexpr int blank_image_bytes = 64 * 64 * 3;
const unsigned char blank_image[blank_image_bytes] = {};

// What laser_get_ranges gives for a tag that is no laser: no ranges, at an address safe to read.
const float no_ranges[1] = {0};
// What the getter of a sensor of three numbers gives before its first sample, and for tag 0.
const double zero_vector[3] = {0, 0, 0};

// The three numbers served for the sensor's tag (zero_vector when none); the trace shows them,
// three doubles, little-endian.
const double* record_vector(Operation operation, DeviceTag tag) {
  const auto* served = session().served_as<std::array<double, 3>>(tag, Served::vector);
  const double* given = served ? served->data() : zero_vector;
  arena::link::Writer bytes;
  for (int i = 0; i < 3; ++i) bytes.f64(given[i]);
  session().record(operation, {std::int64_t{tag}}, std::nullopt, false, std::move(bytes.bytes()));
  return given;
}

// The pose of a robot without a GPS: the identity.
const float identity_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace

void distance_sensor_enable(DeviceTag tag, int ms) {
  record_enable(Operation::distance_sensor_enable, tag, ms);
}
void light_sensor_enable(DeviceTag tag, int ms) {
  record_enable(Operation::light_sensor_enable, tag, ms);
}
void touch_sensor_enable(DeviceTag tag, int ms) {
  record_enable(Operation::touch_sensor_enable, tag, ms);
}
void gps_enable(DeviceTag tag, int ms) {
  record_enable(Operation::gps_enable, tag, ms);
}
void camera_enable(DeviceTag tag, int ms) {
  record_enable(Operation::camera_enable, tag, ms);
}
void receiver_enable(DeviceTag tag, int ms) {
  record_enable(Operation::receiver_enable, tag, ms);
}
void servo_enable_position(DeviceTag tag, int ms) {
  record_enable(Operation::servo_enable_position, tag, ms);
}
void gripper_enable_position(DeviceTag tag, int ms) {
  record_enable(Operation::gripper_enable_position, tag, ms);
}
void gripper_enable_resistivity(DeviceTag tag, int ms) {
  record_enable(Operation::gripper_enable_resistivity, tag, ms);
}
void laser_enable(DeviceTag tag, int ms) {
  record_enable(Operation::laser_enable, tag, ms);
}

std::uint16_t distance_sensor_get_value(DeviceTag tag) {
  return record_reading(Operation::distance_sensor_get_value, tag);
}
std::uint16_t light_sensor_get_value(DeviceTag tag) {
  return record_reading(Operation::light_sensor_get_value, tag);
}
std::uint16_t touch_sensor_get_value(DeviceTag tag) {
  return record_reading(Operation::touch_sensor_get_value, tag);
}

float servo_get_position(DeviceTag tag) {
  return record_number(Operation::servo_get_position, tag, Served::position);
}

float gripper_get_position(DeviceTag tag) {
  return record_number(Operation::gripper_get_position, tag, Served::position);
}

float gripper_get_resistivity(DeviceTag tag) {
  return record_number(Operation::gripper_get_resistivity, tag, Served::resistivity);
}

// The trace gets the tag alone, not the pixels. A known camera shows black at its own size until
// its first image arrives. A later step that brings a new image replaces the buffer, so the
// program should ask for the pointer again after each robot_step.
const unsigned char* camera_get_image(DeviceTag tag) {
  session().record(Operation::camera_get_image, {std::int64_t{tag}});
  const unsigned char* image = session().camera_image(tag);
  return image ? image : blank_image;
}

// An unknown camera has width 0 although camera_get_image still gives it a picture, so a loop
// bounded by the width and height reads none of it.
int camera_get_width(DeviceTag tag) {
  const arena::link::CameraShape* camera = session().camera(tag);
  int width = camera ? static_cast<int>(camera->width) : 0;
  session().record(Operation::camera_get_width, {std::int64_t{tag}}, std::int64_t{width});
  return width;
}

int camera_get_height(DeviceTag tag) {
  const arena::link::CameraShape* camera = session().camera(tag);
  int height = camera ? static_cast<int>(camera->height) : 0;
  session().record(Operation::camera_get_height, {std::int64_t{tag}}, std::int64_t{height});
  return height;
}

const float* gps_get_matrix(DeviceTag tag) {
  const auto* matrix = session().served_as<std::array<float, 16>>(tag, Served::matrix);
  const float* given = matrix ? matrix->data() : identity_matrix;
  // The trace shows the matrix the program is given: its 16 floats, little-endian.
  arena::link::Writer bytes;
  for (int i = 0; i < 16; ++i) bytes.f32(given[i]);
  session().record(Operation::gps_get_matrix, {std::int64_t{tag}}, std::nullopt, false,
                   std::move(bytes.bytes()));
  return given;
}

const float* laser_get_ranges(DeviceTag tag) {
  const auto* ranges = session().served_as<std::vector<float>>(tag, Served::ranges);
  // The trace shows the ranges the program is given: their floats, little-endian.
  arena::link::Writer bytes;
  if (ranges)
    for (float range : *ranges) bytes.f32(range);
  session().record(Operation::laser_get_ranges, {std::int64_t{tag}}, std::nullopt, false,
                   std::move(bytes.bytes()));
  return ranges && !ranges->empty() ? ranges->data() : no_ranges;
}

int laser_get_ray_count(DeviceTag tag) {
  const arena::link::LaserShape* laser = session().laser(tag);
  int count = laser ? static_cast<int>(laser->rays) : 0;
  session().record(Operation::laser_get_ray_count, {std::int64_t{tag}}, std::int64_t{count});
  return count;
}

float laser_get_field_of_view(DeviceTag tag) {
  return record_laser_shape(Operation::laser_get_field_of_view, tag,
                            &arena::link::LaserShape::field_of_view);
}

float laser_get_min_range(DeviceTag tag) {
  return record_laser_shape(Operation::laser_get_min_range, tag,
                            &arena::link::LaserShape::min_range);
}

float laser_get_max_range(DeviceTag tag) {
  return record_laser_shape(Operation::laser_get_max_range, tag,
                            &arena::link::LaserShape::max_range);
}

// Worked out here from the shape the greeting gave, by the rule the world casts the rays with.
double laser_get_ray_angle(DeviceTag tag, int i) {
  const arena::link::LaserShape* laser = session().laser(tag);
  double angle =
      laser ? arena::link::laser_ray_angle(static_cast<int>(laser->rays), laser->field_of_view, i)
            : 0;
  session().record(Operation::laser_get_ray_angle, {std::int64_t{tag}, std::int64_t{i}}, angle);
  return angle;
}

void position_sensor_enable(DeviceTag tag, int ms) {
  record_enable(Operation::position_sensor_enable, tag, ms);
}
float position_sensor_get_value(DeviceTag tag) {
  return record_number(Operation::position_sensor_get_value, tag, Served::position);
}

void inertial_unit_enable(DeviceTag tag, int ms) {
  record_enable(Operation::inertial_unit_enable, tag, ms);
}
const double* inertial_unit_get_roll_pitch_yaw(DeviceTag tag) {
  return record_vector(Operation::inertial_unit_get_roll_pitch_yaw, tag);
}
void accelerometer_enable(DeviceTag tag, int ms) {
  record_enable(Operation::accelerometer_enable, tag, ms);
}
const double* accelerometer_get_values(DeviceTag tag) {
  return record_vector(Operation::accelerometer_get_values, tag);
}
void gyro_enable(DeviceTag tag, int ms) {
  record_enable(Operation::gyro_enable, tag, ms);
}
const double* gyro_get_values(DeviceTag tag) {
  return record_vector(Operation::gyro_get_values, tag);
}
void compass_enable(DeviceTag tag, int ms) {
  record_enable(Operation::compass_enable, tag, ms);
}
const double* compass_get_values(DeviceTag tag) {
  return record_vector(Operation::compass_get_values, tag);
}
