#include "viewer_window.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "arena/world/render/scene_room.h"
#include "arena/world/render/sensor_rays.h"
#include "arena/world/render/world_renderer.h"

// Last: Xlib's macros (None, Bool, Status) would clash with names above.
#include <X11/Xlib.h>

// GLFW's own declaration is in glfw3native.h, which needs more X headers than the viewer uses.
extern "C" Display* glfwGetX11Display(void);

namespace arena::view {
namespace {

// The width in pixels of the widest line of text in the renderer's normal font.
int widest_line(const mjrContext& context, const std::string& text) {
  int widest = 0, width = 0;
  for (char c : text) {
    if (c == '\n') {
      widest = std::max(widest, width);
      width = 0;
    } else if (c > 0 && c < 127) {
      width += context.charWidth[static_cast<int>(c)];
    }
  }
  return std::max(widest, width);
}

// MuJoCo lays a final newline out as one more (empty) line.
int line_count(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A solid panel under a corner's text: MuJoCo's own panel is translucent, and its grey names are
// hard to read over a light floor. The panel is a little larger than the text on every side.
mjrRect panel_behind(const mjrContext& context, mjrRect viewport, int where,
                     const std::string& names, const std::string& values) {
  int line = context.charHeight + context.charHeight / 3;
  int margin = context.charHeight / 2;
  int width = widest_line(context, names) + 2 * margin;
  if (!values.empty()) width += widest_line(context, values) + 2 * margin;
  int height = std::max(line_count(names), line_count(values)) * line + margin;
  bool left = where == mjGRID_TOPLEFT || where == mjGRID_BOTTOMLEFT;
  bool top = where == mjGRID_TOPLEFT || where == mjGRID_TOPRIGHT;
  return {left ? viewport.left : viewport.left + viewport.width - width,
          top ? viewport.bottom + viewport.height - height : viewport.bottom, width, height};
}

constexpr int initial_width = 1280;
constexpr int initial_height = 800;
constexpr double click_slack = 4;      // pixels the mouse may move and still click
constexpr double scroll_zoom = -0.05;  // zoom per notch of the wheel, as a fraction of the height
constexpr double closer_camera = 0.6;  // the first view's distance, of MuJoCo's default one
constexpr int window_shadow_size = 2048;  // texels
constexpr double joined_pixels = 3;  // path and trail stretches shorter than this join the next
// How long one call into the window (a frame drawn and shown, events taken) may take beyond the
// time it means to wait before the display counts as not answering: many frames' worth, even for
// the first frame of a software renderer (about a second of shader compiling) on a busy machine.
constexpr std::chrono::seconds display_patience(10);

std::string last_glfw_error;

void remember_error(int, const char* description) {
  last_glfw_error = description ? description : "unknown";
}

// Xlib's own handler prints a line and then ends the process; the window says it instead.
int quiet_on_display_error(Display*) {
  return 0;
}

ViewerWindow* owner(GLFWwindow* window) {
  return static_cast<ViewerWindow*>(glfwGetWindowUserPointer(window));
}

}  // namespace

ViewerWindow::ViewerWindow(const std::string& title) {
  drawn_size_ = {initial_width, initial_height};
  glfwSetErrorCallback(remember_error);
  if (!glfwInit()) throw WindowError("cannot open a window: " + last_glfw_error);
  // Multisampling smooths the edges where the display offers it; a display without it (a
  // virtual one) still gets a window.
  glfwWindowHint(GLFW_SAMPLES, 4);
  window_ = glfwCreateWindow(initial_width, initial_height, title.c_str(), nullptr, nullptr);
  if (!window_) {
    glfwWindowHint(GLFW_SAMPLES, 0);
    window_ = glfwCreateWindow(initial_width, initial_height, title.c_str(), nullptr, nullptr);
  }
  if (!window_) {
    std::string reason = last_glfw_error;
    glfwTerminate();
    throw WindowError("cannot open a window: " + reason);
  }
  glfwMakeContextCurrent(window_);
  // Showing a frame never waits for the display's refresh: the run does not wait for drawing.
  glfwSwapInterval(0);
  glfwSetWindowUserPointer(window_, this);
  glfwSetKeyCallback(window_, on_key);
  glfwSetMouseButtonCallback(window_, on_button);
  glfwSetCursorPosCallback(window_, on_cursor);
  glfwSetScrollCallback(window_, on_scroll);
  // A display that fails (cut by the watch, or gone) drops the window; the run goes on.
  if (Display* display = glfwGetX11Display()) {
    XSetIOErrorHandler(quiet_on_display_error);
    XSetIOErrorExitHandler(display, on_display_lost, this);
    display_watch_ = std::make_unique<DisplayWatch>(ConnectionNumber(display),
                                                    std::chrono::milliseconds(display_patience));
  }

  mjv_defaultScene(&scene_);
  mjr_defaultContext(&context_);
  mjv_defaultOption(&options_);
  options_.flags[mjVIS_RANGEFINDER] = 0;  // sixteen rays would hide the paths
  mjv_defaultCamera(&camera_);
}

ViewerWindow::~ViewerWindow() {
  {
    DisplayWatch::Call call(display_watch_.get());
    free_scene();
    glfwDestroyWindow(window_);
#if !defined(__SANITIZE_ADDRESS__)
    glfwTerminate();
#endif
  }
  display_watch_.reset();
  // In sanitizer builds the OpenGL driver stays loaded to the end, so that the leak checker can
  // name it (and leave its own allocations aside) rather than report an unknown module.
}

void ViewerWindow::on_display_lost(Display*, void* window) {
  static_cast<ViewerWindow*>(window)->lost_ = true;
}

void ViewerWindow::check_display() {
  if (display_watch_ && display_watch_->cut()) lost_ = true;
}

void ViewerWindow::free_scene() {
  if (scene_made_) {
    mjr_freeContext(&context_);
    mjv_freeScene(&scene_);
    scene_made_ = false;
  }
  if (shown_) mj_deleteData(shown_);
  if (model_) mj_deleteModel(model_);
  shown_ = nullptr;
  model_ = nullptr;
}

void ViewerWindow::show_world(const world::World& world) {
  if (lost_) return;
  DisplayWatch::Call call(display_watch_.get());
  bool same_world =
      model_ && model_->nbody == world.model()->nbody && model_->ngeom == world.model()->ngeom;
  free_scene();
  model_ = mj_copyModel(nullptr, world.model());
  // A window is drawn again and again: shadows from a smaller map cost a software renderer (a
  // virtual display, a machine without a GPU) a quarter of the time, and look alike at its size.
  model_->vis.quality.shadowsize = std::min(model_->vis.quality.shadowsize, window_shadow_size);
  shown_ = mj_makeData(model_);
  world::fit_scene(model_, scene_, world::engine_scene_geoms(model_, shown_, options_));
  mjr_makeContext(model_, &context_, mjFONTSCALE_150);
  scene_made_ = true;
  if (!same_world) {
    // From above at an angle, looking at the world's middle from near enough that what is in
    // it fills most of the window (MuJoCo's own distance keeps it small in the middle).
    mjv_defaultFreeCamera(model_, &camera_);
    camera_.elevation = -50;
    camera_.distance *= closer_camera;
  }
  check_display();
}

void ViewerWindow::draw(const world::World& world, const Overlay& overlay) {
  if (lost_) return;
  DisplayWatch::Call call(display_watch_.get());
  glfwMakeContextCurrent(window_);
  world::show_state(world, model_, shown_);
  // What MuJoCo shows with the options as the window has them now (contact points, frames, ...),
  // and the paths and trails, which grow as the run goes on.
  world::fit_scene(model_, scene_,
                   world::engine_scene_geoms(model_, shown_, options_) +
                       world::robot_drawing_geoms(world) +
                       (rays_ ? world::sensor_ray_geoms(world) : 0));
  mjv_updateScene(model_, shown_, &options_, nullptr, &camera_, mjCAT_ALL, &scene_);

  int width = 0, height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  height = std::max(height, 1);
  drawn_size_ = {width, height};
  // Trails and paths are at least a few pixels wide where the camera looks.
  double pixel = 2 * camera_.distance * std::tan(model_->vis.global.fovy * M_PI / 360) / height;
  std::string legend_names, legend_values;
  world::add_robot_drawings(world, scene_, pixel, legend_names, legend_values,
                            joined_pixels * pixel);
  if (rays_) world::add_sensor_rays(world, shown_, scene_, pixel);

  mjrRect viewport = {0, 0, width, height};
  mjr_setBuffer(mjFB_WINDOW, &context_);
  mjr_render(viewport, &scene_, &context_);
  panels_ = {};
  auto corner = [&](int where, const std::string& names, const std::string& values) {
    if (names.empty()) return;
    mjrRect panel = panel_behind(context_, viewport, where, names, values);
    panels_[where == mjGRID_TOPLEFT      ? 0
            : where == mjGRID_TOPRIGHT   ? 1
            : where == mjGRID_BOTTOMLEFT ? 2
                                         : 3] = panel;
    mjr_rectangle(panel, 0.12f, 0.12f, 0.12f, 1);
    mjr_overlay(mjFONT_SHADOW, where, viewport, names.c_str(),
                values.empty() ? nullptr : values.c_str(), &context_);
  };
  corner(mjGRID_TOPLEFT, overlay.top_left_names, overlay.top_left_values);
  corner(mjGRID_TOPRIGHT, overlay.top_right_names, overlay.top_right_values);
  corner(mjGRID_BOTTOMLEFT, overlay.bottom_left, "");
  corner(mjGRID_BOTTOMRIGHT, overlay.bottom_right_names, overlay.bottom_right_values);
  draw_scan_plot(overlay.scan_plot);
  glfwSwapBuffers(window_);
  check_display();
}

void ViewerWindow::draw_scan_plot(const ScanPlot& plot) {
  scan_plot_ = {};
  if (!plot.shown) return;
  scan_plot_ = scan_plot_area(drawn_size_[0], drawn_size_[1], panels_[1], panels_[3]);
  const mjrRect& area = scan_plot_;
  if (area.width <= 0) return;
  mjr_rectangle(area, 0.12f, 0.12f, 0.12f, 1);
  // A cross through the robot, and a notch at the top: ahead.
  std::array<int, 2> centre = dot_pixel(area, {0, 0});
  mjr_rectangle({area.left, centre[1], area.width, 1}, 0.35f, 0.35f, 0.35f, 1);
  mjr_rectangle({centre[0], area.bottom, 1, area.height}, 0.35f, 0.35f, 0.35f, 1);
  mjr_rectangle({centre[0] - 3, area.bottom + area.height - 3, 7, 3}, 0.8f, 0.8f, 0.8f, 1);
  for (const PlotDot& dot : plot.dots) {
    std::array<int, 2> at = dot_pixel(area, dot);
    // Three pixels square, kept within the plot's square.
    int left = std::clamp(at[0] - 1, area.left, area.left + area.width - 3);
    int bottom = std::clamp(at[1] - 1, area.bottom, area.bottom + area.height - 3);
    mjr_rectangle({left, bottom, 3, 3}, scan_dot_rgb[0], scan_dot_rgb[1], scan_dot_rgb[2], 1);
  }
}

int ViewerWindow::text_lines() const {
  auto [width, height] = size();
  // The font's height before the first context is made: MuJoCo's normal font at 150 %.
  int char_height = scene_made_ ? context_.charHeight : 24;
  int line = char_height + char_height / 3;
  // MuJoCo lays out one more line after the last "\n".
  return std::max(1, (height - char_height / 2) / std::max(line, 1) - 1);
}

std::array<int, 2> ViewerWindow::size() const {
  return drawn_size_;
}

void ViewerWindow::poll() {
  wait(0);
}

void ViewerWindow::wait(double seconds) {
  if (lost_) return;
  DisplayWatch::Call call(display_watch_.get(),
                          std::chrono::duration<double>(std::max(seconds, 0.0)));
  if (seconds > 0)
    glfwWaitEventsTimeout(seconds);
  else
    glfwPollEvents();
  check_display();
}

std::vector<ViewCommand> ViewerWindow::take_commands() {
  std::vector<ViewCommand> taken;
  taken.swap(commands_);
  return taken;
}

int ViewerWindow::take_clicked_body() {
  int body = clicked_body_;
  clicked_body_ = -1;
  return body;
}

bool ViewerWindow::close_requested() const {
  return !lost_ && glfwWindowShouldClose(window_);
}

void ViewerWindow::follow(int body) {
  if (body >= 0) {
    // The camera looks at the body from where it is, and then moves with it.
    if (shown_) mju_copy3(camera_.lookat, shown_->xpos + 3 * body);
    camera_.type = mjCAMERA_TRACKING;
    camera_.trackbodyid = body;
  } else {
    camera_.type = mjCAMERA_FREE;
    camera_.trackbodyid = -1;
  }
}

void ViewerWindow::on_key(GLFWwindow* window, int key, int, int action, int mods) {
  if (action == GLFW_RELEASE) return;
  ViewCommand command = command_for_key(key, mods);
  // Held down, only the keys that repeat sensibly repeat: stepping and the speed.
  if (action == GLFW_REPEAT && command != ViewCommand::step && command != ViewCommand::faster &&
      command != ViewCommand::slower)
    return;
  if (command != ViewCommand::none) owner(window)->commands_.push_back(command);
}

void ViewerWindow::on_button(GLFWwindow* window, int button, int action, int) {
  ViewerWindow* self = owner(window);
  if (action == GLFW_PRESS) {
    self->button_ = button;
    self->pressed_x_ = self->cursor_x_;
    self->pressed_y_ = self->cursor_y_;
    return;
  }
  // A left click that did not drag picks what is under it.
  if (button == GLFW_MOUSE_BUTTON_LEFT && self->button_ == button &&
      std::hypot(self->cursor_x_ - self->pressed_x_, self->cursor_y_ - self->pressed_y_) <
          click_slack)
    self->pick(self->cursor_x_, self->cursor_y_);
  self->button_ = -1;
}

// Dragging moves the camera as MuJoCo's own viewer does: the left button orbits, the right one
// pans, the middle one zooms; with shift, orbiting and panning keep to the horizontal plane.
void ViewerWindow::on_cursor(GLFWwindow* window, double x, double y) {
  ViewerWindow* self = owner(window);
  double dx = x - self->cursor_x_, dy = y - self->cursor_y_;
  self->cursor_x_ = x;
  self->cursor_y_ = y;
  if (self->button_ < 0 || !self->model_) return;
  bool shift = glfwGetKey(window, GLFW_KEY_LEFT_SHIFT) == GLFW_PRESS ||
               glfwGetKey(window, GLFW_KEY_RIGHT_SHIFT) == GLFW_PRESS;
  int action = mjMOUSE_ZOOM;
  if (self->button_ == GLFW_MOUSE_BUTTON_LEFT) action = shift ? mjMOUSE_ROTATE_H : mjMOUSE_ROTATE_V;
  if (self->button_ == GLFW_MOUSE_BUTTON_RIGHT) action = shift ? mjMOUSE_MOVE_H : mjMOUSE_MOVE_V;
  int width = 0, height = 0;
  glfwGetWindowSize(window, &width, &height);
  height = std::max(height, 1);
  mjv_moveCamera(self->model_, action, dx / height, dy / height, &self->scene_, &self->camera_);
}

void ViewerWindow::on_scroll(GLFWwindow* window, double, double y) {
  ViewerWindow* self = owner(window);
  if (!self->model_) return;
  mjv_moveCamera(self->model_, mjMOUSE_ZOOM, 0, scroll_zoom * y, &self->scene_, &self->camera_);
}

// What is under the window's point (x, y), in the scene last drawn.
void ViewerWindow::pick(double x, double y) {
  if (!model_) return;
  int width = 0, height = 0;
  glfwGetWindowSize(window_, &width, &height);
  if (width <= 0 || height <= 0) return;
  mjtNum point[3];
  int geom = -1, skin = -1;
  mjv_select(model_, shown_, &options_, static_cast<mjtNum>(width) / height, x / width,
             (height - y) / height, &scene_, point, &geom, &skin);
  clicked_body_ = geom >= 0 ? model_->geom_bodyid[geom] : 0;
}

}  // namespace arena::view
