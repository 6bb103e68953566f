// world_probe: a test controller for worlds, whose robot name picks what it does.
//
//   "listener"    enables "receiver" and prints, each step, the size and bytes (hex) it holds
//   "gps"         enables "gps" and prints, each step, the translation of its matrix
//   "light"       enables "light" and prints, each step, its reading
//   "distance"    enables "distance" and prints, each step, its reading
//   "nan_mover"   a supervisor: at its 5th step sets node "B" to a pose with a NaN, at its 6th to
//                 one with an infinity, at its 7th moves only B's rotation angle to a NaN
//   "pens"        drives ahead at speed 10 with pen "pen_a" in red and pen "pen_b" in green
//   "chatter_N"   sends N messages of one byte (its number in the step) on "emitter" each step
//   "slow_N"      takes N ms of wall time over each step, then prints "slow_N pass P." (P: its
//                 step), so that controllers of one world answer in an order of their own
//   "node_hoarder" a supervisor that looks node "B" up afresh 20000 times each step and prints
//                 whether the last handle was found and B's x, asked for the step before
//   "laser"       enables "laser" at 64 ms and, before its first step and at each step, reads its
//                 ranges, ray count, field of view and range limits, and those of "no_laser";
//                 before its first step it also reads the angle of each ray, of the rays just
//                 outside the fan (-1 and the count) and of "no_laser"'s ray 0
//   "laser_off"   reads the same of "laser" without ever enabling it
//   "rays"        enables "distance" and "laser" at 64 ms (or at the period in ms its first
//                 argument gives), and reads nothing
//   "camera"      enables "camera" at 64 ms, and reads nothing (arena run --camera-dir keeps
//                 its images)

#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "controller.h"

static void move_badly(NodeRef node, int pass) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  if (pass == 5) {
    float pose[7] = {nan, 0, 0.03f, 0, 0, 1, 0};
    supervisor_field_set(node, supervisor_pose_mask, pose);
  }
  if (pass == 6) {
    float pose[7] = {0.5f, infinity, 0.03f, 0, 0, 1, 0};
    supervisor_field_set(node, supervisor_pose_mask, pose);
  }
  if (pass == 7) {
    float angle = nan;
    supervisor_field_set(node, 1 << 6, &angle);
  }
}

int main(int argc, char** argv) {
  robot_live(nullptr);
  std::string name = robot_get_name();
  DeviceTag receiver = robot_get_device("receiver");
  DeviceTag gps = robot_get_device("gps");
  DeviceTag light = robot_get_device("light");
  receiver_enable(receiver, 64);
  gps_enable(gps, 64);
  light_sensor_enable(light, 64);
  DeviceTag distance = robot_get_device("distance");
  int ray_period = name == "rays" && argc > 1 ? std::atoi(argv[1]) : 64;
  distance_sensor_enable(distance, ray_period);
  NodeRef b = name == "nan_mover" ? supervisor_node_get_from_def("B") : nullptr;
  if (name == "pens") {
    pen_set_ink_color(robot_get_device("pen_a"), 1, 0, 0, 1);
    pen_set_ink_color(robot_get_device("pen_b"), 0, 1, 0, 1);
    differential_wheels_set_speed(10, 10);
  }
  DeviceTag laser = robot_get_device("laser");
  bool reads_laser = name.rfind("laser", 0) == 0;
  if (name == "laser" || name == "rays") laser_enable(laser, ray_period);
  if (name == "camera") camera_enable(robot_get_device("camera"), 64);
  auto read_laser = [](DeviceTag tag) {
    const float* ranges = laser_get_ranges(tag);
    int count = laser_get_ray_count(tag);
    float field_of_view = laser_get_field_of_view(tag);
    float min_range = laser_get_min_range(tag);
    float max_range = laser_get_max_range(tag);
    robot_console_printf("%d %g %g %g %g\n", count, field_of_view, min_range, max_range,
                         count > 0 ? ranges[count - 1] : ranges[0]);
  };
  if (reads_laser) {
    read_laser(laser);
    for (int i = -1, count = laser_get_ray_count(laser); i <= count; ++i)
      laser_get_ray_angle(laser, i);
    laser_get_ray_angle(robot_get_device("no_laser"), 0);
  }
  for (int pass = 1;; ++pass) {
    robot_step(64);
    if (reads_laser) {
      read_laser(laser);
      read_laser(robot_get_device("no_laser"));
    }
    if (name == "listener") {
      int size = receiver_get_buffer_size(receiver);
      const auto* bytes = static_cast<const unsigned char*>(receiver_get_buffer(receiver));
      std::string hex;
      for (int i = 0; i < size; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        hex += digits;
      }
      robot_console_printf("%d:%s\n", size, hex.c_str());
    }
    if (name == "gps") {
      const float* matrix = gps_get_matrix(gps);
      robot_console_printf("%g %g %g\n", matrix[3], matrix[7], matrix[11]);
    }
    if (name == "light") robot_console_printf("%d\n", light_sensor_get_value(light));
    if (name == "distance") robot_console_printf("%d\n", distance_sensor_get_value(distance));
    if (name == "nan_mover") move_badly(b, pass);
    if (name.rfind("chatter_", 0) == 0) {
      DeviceTag emitter = robot_get_device("emitter");
      for (int i = 0, count = std::stoi(name.substr(8)); i < count; ++i) {
        *static_cast<unsigned char*>(emitter_get_buffer(emitter)) = static_cast<unsigned char>(i);
        emitter_send(emitter, 1);
      }
    }
    if (name.rfind("slow_", 0) == 0) {
      int ms = std::stoi(name.substr(5));
      timespec pause{ms / 1000, (ms % 1000) * 1000000L};
      nanosleep(&pause, nullptr);
      robot_console_printf("%s pass %d.\n", name.c_str(), pass);
    }
    if (name == "node_hoarder") {
      static float pose[7];
      static NodeRef last = nullptr;
      if (last) robot_console_printf("%d %g\n", supervisor_node_was_found(last), pose[0]);
      for (int i = 0; i < 20000; ++i) last = supervisor_node_get_from_def("B");
      supervisor_field_get(last, supervisor_pose_mask, pose, 64);
    }
  }
}
