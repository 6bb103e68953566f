#include "world_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "arena/files/line_output.h"
#include "arena/files/pending_file.h"
#include "arena/files/stop_request.h"
#include "arena/host/console.h"
#include "arena/host/controller_process.h"
#include "arena/host/output_hub.h"
#include "arena/host/program_locations.h"
#include "arena/host/run_limits.h"
#include "arena/host/spin_allowance.h"
#include "arena/world/loading/engine_hooks.h"
#include "arena/world/outputs/blind_sensors.h"
#include "arena/world/outputs/camera_files.h"
#include "arena/world/outputs/controller_traces.h"
#include "arena/world/outputs/progress_line.h"
#include "arena/world/outputs/recording.h"
#include "arena/world/outputs/recording_pace.h"
#include "arena/world/physics/robot_notices.h"
#include "arena/world/render/picture.h"
#include "arena/world/render/video.h"
#include "arena/world/render/world_renderer.h"
#include "arena/world/world.h"
#include "controller_exchange.h"

namespace arena::world {
namespace {

// Runs shorter than this (simulated seconds) finish too soon for a progress line to help.
constexpr double progress_minimum_duration = 5.0;
constexpr auto progress_interval = std::chrono::milliseconds(500);
// After a stop request the controllers get this long, together, to run their die functions.
constexpr std::chrono::milliseconds stop_allowance(500);

// The text of a console print; nullptr for any other call.
const std::string* printed_text(const link::Call& call) {
  if (call.operation != link::Operation::robot_console_print || call.arguments.empty())
    return nullptr;
  return std::get_if<std::string>(&call.arguments[0]);
}

// Physics steps between a robot's kept lines of a thinned recording (at least one); 0: every line.
std::int64_t record_every_steps(const RunOptions& options, const World& world) {
  if (options.record_every <= 0) return 0;
  return std::max<std::int64_t>(1,
                                std::llround(options.record_every / world.model()->opt.timestep));
}

// A robot's controller process, while it runs.
struct RobotController {
  std::unique_ptr<host::ControllerProcess> process;
  bool alive = false;
  std::int64_t step_length = 1;  // physics steps of its last control step
};

class Run {
 public:
  Run(const RunOptions& options, World& world, RobotNotices& notices, std::ostream& console,
      std::ostream& errors)
      : options_(options),
        world_(world),
        notices_(notices),
        console_(console),
        errors_(errors),
        pace_(record_every_steps(options, world), world.robot_count()) {}

  int run() {
    if (!open_outputs() || !start_controllers()) {
      if (options_.ended) options_.ended->failure = failure_;
      return exit_bad_input;
    }
    auto wall_start = std::chrono::steady_clock::now();
    run_steps(wall_start);
    end_controllers();
    notices_.flush();
    console_printer_.flush();
    for (const std::string& line : blind_sensor_lines(world_)) errors_ << "arena: " << line << '\n';
    close_outputs();
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();

    int status = failed_ ? exit_run_failed : exit_ok;
    std::string picture_time;
    if (!draw_picture(picture_time)) status = exit_run_failed;
    errors_ << fmt::format(
        "arena: {}{:.3f} s simulated in {:.3f} s of wall time ({:.1f} times real time){}\n",
        host::stop_requested() ? "stopped: " : "", world_.time(), wall,
        wall > 0 ? world_.time() / wall : 0.0, picture_time);
    if (options_.ended) *options_.ended = {world_.time(), wall, host::stop_requested(), failure_};
    if (options_.watcher) options_.watcher->run_ended(world_);
    return status;
  }

  // A problem of the run, on standard error; the first is how the run failed, if it did.
  void report(const std::string& problem) {
    errors_ << "arena: " << problem << '\n';
    if (failure_.empty()) failure_ = problem;
  }

 private:
  void watch() {
    if (options_.watcher) options_.watcher->between_steps(world_);
  }

  // The physics step at which the run ends, or never for a run without a duration.
  std::int64_t end_step() const {
    if (!options_.duration) return Scheduler::never;
    return static_cast<std::int64_t>(
        std::llround(*options_.duration / world_.model()->opt.timestep));
  }

