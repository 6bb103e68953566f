// A virtual X display (Xvfb, with Mesa's software OpenGL) for tests of the viewer window, and what
// a user does at a window: find it, press keys in it (xdotool), take a screenshot of it (xwd).

#ifndef ARENA_TESTS_SUPPORT_VIRTUAL_DISPLAY_H
#define ARENA_TESTS_SUPPORT_VIRTUAL_DISPLAY_H

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace arena::testing {

// Xvfb on a display number of its own choosing; ended when this ends.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N"; empty when Xvfb could not start (problem() says why).
  const std::string& name() const { return name_; }
  const std::string& problem() const { return problem_; }
  // The Xvfb process, for tests of a display that stops answering (SIGSTOP).
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string problem_;
};

// The id of the first window on the display whose title starts with title; empty for none.
std::string find_window(const std::string& display, const std::string& title);

// Presses and releases the key (an X key name: "space", "Right", "Escape") in the window.
bool press_key(const std::string& display, const std::string& window, const std::string& key);

// Whether the window is still on the display.
bool window_exists(const std::string& display, const std::string& window);

// A screenshot: RGB pixels, rows from the top down.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
};

// The window as the display shows it, read with xwd; an empty screenshot when it cannot be read.
Screenshot take_screenshot(const std::string& display, const std::string& window);

}  // namespace arena::testing

#endif  // ARENA_TESTS_SUPPORT_VIRTUAL_DISPLAY_H
