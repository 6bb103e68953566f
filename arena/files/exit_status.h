// The exit statuses of arena and of its subcommands, as scripts, sweeps and tests read them.

#ifndef ARENA_FILES_EXIT_STATUS_H
#define ARENA_FILES_EXIT_STATUS_H

namespace arena {

inline constexpr int exit_ok = 0;
// A failure while running: a controller that crashed or timed out, a run or sweep cut short.
inline constexpr int exit_run_failed = 1;
// Bad input: an option, a world, a scenario or a program that is not what it should be, or a file
// that cannot be read or written.
inline constexpr int exit_bad_input = 2;
// A run of a sweep that could not be started at all (as a shell says of a command it cannot run).
inline constexpr int exit_not_started = 127;

}  // namespace arena

#endif  // ARENA_FILES_EXIT_STATUS_H
