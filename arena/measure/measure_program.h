// A measure program of the user's: an executable (or a Python script, run by the interpreter
// that ARENA_PYTHON names, default python3) that reads a run's recording, given as its one
// argument, and prints one JSON object whose keys become columns of the sweep's summary. It is
// started directly, without a shell, so no file name is ever read as shell words.

#ifndef ARENA_MEASURE_MEASURE_PROGRAM_H
#define ARENA_MEASURE_MEASURE_PROGRAM_H

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace arena::measure {

// What went wrong with the program for one recording: it could not start, it failed, or it
// printed something other than one JSON object. The message names the program.
class MeasureProgramError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most a measure program may print, in bytes: its object holds figures, not a recording.
inline constexpr std::size_t largest_measure_output = 1 << 20;

// The keys and values of the object the program printed for the recording, in its order; each
// value as text (a string as it is, anything else as JSON writes it, null empty).
std::vector<std::pair<std::string, std::string>> run_measure_program(
    const std::filesystem::path& program, const std::filesystem::path& recording);

}  // namespace arena::measure

#endif  // ARENA_MEASURE_MEASURE_PROGRAM_H
