// robot_console_printf: the one way every program prints on the simulator console.

#include <cstdarg>
#include <cstdio>

#include "controller.h"

void robot_console_printf(const char* format, ...) {
  // Format into the library's own buffer, cut at 1023 characters and the terminator, then fetch
  // the buffer again: the library hands out the same one each time, so what was just formatted is
  // what is shown.
  char* buffer = robot_get_formated_string();
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, formated_string_size, format, arguments);
  va_end(arguments);
  robot_console_print(robot_get_formated_string());
}