  // The controllers' first steps, then physics steps until the end, a stop request or an output
  // that fails. The physics may go unstable, or MuJoCo meet an error: the run stops there, and
  // ends the controllers, writes the recording's lines and the closing line as always.
  void run_steps(std::chrono::steady_clock::time_point wall_start) {
    const std::int64_t end = end_step();
    // A video makes even a short run slow enough to want a progress line.
    bool show_progress =
        options_.progress && !options_.quiet &&
        (!options_.duration || *options_.duration > progress_minimum_duration || video_);
    auto last_progress = wall_start;

    // The controllers' first steps: reset and whatever runs before the first step, at time 0.
    std::vector<int> everyone(static_cast<std::size_t>(world_.robot_count()));
    for (int i = 0; i < world_.robot_count(); ++i) everyone[i] = i;
    take_answers(everyone, nullptr, [](int) {});
    notices_.flush();
    capture_frames();
    watch();

    try {
      while (world_.physics_step() < end && !host::stop_requested() && !output_failed_) {
        // A run without an end of its own ends when no controller is left to drive it.
        if (!options_.duration && !any_alive()) break;
        physics_step();
        if (show_progress && (world_.physics_step() & 255) == 0)
          update_progress(wall_start, last_progress);
      }
    } catch (const PhysicsError& error) {
      if (progress_visible_) errors_ << "\r\033[K";
      progress_visible_ = false;
      report(error.what());
      failed_ = true;
    }
    if (progress_visible_) errors_ << "\r\033[K" << std::flush;
  }

  // One physics step: the controllers due are served, the world moves, its outputs follow.
  void physics_step() {
    world_.begin_step();
    if (world_.scheduler().next_due() == world_.physics_step()) {
      serve(world_.scheduler().due_at(world_.physics_step()));
      notices_.flush();
    }
    world_.end_step();
    if (record_ && !record_->flush_if_due()) output_failed_ = true;
    if (!traces_.flush_if_due()) output_failed_ = true;
    capture_frames();
    watch();
  }

  // Rewrites the progress line when its interval has passed since the last one.
  void update_progress(std::chrono::steady_clock::time_point wall_start,
                       std::chrono::steady_clock::time_point& last_progress) {
    auto wall_now = std::chrono::steady_clock::now();
    if (wall_now - last_progress < progress_interval) return;
    last_progress = wall_now;
    double wall = std::chrono::duration<double>(wall_now - wall_start).count();
    errors_ << "\r"
            << progress_line(world_.time(), options_.duration, wall,
                             video_ ? static_cast<long>(video_->frames()) : -1)
            << "\033[K" << std::flush;
    progress_visible_ = true;
  }

  // Finishes the video, the recording and the traces; one that cannot be finished fails the run.
  void close_outputs() {
    if (video_ && !video_->finish() && !video_failed_) {
      report(video_->problem());
      failed_ = true;
    }
    if (record_ && !record_->close()) output_failed_ = true;
    if (!traces_.problem().empty()) output_failed_ = true;
    if (output_failed_) {
      report(output_problem() + "; the run ends");
      failed_ = true;
    }
  }

  // The picture is drawn after the run, and its time is told apart from the run's: the speed
  // factor stays the run's own. Sets how long it took, for the closing line; false when it could
  // not be drawn.
  bool draw_picture(std::string& picture_time) {
    if (options_.picture.empty()) return true;
    auto picture_start = std::chrono::steady_clock::now();
    try {
      render_picture(world_, options_.picture, options_.view, options_.rendering, options_.paths,
                     options_.rays);
      picture_time = fmt::format(
          ", and the picture in {:.3f} s",
          std::chrono::duration<double>(std::chrono::steady_clock::now() - picture_start).count());
      return true;
    } catch (const PictureError& error) {
      report(error.what());
      return false;
    }
  }

  bool any_alive() const {
    for (const RobotController& controller : controllers_)
      if (controller.alive) return true;
    return false;
  }

