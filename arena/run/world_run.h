// arena/run: the run loop that steps the world in lockstep with the controller processes,
// their schedule, and the watcher the live viewer uses to follow a run.
//
// `arena run WORLD`: loads a world, starts one controller process per robot (and per supervisor),
// and steps the physics in lockstep with them until the duration is over or the run is stopped.

#ifndef ARENA_RUN_WORLD_RUN_H
#define ARENA_RUN_WORLD_RUN_H

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "arena/files/exit_status.h"
#include "arena/files/run_status_file.h"
#include "arena/host/program_locations.h"
#include "arena/world/loading/world_parameters.h"
#include "arena/world/render/video.h"
#include "arena/world/world.h"
#include "run_watcher.h"

namespace arena::world {

struct RunOptions {
  std::filesystem::path world_file;
  std::optional<double> duration;   // seconds of simulated time; none: until stopped
  std::filesystem::path picture;    // a PNG to render at the end; empty: none
  std::optional<PathsShown> paths;  // the part of each path the picture draws; none: its default
  // Where the picture and video are seen from: top, side or a camera; empty: the world's own view.
  std::string view;
  VideoSettings video;  // a video of the run; no file: none
  // The picture and video draw the ray sensors' rays (the viewer: it starts showing them).
  bool rays = false;
  std::filesystem::path record;  // the JSON Lines recording; empty: none
  // What the recording holds of the sensors: their readings (off only to measure what they
  // cost), and a laser's whole scans or its nearest ray's bearing (--record-lasers).
  RecordingChoices recording{.sensor_readings = true, .whole_laser_scans = true};
  // When not -1, the recording goes to this open file (record then only names it in messages).
  int record_descriptor = -1;
  // Simulated seconds between a robot's recorded lines (docs/recording.md, Thinned); 0: every step.
  double record_every = 0;
  std::filesystem::path trace;       // folder of the controllers' call traces; empty: none
  std::filesystem::path camera_dir;  // folder of every camera image as a PNG; empty: none
  bool quiet = false;                // no console lines and no progress line
  bool progress = false;     // a progress line on standard error (set when it is a terminal)
  double step_timeout = 10;  // wall-clock seconds a controller may take per step; 0: none
  // Threads that serve the controllers their steps (controller_exchange.h); 0: as
  // exchange_threads() chooses, by ARENA_THREADS or the processors arena may use.
  int threads = 0;
  host::ProgramLocations locations;
  WorldParameters parameters;  // the seed and the command line's binding keys
  // When set, is told of every wheel control and supervisor move (see World::observe).
  PhysicsObserver* observer = nullptr;
  // When set, watches the run as it goes (the live viewer).
  RunWatcher* watcher = nullptr;
  // When set, is told how the run ended (for `arena run --status`).
  host::RunEnd* ended = nullptr;
  // Where the picture and the video are rendered (the viewer's window has the OpenGL context).
  RenderContext rendering = RenderContext::own_offscreen;
};

// Runs the world. Console lines of the controllers go to console, prefixed by the robot's name;
// reports, notices and the closing summary go to errors. Returns the exit status: 0, 1 when a
// controller failed, 2 for a bad world file, a missing program or a file that cannot be written (or
// a video without ffmpeg).
int run_world(const RunOptions& options, std::ostream& console, std::ostream& errors);

}  // namespace arena::world

#endif  // ARENA_RUN_WORLD_RUN_H
