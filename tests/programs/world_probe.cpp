// world_probe: a test controller for worlds, whose robot name picks what it does.
//
//   "listener"  enables "receiver" and prints, each step, the size and bytes (hex) it holds
//   "gps"       enables "gps" and prints, each step, the translation of its matrix
//   "light"     enables "light" and prints, each step, its reading

#include <cstdio>
#include <string>

#include "controller.h"

int main() {
  robot_live(nullptr);
  std::string name = robot_get_name();
  DeviceTag receiver = robot_get_device("receiver");
  DeviceTag gps = robot_get_device("gps");
  DeviceTag light = robot_get_device("light");
  receiver_enable(receiver, 64);
  gps_enable(gps, 64);
  light_sensor_enable(light, 64);
  for (;;) {
    robot_step(64);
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
  }
}