  bool open_outputs() {
    // The picture is written at the end; a view the world lacks or a place it cannot go is found
    // out before the run, as for the video.
    if (!is_picture_view(world_.model(), options_.view)) {
      report(options_.world_file.string() + ": no view named '" + options_.view +
             "' to see it from: top, side or a <camera> of the world");
      return false;
    }
    if (!options_.picture.empty()) {
      std::string problem = host::check_writable(options_.picture, "the picture");
      if (!problem.empty()) {
        report(problem);
        return false;
      }
    }
    if (!options_.picture.empty() && !is_png_name(options_.picture))
      errors_ << "arena: the picture '" << options_.picture.string()
              << "' is written as PNG whatever its extension\n";
    if (!options_.trace.empty()) {
      // A trace names a program's path as the absolute path it leads to from the world's folder: a
      // scenario made from it, wherever it is written, runs the same program.
      const std::filesystem::path world_folder =
          std::filesystem::absolute(options_.world_file).parent_path();
      std::vector<ControllerTraces::Controller> controllers;
      for (int i = 0; i < world_.robot_count(); ++i)
        controllers.push_back({world_.robot(i).name,
                               host::resolved_program(world_.robot(i).program, world_folder),
                               world_.robot(i).arguments});
      if (!traces_.open(options_.trace, controllers)) {
        report(traces_.problem());
        return false;
      }
    }
    if (!open_video()) return false;
    if (!open_camera_files()) return false;
    if (options_.record.empty()) return true;
    world_.record(options_.recording);
    record_ = options_.record_descriptor >= 0
                  ? std::make_unique<host::LineOutput>(options_.record_descriptor,
                                                       options_.record.string(), "the recording")
                  : std::make_unique<host::LineOutput>(options_.record, "the recording");
    if (!record_->ok()) {
      report(record_->problem());
      return false;
    }
    return true;
  }

  // What could not be written, of the outputs that end the run when they fail.
  std::string output_problem() const {
    if (record_ && !record_->ok()) return record_->problem();
    if (!traces_.problem().empty()) return traces_.problem();
    return camera_files_.problem();
  }

  // Every camera image goes to its file as it is taken; one that cannot be written ends the run,
  // as the recording does.
  bool open_camera_files() {
    if (options_.camera_dir.empty()) return true;
    if (!camera_files_.open(options_.camera_dir)) {
      report(camera_files_.problem());
      return false;
    }
    world_.on_camera_image([this](int robot, const std::string& camera, int width, int height,
                                  const std::string& pixels) {
      std::int64_t ms = std::llround(world_.time() * 1000);
      if (!output_failed_ &&
          !camera_files_.write(world_.robot(robot).name, camera, ms, width, height, pixels))
        output_failed_ = true;
    });
    return true;
  }

  // The video's encoder and renderer start before any controller, so that a missing ffmpeg or an
  // unwritable file costs no half-started world.
  bool open_video() {
    if (options_.video.file.empty()) return true;
    VideoSettings settings = options_.video;
    settings.context = options_.rendering;
    settings.rays = options_.rays;
    video_ = std::make_unique<VideoRecorder>(settings);
    std::string problem = video_->prepare();
    if (problem.empty()) problem = video_->start(world_, options_.view, options_.duration);
    if (problem.empty()) return true;
    report(problem);
    return false;
  }

  // Renders the video's frames due by now. A video that fails is reported once; the run goes on.
  void capture_frames() {
    if (!video_ || video_failed_ || video_->capture(world_)) return;
    if (progress_visible_) errors_ << "\r\033[K";
    progress_visible_ = false;
    report(video_->problem());
    video_failed_ = true;
    failed_ = true;
  }

