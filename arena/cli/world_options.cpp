/*
 * Registers the options of a world run and, once the command line is parsed, turns them into the
 * run's RunOptions. add_world_options comes first and binds each option to a field, most of them
 * directly in arguments.run. Options that need more than a conversion land beside it in
 * WorldArguments, and complete_world_options carries them over. It must therefore run after the
 * parse and before the run options are used, on the same WorldArguments, which has to stay in
 * place because the parser writes through references to it.
 */
#include "arena/cli/world_options.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>

#include "arena/cli/binding_settings.h"
#include "arena/cli/number_options.h"
#include "arena/cli/program_search.h"

namespace arena::cli {

namespace {

// A seed: a whole number that fits in 64 bits, in decimal.
CLI::Validator whole_seed() {
  // CLI11 takes an empty string from a validator as acceptance and anything else as the message to
  // show.
  return CLI::Validator(
      [](std::string& text) {
        std::uint64_t seed = 0;
        // from_chars takes no leading space or sign and stops at the first character that is no
        // digit: '12x' leaves end before the x, '-1' and an empty text fail outright, and 2^64 is
        // out of range. Only the two tests below together refuse all of these.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        bool whole = error == std::errc() && end == text.data() + text.size();
        return whole ? "" : "'" + text + "' is not a whole number from 0 to 2^64 - 1";
      },
      "N");
}

void add_output_options(CLI::App& command, WorldArguments& arguments) {
  world::RunOptions& run = arguments.run;
  command.add_option("--picture", run.picture, "render the world at the end into this PNG");
  command.add_option("--paths", arguments.paths,
                     "which part of each robot's path the picture draws: all, none or last:S "
                     "(the last S simulated seconds; default: last:30 for more than 32 robots "
                     "after 60 s, else all)");
  command.add_option("--view", run.view,
                     "where the picture and video are seen from: top, side or a <camera> of "
                     "the world (default: the view the world names, else top)");
  command.add_option("--video", run.video.file,
                     "render a video of the run into this MP4 (H.264, by the ffmpeg program)");
  command.add_option("--video-size", arguments.video_size,
                     "WxH: the video's width and height in pixels, both even (default 1280x720)");
  command
      .add_option("--video-fps", run.video.fps,
                  "frames of the video per second of simulated time (default 30)")
      ->check(number_between("frames per second", 1, 240, false));
  command.add_flag("--rays", run.rays,
                   "draw each distance sensor's ray and each laser's fan in the picture and video "
                   "(arena view: start with them shown, R toggles), from the sensor to what it met "
                   "or to its range, red where near through yellow to green at the range");
  command.add_option("--record", run.record, "write a JSON line per robot per control step");
  command
      .add_option("--record-lasers", arguments.record_lasers,
                  "what the recording keeps of each laser scan: whole (every range, the "
                  "default) or nearest (the nearest range and its bearing)")
      ->check(CLI::IsMember({"whole", "nearest"}));
  command
      .add_option("--record-every", run.record_every,
                  "S: record each robot's line only at every S simulated seconds (with its first "
                  "and last)")
      ->check(seconds_between(0.000001, 1e9, false));
  command.add_option("--trace", run.trace,
                     "write each controller's call trace to DIR/<robot>.jsonl");
  command.add_option("--camera-dir", run.camera_dir,
                     "save every camera image as DIR/<robot>/<camera>/<ms>.png");
}

}  // namespace

void add_world_options(CLI::App& command, WorldArguments& arguments) {
  world::RunOptions& run = arguments.run;
  command.add_option("world", run.world_file, "the world (MJCF with robot bindings)")->required();
  command
      .add_option("--duration", arguments.duration,
                  "seconds of simulated time (default: until Ctrl-C)")
      ->check(seconds_between(0.000001, 1e9, false));
  add_output_options(command, arguments);
  command.add_flag("--quiet", run.quiet, "show no console lines and no progress line");
  command.add_option("--step-timeout", run.step_timeout, step_timeout_help)
      ->check(seconds_between(0.001, 1e6, true));
  command
      .add_option("--seed", run.parameters.seed,
                  "seed of everything random in the run, such as sensor noise (default 1)")
      ->check(whole_seed());
  command
      .add_option("--engine", arguments.engine,
                  "the physics engine: mujoco, or box2d for a world whose moving bodies are all "
                  "planar (default: the world's custom text 'engine', else mujoco)")
      ->check(CLI::IsMember({"mujoco", "box2d"}));
  add_set_option(command, arguments.settings);
}

std::string complete_world_options(const Invocation& invocation, WorldArguments& arguments) {
  world::RunOptions& run = arguments.run;
  // Without --duration, arguments.duration is still 0, which must not replace the duration that
  // run already holds.
  if (invocation.command.count("--duration")) run.duration = arguments.duration;
  // The field starts as "whole", so leaving the option out keeps every range; "nearest", the only
  // other value the option's check admits, gives false.
  run.recording.whole_laser_scans = arguments.record_lasers == "whole";
  // Parsed into a local first, so that run.paths stays as it was when the text is refused; without
  // --paths it is not touched here.
  if (!arguments.paths.empty()) {
    world::PathsShown paths;
    if (std::string problem = world::parse_paths_shown(arguments.paths, paths); !problem.empty())
      return "--paths: " + problem;
    run.paths = paths;
  }
  if (!arguments.video_size.empty()) {
    std::string problem = world::parse_video_size(arguments.video_size, run.video);
    if (!problem.empty()) return "--video-size: " + problem;
  }
  if (std::string problem = parse_settings(arguments.settings, run.parameters.overrides);
      !problem.empty())
    return problem;
  // The option's check lets only the two names through, so whatever is not box2d is mujoco. An
  // empty text leaves run's engine alone, so that the world's own choice can stand.
  if (!arguments.engine.empty())
    run.parameters.engine =
        arguments.engine == "box2d" ? world::Engine::box2d : world::Engine::mujoco;
  run.locations = program_locations(invocation.program_folders);
  // Goes by standard error alone: piping standard output away keeps the progress line, while
  // sending standard error to a file turns it off.
  run.progress = ::isatty(STDERR_FILENO);
  return {};
}

}  // namespace arena::cli
