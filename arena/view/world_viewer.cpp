#include "world_viewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "arena/files/exit_status.h"
#include "arena/files/pending_file.h"
#include "arena/files/stop_request.h"
#include "arena/run/run_watcher.h"
#include "arena/text/rounded.h"
#include "robot_panel.h"
#include "run_control.h"
#include "run_pace.h"
#include "viewer_window.h"

namespace arena::view {
namespace {

constexpr double frame_interval = 1.0 / 60;  // seconds: the most frames a display shows
// Drawing may take at most this share of the wall time: a frame that took d seconds is followed
// by the next no sooner than d / share later, so a run that goes as fast as it can keeps most of
// its speed whatever a frame costs.
constexpr double drawing_share = 0.25;
constexpr double poll_interval = 1.0 / 120;  // seconds between looks at the keys and mouse
constexpr double measure_interval = 0.5;     // seconds over which the speed is measured
constexpr std::size_t all_robots_lines = 4;  // console lines shown when no robot is followed

double wall_clock() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class WorldViewer : public world::RunWatcher {
 public:
  WorldViewer(ViewerWindow& window, const ViewSettings& settings, std::ostream& errors)
      : window_(window), settings_(settings), errors_(errors) {
    pace_.choose(settings.speed);
    if (settings.paused) control_.toggle_pause();
  }

  // Before each run: nothing of the last one is kept but the camera, the speed and the pause.
  void new_run() {
    world_ = nullptr;
    watches_.clear();
    recent_lines_.clear();
    reset_requested_ = false;
    ended_ = false;
    ++runs_;
  }

  bool reset_requested() const { return reset_requested_; }

  void served(int robot, const link::StepState& state) override {
    take_served(watch(robot), state);
  }

  void printed(int robot, const std::string& text) override {
    RobotWatch& robot_watch = watch(robot);
    add_console_text(robot_watch, text);
    // The lines it ended also join the window's lines of every robot.
    std::size_t ended_lines =
        std::min<std::size_t>(std::count(text.begin(), text.end(), '\n'), robot_watch.lines.size());
    for (std::size_t k = robot_watch.lines.size() - ended_lines; k < robot_watch.lines.size(); ++k)
      remember_line(robot, robot_watch.lines[k]);
  }

  void between_steps(const world::World& world) override {
    if (window_dropped()) return;
    if (world_ != &world) start(world);
    double now = wall_clock();
    if (now >= next_poll_) take_input(world, now);
    if (host::stop_requested()) return;

    const world::Scheduler& scheduler = world.scheduler();
    // Time 0, when every controller has taken its first step, is a boundary too.
    bool at_boundary = scheduler.next_due() == world.physics_step() ||
                       scheduler.next_due() == world::Scheduler::never || world.physics_step() == 0;
    if (control_.hold(at_boundary)) {
      write_status(world);
      do {
        draw_if_due(world, wall_clock());
        window_.wait(frame_interval);
        take_input(world, wall_clock());
      } while (!host::stop_requested() && !window_dropped() && control_.hold(at_boundary));
      pace_.anchor(world.time(), wall_clock());
      measure_from(world, wall_clock());
      write_status(world);
      if (host::stop_requested()) return;
    }

    // Keeps the pace: waits, drawing and taking input, until the run may go on.
    for (;;) {
      now = wall_clock();
      double wait = pace_.wait(world.time(), now);
      draw_if_due(world, now);
      if (wait <= 0 || host::stop_requested() || window_dropped()) return;
      window_.wait(std::min(wait, std::max(next_draw_ - now, 0.0)));
      take_input(world, wall_clock());
    }
  }

  // With --hold, the window stays on the run's last frame, paused, until Esc, a reset or its
  // closing: the camera still moves and the keys that change what is shown still work.
  void run_ended(const world::World& world) override {
    if (!settings_.hold || host::stop_requested() || window_dropped()) return;
    ended_ = true;
    write_status(world);
    next_draw_ = 0;
    while (!host::stop_requested() && !window_dropped() && !reset_requested_) {
      draw_if_due(world, wall_clock());
      window_.wait(frame_interval);
      take_input(world, wall_clock());
    }
    write_status(world);
  }

 private:
  // A window whose display stopped answering is left behind, said once: the run goes on as an
  // unwatched run, neither paced nor held.
  bool window_dropped() {
    if (!window_.lost()) return false;
    if (!said_dropped_) {
      const char* display = std::getenv("DISPLAY");
      errors_ << "arena: the window stopped answering (display " << (display ? display : "")
              << "); the run goes on without it\n";
      said_dropped_ = true;
    }
    return true;
  }

  RobotWatch& watch(int robot) {
    if (static_cast<std::size_t>(robot) >= watches_.size()) watches_.resize(robot + 1);
    return watches_[robot];
  }

  void remember_line(int robot, const std::string& text) {
    recent_lines_.push_back({robot, text});
    while (recent_lines_.size() > all_robots_lines) recent_lines_.erase(recent_lines_.begin());
  }

  void start(const world::World& world) {
    world_ = &world;
    window_.show_world(world);
    double now = wall_clock();
    wall_start_ = now;
    pace_.anchor(world.time(), now);
    measure_from(world, now);
    next_draw_ = now;
    // A followed robot stays followed after a reset.
    window_.follow(followed_ >= 0 && followed_ < world.robot_count() ? world.robot(followed_).body
                                                                     : -1);
  }

  void measure_from(const world::World& world, double now) {
    measured_sim_ = world.time();
    measured_wall_ = now;
  }

  void take_input(const world::World& world, double now) {
    next_poll_ = now + poll_interval;
    window_.poll();
    if (window_.close_requested()) host::request_stop();
    for (ViewCommand command : window_.take_commands()) obey(world, command);
    int body = window_.take_clicked_body();
    if (body >= 0) follow(world, robot_of_body(world, body));
  }

  void obey(const world::World& world, ViewCommand command) {
    switch (command) {
      case ViewCommand::none:
        break;
      case ViewCommand::pause:
        control_.toggle_pause();
        break;
      case ViewCommand::step:
        control_.step();
        break;
      case ViewCommand::reset:
        reset_requested_ = true;
        host::request_stop();
        break;
      case ViewCommand::faster:
      case ViewCommand::slower:
      case ViewCommand::real_time:
        if (command == ViewCommand::faster) pace_.faster();
        if (command == ViewCommand::slower) pace_.slower();
        if (command == ViewCommand::real_time) pace_.real_time();
        pace_.anchor(world.time(), wall_clock());
        measure_from(world, wall_clock());
        break;
      case ViewCommand::follow_next:
      case ViewCommand::follow_previous:
        follow(world, next_robot(world, command == ViewCommand::follow_next ? 1 : -1));
        break;
      case ViewCommand::rays:
        window_.show_rays(!window_.rays_shown());
        next_draw_ = 0;  // at once, also in a held run
        break;
      case ViewCommand::help:
        help_ = !help_;
        break;
      case ViewCommand::quit:
        host::request_stop();
        break;
    }
    write_status(world);
  }

  // The next robot with a body from the followed one (or from none), in the file's order; after
  // the last, none.
  int next_robot(const world::World& world, int direction) const {
    int count = world.robot_count();
    int robot = followed_;
    for (int tried = 0; tried <= count; ++tried) {
      robot += direction;
      if (robot < -1) robot = count - 1;
      if (robot >= count) robot = -1;
      if (robot == -1 || world.robot(robot).body >= 0) return robot;
    }
    return -1;
  }

  // The robot whose body is body or holds it; -1 for none.
  static int robot_of_body(const world::World& world, int body) {
    const mjModel* model = world.model();
    for (; body > 0; body = model->body_parentid[body])
      for (int robot = 0; robot < world.robot_count(); ++robot)
        if (world.robot(robot).body == body) return robot;
    return -1;
  }

  void follow(const world::World& world, int robot) {
    followed_ = robot;
    window_.follow(robot >= 0 ? world.robot(robot).body : -1);
  }

  void draw_if_due(const world::World& world, double now) {
    if (now < next_draw_) return;
    window_.draw(world, overlay(world, now));
    ++frames_;
    double done = wall_clock();
    next_draw_ = done + std::max(frame_interval, (done - now) / drawing_share);
    // The frame's time is made up by the run that follows, at whatever speed the world allows.
    pace_.allow_lag(2 * (done - now));
    write_status(world);
  }

  Overlay overlay(const world::World& world, double now) {
    Overlay overlay;
    if (now - measured_wall_ >= measure_interval) {
      measured_speed_ =
          control_.held() ? 0 : (world.time() - measured_sim_) / (now - measured_wall_);
      measure_from(world, now);
    }
    overlay.top_left_names = "time\nwall\nspeed\nmeasured\n";
    overlay.top_left_values = fmt::format("{:.3f} s\n{:.1f} s\n{}\nx{:.2f}\n", world.time(),
                                          now - wall_start_, pace_.label(), measured_speed_);
    if (ended_) {
      overlay.top_left_names += "\n";
      overlay.top_left_values += "ENDED (Esc closes)\n";
    } else if (control_.paused()) {
      overlay.top_left_names += "\n";
      overlay.top_left_values += control_.held() ? "PAUSED\n" : "pausing\n";
    }
    // The top right panel keeps clear of the bottom right one's line.
    const int room = window_.text_lines() - 2;
    // The keys take the place of the robots' panel while they are shown.
    if (help_) {
      for (const KeyBinding& binding : key_bindings())
        if (*binding.key_name) {
          overlay.top_right_names += std::string(binding.key_name) + "\n";
          overlay.top_right_values += std::string(binding.what) + "\n";
        }
      overlay.top_right_names += "Left drag\nRight drag\nScroll, middle drag\nClick\n";
      overlay.top_right_values +=
          "orbit (Shift: about the vertical)\npan (Shift: level)\nzoom\nfollow the robot "
          "clicked (or none)\n";
    } else if (followed_ >= 0 && followed_ < world.robot_count()) {
      robot_panel(world, followed_, watch(followed_), room, overlay.top_right_names,
                  overlay.top_right_values);
      overlay.scan_plot = robot_scan_plot(world, followed_, watch(followed_).scans);
    } else {
      robots_panel(world, measured_speed_, room, overlay.top_right_names, overlay.top_right_values);
    }
    if (followed_ >= 0 && followed_ < world.robot_count()) {
      for (const std::string& line : watch(followed_).lines) overlay.bottom_left += line + "\n";
    } else {
      for (const auto& [robot, line] : recent_lines_)
        overlay.bottom_left += "[" + world.robot(robot).name + "] " + line + "\n";
    }
    overlay.bottom_right_names = "H\n";
    overlay.bottom_right_values = help_ ? "hide the keys\n" : "keys and mouse\n";
    shown_panel_ = {overlay.top_right_names, overlay.top_right_values};
    return overlay;
  }

  // Rewrites the status file whole (a reader never sees half of it): the run's state now. A
  // status that cannot be written is left as it was; the view goes on.
  void write_status(const world::World& world) {
    if (settings_.status.empty()) return;
    // Robot names are the world file's, whatever bytes they hold: the JSON library escapes them
    // (and writes bytes that are not UTF-8 as U+FFFD).
    nlohmann::ordered_json status = {
        {"run", runs_},
        {"time", text::rounded(world.time())},
        {"physics_step", world.physics_step()},
        {"paused", control_.paused() || ended_},
        {"held", control_.held() || ended_},
        {"ended", ended_},
        {"rays", window_.rays_shown()},
        {"frames", frames_},
        {"speed", pace_.label()},
        {"following",
         followed_ >= 0 && followed_ < world.robot_count() ? world.robot(followed_).name : ""}};
    // What the last frame showed in its top right corner, and where: left, bottom, width and
    // height in pixels from the window's bottom left corner.
    const mjrRect& panel = window_.panels()[1];
    status["window"] = window_.size();
    status["top_right"] = {{"names", shown_panel_.first},
                           {"values", shown_panel_.second},
                           {"rect", {panel.left, panel.bottom, panel.width, panel.height}}};
    const mjrRect& plot = window_.scan_plot_drawn();
    status["scan_plot"] = {plot.left, plot.bottom, plot.width, plot.height};
    host::write_whole_file(
        settings_.status,
        status.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n',
        "the view's status");
  }

  ViewerWindow& window_;
  const ViewSettings& settings_;
  std::ostream& errors_;
  bool said_dropped_ = false;
  const world::World* world_ = nullptr;
  RunPace pace_;
  RunControl control_;
  std::vector<RobotWatch> watches_;
  std::vector<std::pair<int, std::string>> recent_lines_;  // robot, line: the newest last
  int followed_ = -1;                                      // the robot followed; -1: none
  bool help_ = false;
  bool reset_requested_ = false;
  bool ended_ = false;  // the run is over, and the window holds its last frame
  std::pair<std::string, std::string> shown_panel_;  // the top right panel's names and values
  int runs_ = 0;
  std::int64_t frames_ = 0;
  double wall_start_ = 0;
  double next_poll_ = 0;
  double next_draw_ = 0;
  double measured_sim_ = 0, measured_wall_ = 0, measured_speed_ = 0;
};

}  // namespace

bool is_speed(const std::string& label) {
  return RunPace().choose(label);
}

int view_world(const world::RunOptions& options, const ViewSettings& settings,
               std::ostream& console, std::ostream& errors) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    errors << "arena: no display to show the world on (DISPLAY is not set); arena run "
           << options.world_file.string() << " --video FILE.mp4 records a video of it instead\n";
    return exit_bad_input;
  }
  std::unique_ptr<ViewerWindow> window;
  try {
    window =
        std::make_unique<ViewerWindow>("arena view: " + options.world_file.filename().string());
  } catch (const WindowError& error) {
    errors << "arena: " << error.what() << " (DISPLAY=" << display << "); arena run "
           << options.world_file.string() << " --video FILE.mp4 records a video instead\n";
    return exit_bad_input;
  }
  window->show_rays(options.rays);
  WorldViewer viewer(*window, settings, errors);
  world::RunOptions watched = options;
  watched.watcher = &viewer;
  watched.rendering = world::RenderContext::current;
  for (;;) {
    viewer.new_run();
    int status = world::run_world(watched, console, errors);
    if (!viewer.reset_requested()) return status;
    host::clear_stop_request();
    errors << "arena: reset: the run starts anew\n";
  }
}

}  // namespace arena::view