  bool start_controllers() {
    const std::filesystem::path world_folder =
        std::filesystem::absolute(options_.world_file).parent_path();
    controllers_.resize(static_cast<std::size_t>(world_.robot_count()));
    recorded_console_.resize(controllers_.size());
    // Every program is found before any starts, so a missing one costs no half-started world.
    std::vector<host::FoundProgram> found;
    for (int i = 0; i < world_.robot_count(); ++i) {
      const RobotBinding& robot = world_.robot(i);
      found.push_back(host::find_program(options_.locations, robot.program, world_folder));
      if (!found.back()) {
        report(options_.world_file.string() + ": robot '" + robot.name +
               "': " + found.back().problem(robot.program));
        return false;
      }
    }
    // Decided once for the run: every controller waits alike, whatever the machine's load does
    // while they start.
    const std::uint32_t spin_microseconds = host::spin_allowance(world_.robot_count());
    // A run that spins has a core for each controller and the host: one thread serves them, and
    // more would spin on the controllers' cores.
    const int threads =
        spin_microseconds > 0 ? 1 : exchange_threads(options_.threads, world_.robot_count());
    if (!fits_the_limits(found, threads)) return false;
    exchange_ = std::make_unique<ControllerExchange>(threads, world_.robot_count());
    exchange_->set_spin(std::chrono::microseconds(spin_microseconds));
    for (int i = 0; i < world_.robot_count(); ++i) {
      const RobotBinding& robot = world_.robot(i);
      // A program runs in its own folder; a helper of the worlds, which has none, runs in the
      // world's folder.
      host::LaunchSettings launch =
          host::launch_settings(found[i], robot.program, robot.name, {}, world_folder);
      launch.arguments = robot.arguments;
      // The devices greet after the initial state is set: what a device serves from the start
      // (a laser's field of view) goes into it.
      launch.hello.initial = world_.initial_state();
      for (const auto& device : robot.devices) {
        launch.hello.devices.push_back(device->name());
        device->greet(launch.hello);
      }
      launch.hello.spin_microseconds = spin_microseconds;
      launch.hello.speed_unit = robot.speed_unit;
      try {
        controllers_[i].process = std::make_unique<host::ControllerProcess>(launch);
        controllers_[i].alive = true;
        exchange_->watch(i, *controllers_[i].process);
      } catch (const host::LaunchError& error) {
        report("robot '" + robot.name + "': " + error.what());
        return false;
      }
    }
    return true;
  }

  // The machine's limits hold the run's controllers and threads (raised where arena may), or the
  // run is refused before any controller starts.
  bool fits_the_limits(const std::vector<host::FoundProgram>& found, int threads) {
    host::RunNeeds needs;
    needs.controllers = world_.robot_count();
    for (const host::FoundProgram& program : found)
      if (host::is_python_program(program.executable)) ++needs.python_controllers;
    // A trace holds a file open for each controller; the outputs are the relays'.
    needs.descriptors_per_controller = options_.trace.empty() ? 1 : 2;
    needs.relays = host::OutputHub::relays_for(needs.controllers);
    // The exchange's helpers, the reader of the outputs, the sensing helpers.
    needs.host_threads = threads + static_cast<int>(WorkerPool::spare_cores());
    std::string problem = host::prepare_limits(needs);
    if (problem.empty()) return true;
    report(problem);
    return false;
  }

  // Serves every controller due now: all states first, so that they compute side by side, then
  // their answers in robot order. No physics moves in between: none sees time pass as it thinks.
  // The states are made here, in robot order; only the link work is spread over threads.
  void serve(const std::vector<int>& due) {
    world_.sense(due);
    std::vector<link::StepState> states;
    states.reserve(due.size());
    for (int i : due) {
      states.push_back(world_.state_for(i));
      if (options_.watcher) options_.watcher->served(i, states.back());
    }
    take_answers(due, &states, [this](int i) {
      if (record_ && world_.robot(i).body >= 0) record_line(i);
    });
  }

  // The robot's line of this step, when the recording keeps it (every step, unless thinned);
  // what its controller printed waits for the next line kept.
  void record_line(int i) {
    if (!pace_.keep(i, world_.physics_step(), world_.scheduler().due(i), end_step(),
                    world_.runtime(i).controller_ended))
      return;
    if (!record_->write_line(recording_line(world_, i, recorded_console_[i])))
      output_failed_ = true;
    recorded_console_[i].clear();
  }

  // Sends the controllers due now their states (unless states is null: their first steps), and
  // waits for their answers, all at once, on the exchange's threads; their calls are applied in
  // robot order (then taken(i)), so that the run does not depend on which controller is quicker
  // or on how many threads wait. Each has the step timeout from now.
  void take_answers(const std::vector<int>& due, const std::vector<link::StepState>* states,
                    const std::function<void(int)>& taken) {
    const host::Clock::time_point deadline =
        host::deadline_after(std::chrono::duration<double>(options_.step_timeout));
    std::vector<host::ControllerProcess*> processes(due.size(), nullptr);
    for (std::size_t k = 0; k < due.size(); ++k)
      if (controllers_[due[k]].alive) processes[k] = controllers_[due[k]].process.get();
    std::vector<ControllerExchange::Answer> answers =
        exchange_->exchange(due, processes, states, deadline);
    // What the programs wrote before their steps, brought with one sync of each of their relays.
    host::ControllerProcess::gather_outputs(processes);
    for (std::size_t k = 0; k < due.size(); ++k) {
      int i = due[k];
      if (!answers[k].unserved.empty())
        stop_misbehaving(i, "could not be served its step: " + answers[k].unserved);
      for (const host::Received& received : answers[k].received) take_answer(i, received);
      if (answers[k].received.empty())  // a robot without a controller keeps its last pace
        world_.scheduler().schedule(i, world_.physics_step() + controllers_[i].step_length);
      taken(i);
    }
  }

