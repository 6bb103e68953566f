// arena: runs controller programs. `arena script SCENARIO.json` serves one program a scripted
// scenario and writes the trace of its library calls; `arena run WORLD.xml` runs a physical world
// with one controller process per robot (with --trace, each controller's trace), and `arena view
// WORLD.xml` shows such a run live in a window;
// `arena trace-to-scenario TRACE -o SCENARIO` turns such a trace into a scenario that replays it;
// `arena replay RECORDING [WORLD] -o PAGE` writes a run's recording as a page to open in a browser;
// `arena sweep SWEEP.json` runs a grid of runs and summarises them.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "arena/cli/new_controller.h"
#include "arena/cli/program_search.h"
#include "arena/host/console.h"
#include "arena/host/controller_process.h"
#include "arena/host/line_output.h"
#include "arena/host/pending_file.h"
#include "arena/host/stop_request.h"
#include "arena/replay/replay_page.h"
#include "arena/script/scenario.h"
#include "arena/script/scripted_host.h"
#include "arena/script/trace_to_scenario.h"
#include "arena/sweep/sweep_cli.h"
#include "arena/view/world_viewer.h"
#include "arena/world/run/world_run.h"

namespace {

constexpr int exit_bad_input = 2;
constexpr int exit_run_failed = 1;

constexpr const char* step_timeout_help =
    "wall-clock seconds a controller may take for one step or to end before it is killed "
    "(default 10; 0: no limit)";

int run_script(const std::string& scenario_file, const std::string& output_file,
               const arena::host::ProgramLocations& locations,
               const arena::script::ScriptOptions& options) {
  using namespace arena;
  script::Scenario scenario;
  try {
    scenario = script::load_scenario(scenario_file);
  } catch (const script::ScenarioError& error) {
    std::cerr << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }

  std::unique_ptr<host::LineOutput> output =
      output_file.empty() ? std::make_unique<host::LineOutput>("the trace")
                          : std::make_unique<host::LineOutput>(output_file, "the trace");
  if (!output->ok()) {
    std::cerr << "arena: " << output->problem() << '\n';
    return exit_bad_input;
  }
  trace::TraceWriter trace(*output, scenario.program, scenario.robot_name, scenario.arguments);
  host::Console console(std::cerr);

  script::ScriptResult result;
  try {
    result = script::run_scenario(scenario, locations, trace, console, options);
  } catch (const host::LaunchError& error) {
    std::cerr << "arena: " << error.what() << '\n';
    return exit_bad_input;
  }
  if (!result.ended_by_host) {
    std::cerr << "arena: controller '" << scenario.robot_name << "' (program " << scenario.program
              << ") " << result.failure << '\n';
    return exit_run_failed;
  }
  return 0;
}

int trace_to_scenario(const std::string& trace_file, const std::string& scenario_file) {
  std::ifstream input(trace_file);
  std::error_code error;
  if (!input || std::filesystem::is_directory(trace_file, error)) {
    std::cerr << "arena: cannot read the trace " << trace_file << '\n';
    return exit_bad_input;
  }
  nlohmann::ordered_json scenario;
  std::vector<std::string> notes;
  try {
    scenario = arena::script::scenario_from_trace(input, trace_file, &notes);
  } catch (const arena::script::TraceError& problem) {
    std::cerr << "arena: " << problem.what() << '\n';
    return exit_bad_input;
  }
  for (const std::string& note : notes) std::cerr << "arena: " << note << '\n';
  std::string problem = arena::host::write_whole_file(
      scenario_file,
      scenario.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n',
      "the scenario");
  if (!problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  return 0;
}

// A limit as people write it: 0.000001, 240, 1000000000 (no exponent, no trailing zeros).
std::string plain_number(double value) {
  std::string text = fmt::format("{:.6f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// A number given on the command line, in unit ("seconds", "frames per second"): written in
// decimal (12, 0.5, 2e-3; not 0x10, nan, inf or 60s), finite and in a sensible range.
CLI::Validator number_between(const std::string& unit, double lowest, double highest,
                              bool zero_allowed) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        std::string not_one = "'" + text + "' is not a number of " + unit;
        double value = 0;
        if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
          return not_one;
        try {
          std::size_t used = 0;
          value = std::stod(text, &used);
          if (used != text.size()) return not_one;
        } catch (const std::exception&) {
          return not_one;
        }
        if (!std::isfinite(value) || value > highest ||
            (value < lowest && !(zero_allowed && value == 0)))
          return fmt::format("{} from {} to {}{}", not_one, plain_number(lowest),
                             plain_number(highest), zero_allowed ? " (or 0)" : "");
        return {};
      },
      unit == "seconds" ? "SECONDS" : "NUMBER");
}

CLI::Validator seconds_between(double lowest, double highest, bool zero_allowed) {
  return number_between("seconds", lowest, highest, zero_allowed);
}

// Which file a path names now (device and inode), to tell a file that a run wrote from an
// earlier one of the same name; none when there is no file.
std::optional<std::pair<dev_t, ino_t>> file_identity(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// A run that ends in a replay page: the page is made from the run's recording, after the run,
// even one that failed part-way, and only from a recording that this run wrote: a run that
// ends before recording leaves an earlier page (and recording) of the name as they were.
int run_with_replay(arena::world::RunOptions options, const std::filesystem::path& page) {
  // The page's file is checked before the run, so that a bad path costs no run.
  if (std::string problem = arena::host::check_writable(page, "the replay page");
      !problem.empty()) {
    std::cerr << "arena: " << problem << '\n';
    return exit_bad_input;
  }
  arena::replay::ReplayInputs inputs{options.record, "", options.world_file, options.parameters};
  // A recording that only the page needs is kept in memory: no other user can reach it, and it
  // goes with arena however arena ends.
  int in_memory = -1;
  if (options.record.empty()) {
    in_memory = ::memfd_create("arena-replay-recording", MFD_CLOEXEC);
    if (in_memory < 0) {
      std::cerr << "arena: cannot keep the run's recording for the replay page: "
                << std::strerror(errno) << '\n';
      return exit_run_failed;
    }
    options.record = "the run's recording";
    options.record_descriptor = in_memory;
    inputs.recording = fmt::format("/proc/self/fd/{}", in_memory);
    inputs.recording_name = options.record.string();
  }
  auto earlier = file_identity(options.record);
  int status = arena::world::run_world(options, std::cout, std::cerr);
  bool recorded = false;
  if (in_memory >= 0) {
    struct stat memory {};
    recorded = ::fstat(in_memory, &memory) == 0 && memory.st_size > 0;
  } else {
    auto written = file_identity(options.record);
    recorded = written && written != earlier;
  }
  if (recorded) {
    int page_status = arena::replay::write_replay_page(inputs, page, std::cerr);
    if (status == 0) status = page_status;
  }
  if (in_memory >= 0) ::close(in_memory);
  return status;
}

}  // namespace

// Whatever goes wrong past the subcommands' own reports ends arena with one line: caught here,
// it unwinds the subcommand, so each controller it started is ended and reaped on the way out.
int main(int argc, char** argv) try {
  CLI::App app{"arena: a robot simulator that runs one controller process per robot"};
  app.require_subcommand(1);
  // Options of arena itself (--programs) are taken after a subcommand too.
  app.fallthrough();

  std::vector<std::filesystem::path> program_folders;
  app.add_option("--programs", program_folders,
                 "a folder to look for programs in (<dir>/<name>/<name> or <dir>/<name>), before "
                 "those of ARENA_PROGRAMS and the built-in ones; may be repeated")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  arena::cli::NewControllerOptions new_options;
  CLI::App* make_new = arena::cli::add_new_command(app, new_options);

  std::string scenario_file;
  std::string output_file;
  CLI::App* script = app.add_subcommand("script", "run one program against a scenario file");
  script->add_option("scenario", scenario_file, "the scenario (JSON)")->required();
  script->add_option("-o,--output", output_file, "write the trace to this file, not stdout");
  arena::script::ScriptOptions script_options;
  script->add_option("--step-timeout", script_options.step_timeout, step_timeout_help)
      ->check(seconds_between(0.001, 1e6, true));

  arena::world::RunOptions run_options;
  double duration = 0;
  std::string video_size;
  std::string replay_page;
  std::vector<std::string> settings;
  // `arena view` runs a world as `arena run` does, with the same options, and shows it.
  auto add_world_options = [&](CLI::App* command) {
    command->add_option("world", run_options.world_file, "the world (MJCF with robot bindings)")
        ->required();
    command->add_option("--duration", duration, "seconds of simulated time (default: until Ctrl-C)")
        ->check(seconds_between(0.000001, 1e9, false));
    command->add_option("--picture", run_options.picture,
                        "render the world at the end into this PNG");
    command->add_option("--view", run_options.view,
                        "where the picture and video are seen from: top, side or a <camera> of "
                        "the world (default: the view the world names, else top)");
    command->add_option("--video", run_options.video.file,
                        "render a video of the run into this MP4 (H.264, by the ffmpeg program)");
    command->add_option(
        "--video-size", video_size,
        "WxH: the video's width and height in pixels, both even (default 1280x720)");
    command
        ->add_option("--video-fps", run_options.video.fps,
                     "frames of the video per second of simulated time (default 30)")
        ->check(number_between("frames per second", 1, 240, false));
    command->add_option("--record", run_options.record,
                        "write a JSON line per robot per control step");
    command->add_option("--trace", run_options.trace,
                        "write each controller's call trace to DIR/<robot>.jsonl");
    command->add_option("--camera-dir", run_options.camera_dir,
                        "save every camera image as DIR/<robot>/<camera>/<ms>.png");
    command->add_flag("--quiet", run_options.quiet, "show no console lines and no progress line");
    command->add_option("--step-timeout", run_options.step_timeout, step_timeout_help)
        ->check(seconds_between(0.001, 1e6, true));
    command
        ->add_option("--seed", run_options.parameters.seed,
                     "seed of everything random in the run, such as sensor noise (default 1)")
        ->check(CLI::Validator(
            [](std::string& text) {
              std::uint64_t seed = 0;
              auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
              bool whole = error == std::errc() && end == text.data() + text.size();
              return whole ? "" : "'" + text + "' is not a whole number from 0 to 2^64 - 1";
            },
            "N"));
    command->add_option("--set", settings,
                        "ROBOT.KEY=VALUE or ROBOT.DEVICE.KEY=VALUE: a binding key of the world "
                        "(repeatable; an empty VALUE removes the key)");
  };
  CLI::App* run = app.add_subcommand("run", "run a world: one controller process per robot");
  add_world_options(run);
  run->add_option("--replay", replay_page,
                  "write a replay page of the run (HTML, opens in a browser) to this file");
  std::string status_file;
  run->add_option("--status", status_file,
                  "write how the run ended to this file (JSON: exit status, simulated and wall "
                  "seconds, speed factor, failure)");
  CLI::App* view = app.add_subcommand("view", "run a world and watch it live in a window");
  add_world_options(view);
  arena::view::ViewSettings view_settings;
  view->add_option("--speed", view_settings.speed,
                   "the speed to start at: x0.25, x0.5, x1 (real time, the default), x2 .. x16, "
                   "or max (as fast as it goes)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return arena::view::is_speed(text) ? ""
                                               : "'" + text +
                                                     "' is not a speed: x0.25 .. x16 "
                                                     "or max";
          },
          "SPEED"));
  view->add_flag("--paused", view_settings.paused,
                 "start paused at time 0 (Space runs, Right steps)");

  std::string trace_file;
  std::string converted_file;
  CLI::App* convert = app.add_subcommand(
      "trace-to-scenario", "turn a controller's trace into a scenario that replays what it read");
  convert->add_option("trace", trace_file, "the trace (JSON Lines)")->required();
  convert->add_option("-o,--output", converted_file, "the scenario to write (JSON)")->required();

  std::string recording_file;
  std::string replay_world;
  std::string page_file;
  CLI::App* replay = app.add_subcommand(
      "replay", "write a recording as one HTML page: the run in 3D, a time slider and plots");
  replay->add_option("recording", recording_file, "the recording (JSON Lines, from --record)")
      ->required();
  replay->add_option("world", replay_world, "the world it was recorded in (its walls and robots)");
  replay->add_option("-o,--output", page_file, "the page to write (HTML)")->required();

  arena::sweep::SweepCommands sweeps(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "arena: " << error.what() << " (arena --help lists the options)\n";
    return exit_bad_input;
  }
  // Ctrl-C (or a polite kill) ends the run cleanly, every controller with its die function; a
  // second one ends arena at once, and its controllers with it.
  arena::host::install_stop_handlers();
  if (*make_new) return arena::cli::write_new_controller(new_options, std::cout, std::cerr);
  if (std::optional<int> status = sweeps.run(std::cerr)) return *status;
  const arena::host::ProgramLocations locations = arena::cli::program_locations(program_folders);
  if (*convert) return trace_to_scenario(trace_file, converted_file);
  if (*replay)
    return arena::replay::write_replay_page({recording_file, "", replay_world, {}}, page_file,
                                            std::cerr);
  if (*script) return run_script(scenario_file, output_file, locations, script_options);
  if (*run || *view) {
    arena::host::RunEnd ended;
    // The run's status file, when asked for, is written whatever the end: by arena, not from its
    // closing line.
    auto ending = [&](int status) {
      if (status_file.empty()) return status;
      std::string problem = arena::host::write_run_status(status_file, status, ended);
      if (problem.empty()) return status;
      std::cerr << "arena: " << problem << '\n';
      return status == 0 ? exit_run_failed : status;
    };
    run_options.ended = &ended;
    if ((*run ? run : view)->count("--duration")) run_options.duration = duration;
    if (!video_size.empty()) {
      std::string problem = arena::world::parse_video_size(video_size, run_options.video);
      if (!problem.empty()) {
        std::cerr << "arena: --video-size: " << problem << '\n';
        ended.failure = "--video-size: " + problem;
        return ending(exit_bad_input);
      }
    }
    for (const std::string& setting : settings) {
      std::string problem = arena::world::parse_binding_override(
          setting, run_options.parameters.overrides.emplace_back());
      if (!problem.empty()) {
        std::cerr << "arena: --set: " << problem << '\n';
        ended.failure = "--set: " + problem;
        return ending(exit_bad_input);
      }
    }
    run_options.locations = locations;
    run_options.progress = ::isatty(STDERR_FILENO);
    if (*run) {
      if (replay_page.empty())
        return ending(arena::world::run_world(run_options, std::cout, std::cerr));
      return ending(run_with_replay(run_options, replay_page));
    }
    // A file that scripts and tests read to follow what the viewer does.
    if (const char* status = std::getenv("ARENA_VIEW_STATUS")) view_settings.status = status;
    return arena::view::view_world(run_options, view_settings, std::cout, std::cerr);
  }
  return exit_bad_input;
} catch (const std::exception& error) {
  std::cerr << "arena: " << error.what() << '\n';
  return exit_run_failed;
}
