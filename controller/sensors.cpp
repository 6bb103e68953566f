// Sensor operations: enabling, and reading what the host served for the current step.

#include "controller.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

namespace {

void record_enable(Operation operation, DeviceTag tag, int ms) {
  session().record(operation, {std::int64_t{tag}, std::int64_t{ms}});
}

std::uint16_t record_reading(Operation operation, DeviceTag tag) {
  std::uint16_t value = session().reading(tag);
  session().record(operation, {std::int64_t{tag}}, std::int64_t{value});
  return value;
}

// What camera_get_image gives for a tag that is no camera the host told of (tag 0, or a camera
// whose size a scenario does not declare): a small black picture, safe to read.
constexpr int blank_image_bytes = 64 * 64 * 3;
const unsigned char blank_image[blank_image_bytes] = {};

// What laser_get_ranges gives for a tag that is no laser: no ranges, at an address safe to read.
const float no_ranges[1] = {0};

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
  float position = session().position(tag);
  session().record(Operation::servo_get_position, {std::int64_t{tag}}, position);
  return position;
}

float gripper_get_position(DeviceTag tag) {
  float position = session().position(tag);
  session().record(Operation::gripper_get_position, {std::int64_t{tag}}, position);
  return position;
}

float gripper_get_resistivity(DeviceTag tag) {
  float resistivity = session().resistivity(tag);
  session().record(Operation::gripper_get_resistivity, {std::int64_t{tag}}, resistivity);
  return resistivity;
}

const unsigned char* camera_get_image(DeviceTag tag) {
  session().record(Operation::camera_get_image, {std::int64_t{tag}});
  const unsigned char* image = session().camera_image(tag);
  return image ? image : blank_image;
}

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
  const std::array<float, 16>* matrix = session().gps_matrix(tag);
  const float* given = matrix ? matrix->data() : identity_matrix;
  // The trace shows the matrix the program is given: its 16 floats, little-endian.
  arena::link::Writer bytes;
  for (int i = 0; i < 16; ++i) bytes.f32(given[i]);
  session().record(Operation::gps_get_matrix, {std::int64_t{tag}}, std::nullopt, false,
                   std::move(bytes.bytes()));
  return given;
}

const float* laser_get_ranges(DeviceTag tag) {
  const std::vector<float>* ranges = session().laser_ranges(tag);
  // The trace shows the ranges the program is given: their floats, little-endian.
  arena::link::Writer bytes;
  if (ranges)
    for (float range : *ranges) bytes.f32(range);
  session().record(Operation::laser_get_ranges, {std::int64_t{tag}}, std::nullopt, false,
                   std::move(bytes.bytes()));
  return ranges && !ranges->empty() ? ranges->data() : no_ranges;
}

int laser_get_ray_count(DeviceTag tag) {
  const std::vector<float>* ranges = session().laser_ranges(tag);
  int count = ranges ? static_cast<int>(ranges->size()) : 0;
  session().record(Operation::laser_get_ray_count, {std::int64_t{tag}}, std::int64_t{count});
  return count;
}

float laser_get_field_of_view(DeviceTag tag) {
  float field_of_view = session().laser_field_of_view(tag);
  session().record(Operation::laser_get_field_of_view, {std::int64_t{tag}}, field_of_view);
  return field_of_view;
}

float laser_get_min_range(DeviceTag tag) {
  float range = session().laser_min_range(tag);
  session().record(Operation::laser_get_min_range, {std::int64_t{tag}}, range);
  return range;
}

float laser_get_max_range(DeviceTag tag) {
  float range = session().laser_max_range(tag);
  session().record(Operation::laser_get_max_range, {std::int64_t{tag}}, range);
  return range;
}