  // Takes what came from the controller: a step request's calls are applied; a controller that
  // ended, hung or broke the link instead is reported and its robot stopped.
  void take_answer(int i, const host::Received& received) {
    RobotController& controller = controllers_[i];
    switch (received.kind) {
      case host::Received::Kind::message:
        take_calls(i, received.message.calls);
        if (!received.message.is_step) return;  // final calls: the link closes next
        show_output(i, /*ended=*/false, /*gathered=*/true);
        controller.step_length = world_.step_length(i, received.message.ms);
        world_.scheduler().schedule(i, world_.physics_step() + controller.step_length);
        return;
      case host::Received::Kind::stopped:
        return;  // the run ends at once; ending the controllers takes what it still sends
      case host::Received::Kind::closed: {
        host::ProcessEnd end = controller.process->reap(host::deadline_after(stop_allowance));
        show_output(i, /*ended=*/true);
        end_trace(i, end.signaled ? trace::TraceEnd::crashed : trace::TraceEnd::exited, end);
        report_failure(i, end_label(i, end),
                       end.signaled ? "crashed with " + end.describe() : exit_report(i, end));
        return;
      }
      case host::Received::Kind::timed_out: {
        host::ProcessEnd end =
            controller.process->terminate(host::deadline_after(stop_allowance), console_taker(i));
        show_output(i, /*ended=*/true);
        end_trace(i, trace::TraceEnd::timeout, end);
        report_failure(i, "hung",
                       fmt::format("did not finish its step within {:g} s of wall time and "
                                   "was killed",
                                   options_.step_timeout));
        return;
      }
      case host::Received::Kind::garbled:
        stop_misbehaving(i, "sent a garbled frame (" + received.problem + ")");
        return;
      case host::Received::Kind::refused:
        stop_misbehaving(i, received.problem);
        return;
    }
  }

  // How a controller that ended by itself ended, for its robot's labels and recording: a Python
  // program's uncaught exception by its type ("raised KeyError"), as the report names it.
  std::string end_label(int i, const host::ProcessEnd& end) const {
    if (end.signaled) return "crashed";
    const std::string& exception = controllers_[i].process->uncaught_exception();
    return exception.empty() ? "exited" : "raised " + exception;
  }

  // A controller that ended by itself. One that never asked for a step most often never reached
  // the library at all, which the exit status alone does not show.
  std::string exit_report(int i, const host::ProcessEnd& end) const {
    const host::ControllerProcess& process = *controllers_[i].process;
    const std::string& exception = process.uncaught_exception();
    if (!exception.empty()) return "raised " + exception + " (" + end.describe() + ")";
    std::string report = "exited by itself with " + end.describe();
    if (world_.runtime(i).steps == 0)
      report += process.is_python()
                    ? " before its first step (it never called robot_step or robot_run: a "
                      "Python program that ends before its first step, or cannot import "
                      "arena_controller; what it wrote on standard error says which)"
                    : " before its first step (it never called robot_step: a program that is not "
                      "linked with the Controller library or returns from main before its first "
                      "step)";
    return report;
  }

  // Kills a controller that broke the link or a limit, and reports what it did.
  void stop_misbehaving(int i, const std::string& what) {
    controllers_[i].process->kill();
    host::ProcessEnd end = controllers_[i].process->reap(host::deadline_after(stop_allowance));
    show_output(i, /*ended=*/true);
    end_trace(i, trace::TraceEnd::crashed, end);
    report_failure(i, "broke the link", what);
  }

