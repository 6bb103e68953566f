// What a binding in another language needs to know to hand a program the bytes behind a pointer,
// without a call that the trace would show: a C program learns these sizes from calls it makes
// itself (receiver_get_buffer_size, camera_get_width, ...), and a binding must not make them for
// it, or its trace would differ from the C program's.

#include "unrecorded_queries.h"

#include "link/pose_mask.h"
#include "session.h"

using arena::controller::session;

int arena_unrecorded_receiver_size(DeviceTag tag) {
  const std::string* message = session().message(tag);
  return message ? static_cast<int>(message->size()) : 0;
}

int arena_unrecorded_camera_bytes(DeviceTag tag) {
  const arena::link::CameraShape* camera = session().camera(tag);
  if (!camera || !session().camera_image(tag)) return 0;
  return static_cast<int>(camera->width * camera->height * 3);
}

int arena_unrecorded_pose_field_count(int mask) {
  return arena::link::selected_field_count(mask);
}

int arena_unrecorded_laser_ray_count(DeviceTag tag) {
  const arena::link::LaserShape* laser = session().laser(tag);
  return laser ? static_cast<int>(laser->rays) : 0;
}

double arena_unrecorded_speed_unit(void) {
  return session().speed_unit();
}

int arena_unrecorded_device_count(void) {
  if (session().every_device_exists()) return 0;
  return static_cast<int>(session().known_devices().size());
}

const char* arena_unrecorded_device_name(int index) {
  const std::vector<std::string>& names = session().known_devices();
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
  return names[static_cast<std::size_t>(index)].c_str();
}

int arena_unrecorded_every_device_exists(void) {
  return session().every_device_exists() ? 1 : 0;
}

int arena_step_or_end(int ms) {
  return session().step(ms, /*internal=*/false, /*return_at_end=*/true) ? 1 : 0;
}
