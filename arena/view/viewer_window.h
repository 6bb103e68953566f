// The viewer's window: a GLFW window whose OpenGL context MuJoCo's renderer draws the world in,
// with pen trails, paths and lit LEDs as pictures show them, and text overlays in its corners.
// The mouse moves the camera (orbit, pan, zoom), a click picks a body, keys become commands.

#ifndef ARENA_VIEW_VIEWER_WINDOW_H
#define ARENA_VIEW_VIEWER_WINDOW_H

#include <mujoco/mujoco.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/world/world.h"
#include "display_watch.h"
#include "scan_plot.h"
#include "view_keys.h"

struct GLFWwindow;
struct _XDisplay;  // Xlib's display connection

namespace arena::view {

// The window cannot be opened: no display, no OpenGL.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text in the window's corners, each a column of names and a column of values, a line each.
struct Overlay {
  std::string top_left_names, top_left_values;
  std::string top_right_names, top_right_values;
  std::string bottom_left;  // one column
  std::string bottom_right_names, bottom_right_values;
  ScanPlot scan_plot;  // below the top right panel
};

class ViewerWindow {
 public:
  // Opens a window titled title. Throws WindowError with the reason.
  explicit ViewerWindow(const std::string& title);
  ~ViewerWindow();
  ViewerWindow(const ViewerWindow&) = delete;
  ViewerWindow& operator=(const ViewerWindow&) = delete;

  // The world a new run shows. The camera stays where the user put it when the world's model
  // is the same size as the last one's (a reset), else it looks at the whole world.
  void show_world(const world::World& world);

  // Draws the world as it is now, with the overlay, and shows it.
  void draw(const world::World& world, const Overlay& overlay);

  // Takes the window's events now, or waits for one for at most seconds.
  void poll();
  void wait(double seconds);

  // The commands of the keys pressed since the last call, in order.
  std::vector<ViewCommand> take_commands();
  // The body clicked since the last call (the world's own body 0 for a click on nothing); -1 for
  // no click.
  int take_clicked_body();
  // The user closed the window.
  bool close_requested() const;
  // The display stopped answering (or went away): the window is dropped, and every call above
  // returns at once, doing nothing.
  bool lost() const { return lost_; }

  // The camera follows the body (it keeps its distance and angle as the body moves); -1 frees it
  // where it is.
  void follow(int body);

  // Frames from now on draw the ray sensors' rays (world/render/sensor_rays.h), or not.
  void show_rays(bool on) { rays_ = on; }
  bool rays_shown() const { return rays_; }

  // How many lines of the overlay's text fit in the window's height as the last frame had it, from
  // the top edge to the bottom one (before the first frame: in the window's first size). Neither
  // this nor size asks the display: a display that stopped answering holds neither.
  int text_lines() const;
  // The window's size in pixels in the last frame, and where the corners' panels were drawn in it
  // (left, bottom, width, height from the window's bottom left corner; all 0 for a corner without
  // text): top left, top right, bottom left, bottom right.
  std::array<int, 2> size() const;
  const std::array<mjrRect, 4>& panels() const { return panels_; }
  // Where the last frame drew the scan's plot (all 0 for none), as the panels.
  const mjrRect& scan_plot_drawn() const { return scan_plot_; }

 private:
  static void on_key(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void on_button(GLFWwindow* window, int button, int action, int mods);
  static void on_cursor(GLFWwindow* window, double x, double y);
  static void on_scroll(GLFWwindow* window, double x, double y);
  void pick(double x, double y);
  // Draws the plot below the top right panel, where it fits (scan_plot_area), after the panels.
  void draw_scan_plot(const ScanPlot& plot);
  void free_scene();
  // Marks the window lost when the display failed during the call just made.
  void check_display();
  static void on_display_lost(_XDisplay* display, void* window);

  GLFWwindow* window_ = nullptr;
  mjModel* model_ = nullptr;  // a copy of the world's model, which the viewer may change
  mjData* shown_ = nullptr;   // the state drawn
  mjvScene scene_;
  mjrContext context_;
  mjvOption options_;
  mjvCamera camera_;
  bool scene_made_ = false;
  bool rays_ = false;
  std::array<mjrRect, 4> panels_{};
  mjrRect scan_plot_{};
  std::array<int, 2> drawn_size_;
  std::vector<ViewCommand> commands_;
  int clicked_body_ = -1;
  // The mouse: where it was, which button is down and whether it moved since it went down.
  double cursor_x_ = 0, cursor_y_ = 0;
  double pressed_x_ = 0, pressed_y_ = 0;
  int button_ = -1;
  std::unique_ptr<DisplayWatch> display_watch_;
  bool lost_ = false;
};

}  // namespace arena::view

#endif  // ARENA_VIEW_VIEWER_WINDOW_H