  // Shows what the robot's program wrote on its own standard output (as console lines) and
  // standard error (beside arena's reports) since its last step, after the step's console prints;
  // once it has ended, its last unfinished lines too. The robot's step is then over.
  // gathered: the outputs were gathered after the step came (take_answers).
  void show_output(int i, bool ended, bool gathered = false) {
    host::ControllerOutput::Taken taken = controllers_[i].process->take_output(ended, gathered);
    const std::string& robot = world_.robot(i).name;
    if (!taken.error.lines.empty() || taken.error.dropped > 0) {
      hide_progress();
      error_printer_.show(robot, taken.error);
    }
    if (!options_.quiet) {
      if (!taken.output.lines.empty() || taken.output.dropped > 0) hide_progress();
      console_printer_.show(robot, taken.output);
    }
    console_printer_.end_step(robot);
  }

  // Console lines and the progress line may share a terminal: the progress line gives way and
  // comes back at its next update.
  void hide_progress() {
    if (!progress_visible_) return;
    errors_ << "\r\033[K" << std::flush;
    progress_visible_ = false;
  }

  // The text of a console print to show; nullptr for any other call, or when quiet.
  const std::string* console_text(const link::Call& call) const {
    return options_.quiet ? nullptr : printed_text(call);
  }

  // Shows the console lines of what a controller sends as it ends; its other calls come too late
  // to act.
  std::function<void(const host::ControllerMessage&)> console_taker(int i) {
    return [this, i](const host::ControllerMessage& message) {
      traces_.calls(i, world_.runtime(i).steps, message.calls);
      watch_console(i, message.calls);
      for (const link::Call& call : message.calls)
        if (const std::string* text = console_text(call))
          console_printer_.print(world_.robot(i).name, *text);
    };
  }

  // The watcher sees every console print, also in a quiet run.
  void watch_console(int i, const std::vector<link::Call>& calls) {
    if (!options_.watcher) return;
    for (const link::Call& call : calls)
      if (const std::string* text = printed_text(call)) options_.watcher->printed(i, *text);
  }

  void take_calls(int i, const std::vector<link::Call>& calls) {
    traces_.calls(i, world_.runtime(i).steps, calls);
    watch_console(i, calls);
    for (const link::Call& call : calls) {
      // The recording keeps what a robot printed, quiet or not, for its next line.
      if (record_ && world_.robot(i).body >= 0)
        if (const std::string* text = printed_text(call)) recorded_console_[i].push_back(*text);
      if (const std::string* text = console_text(call)) {
        hide_progress();
        console_printer_.print(world_.robot(i).name, *text);
      }
    }
    world_.apply(i, calls);
  }

  // The trace's last line, with the control steps the controller was served.
  void end_trace(int i, trace::TraceEnd how, const host::ProcessEnd& end) {
    traces_.end(i, how, world_.runtime(i).steps, end);
  }

  // Reports the controller's failure (what says it to a person, how names it in the robot's
  // labels and recording) and stops its robot.
  void report_failure(int i, const std::string& how, const std::string& what) {
    const RobotBinding& robot = world_.robot(i);
    console_printer_.flush();
    notices_.flush();
    report(
        fmt::format("robot '{}' (program {}) {} at {:.3f} s; {}", robot.name, robot.program, what,
                    world_.time(),
                    robot.body >= 0 ? "the robot stops, the others run on" : "the others run on"));
    controllers_[i].alive = false;
    exchange_->unwatch(i, *controllers_[i].process);
    controllers_[i].process.reset();
    world_.stop(i);
    world_.mark_failed(i, how);
    // A robot without a controller is still recorded at the pace it last kept.
    if (robot.body >= 0)
      world_.scheduler().schedule(i, world_.physics_step() + controllers_[i].step_length);
    else
      world_.scheduler().unschedule(i);
    failed_ = true;
  }

  // Ends every controller that still runs: each runs its die function and exits, all within the
  // step allowance (or half a second after a stop request); one that does not is killed.
  void end_controllers() {
    for (RobotController& controller : controllers_)
      if (controller.alive) controller.process->send_end();
    auto deadline =
        host::stop_requested()
            ? host::deadline_after(stop_allowance)
            : host::deadline_after(std::chrono::duration<double>(options_.step_timeout));
    // All end first, what each sends as it ends kept; then what they wrote comes with one sync of
    // each relay, not one for each controller; then each is shown in robot order, as it would be
    // one by one.
    std::vector<host::ProcessEnd> ends(controllers_.size());
    std::vector<std::vector<host::ControllerMessage>> sent(controllers_.size());
    std::vector<host::ControllerProcess*> ended;
    for (int i = 0; i < world_.robot_count(); ++i) {
      RobotController& controller = controllers_[i];
      if (!controller.alive) continue;
      ends[i] = controller.process->finish(
          deadline,
          [&sent, i](const host::ControllerMessage& message) { sent[i].push_back(message); });
      ended.push_back(controller.process.get());
    }
    host::ControllerProcess::gather_outputs(ended);
    for (int i = 0; i < world_.robot_count(); ++i) {
      RobotController& controller = controllers_[i];
      if (!controller.alive) continue;
      const host::ProcessEnd& end = ends[i];
      auto take = console_taker(i);
      for (const host::ControllerMessage& message : sent[i]) take(message);
      show_output(i, /*ended=*/true, /*gathered=*/true);
      controller.alive = false;
      end_trace(i,
                host::stop_requested()   ? trace::TraceEnd::stopped
                : end.killed_at_deadline ? trace::TraceEnd::timeout
                : end.signaled           ? trace::TraceEnd::crashed
                : end.clean()            ? trace::TraceEnd::ended
                                         : trace::TraceEnd::exited,
                end);
      if (end.link_held_after_exit)
        errors_ << "arena: robot '" << world_.robot(i).name << "' (program "
                << world_.robot(i).program
                << ") exited, but processes it started still held its link; they were killed\n";
      if (!end.clean()) {
        const RobotBinding& robot = world_.robot(i);
        report("robot '" + robot.name + "' (program " + robot.program + ") " +
               (end.killed_at_deadline ? "did not end in time and was killed"
                                       : "did not end cleanly: " + end.describe()));
        failed_ = true;
      }
    }
  }

  const RunOptions& options_;
  World& world_;
  RobotNotices& notices_;  // said together at the end of each round of steps
  std::ostream& console_;
  std::ostream& errors_;
  host::Console console_printer_{console_};
  host::Console error_printer_{errors_};  // the programs' standard error
  std::unique_ptr<host::LineOutput> record_;
  RecordingPace pace_;
  ControllerTraces traces_;
  CameraFiles camera_files_;
  std::unique_ptr<VideoRecorder> video_;
  bool video_failed_ = false;  // reported as it happened
  std::vector<RobotController> controllers_;
  std::unique_ptr<ControllerExchange> exchange_;  // the controllers' links, served side by side
  std::vector<std::vector<std::string>> recorded_console_;  // per robot, until its next line
  bool failed_ = false;
  std::string failure_;         // the first problem reported
  bool output_failed_ = false;  // the recording could not be written: the run ends
  bool progress_visible_ = false;
};

}  // namespace

int run_world(const RunOptions& options, std::ostream& console, std::ostream& errors) {
  WorldFile file;
  try {
    file = load_world(options.world_file, options.parameters);
  } catch (const WorldFileError& error) {
    errors << "arena: " << error.what() << '\n';
    if (options.ended) options.ended->failure = error.what();
    return exit_bad_input;
  } catch (const LoadStopped& stopped) {
    errors << "arena: stopped: " << stopped.what() << '\n';
    if (options.ended) {
      options.ended->stopped = true;
      options.ended->failure = stopped.what();
    }
    return exit_run_failed;
  }
  for (const std::string& notice : file.notices) errors << "arena: " << notice << '\n';
  std::vector<std::string> names, programs;
  for (const RobotBinding& robot : file.robots) {
    names.push_back(robot.name);
    programs.push_back(robot.program);
  }
  RobotNotices notices(errors, std::move(names), std::move(programs));
  try {
    World world(std::move(file),
                [&notices](int robot, const std::string& text) { notices.add(robot, text); });
    world.observe(options.observer);
    world.render_cameras_in(options.rendering);
    RunOptions seen = options;
    if (seen.view.empty()) seen.view = world_view(world.model());
    Run run(seen, world, notices, console, errors);
    return run.run();
  } catch (const PhysicsError& error) {  // MuJoCo cannot make the world's data
    errors << "arena: " << options.world_file.string() << ": " << error.what() << '\n';
    if (options.ended) options.ended->failure = options.world_file.string() + ": " + error.what();
    return exit_run_failed;
  }
}

}  // namespace arena::world
