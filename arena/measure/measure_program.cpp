/*
 * Runs an outside program on a recording and turns the JSON object it prints into pairs of key and
 * text. run_measure_program starts the child with its output and errors on two pipes, collect
 * drains both and reaps the child, and the result is then checked in order: exit status, length,
 * JSON shape. A failure at any of these steps is thrown as a MeasureProgramError with a message
 * for the user. The call blocks until the program has closed both streams and ended; there is no
 * time limit.
 */
#include "arena/measure/measure_program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "arena/files/bounded_json.h"

// POSIX leaves this declaration to the program. It is handed to the spawn call so that the child
// gets this process's environment.
extern char** environ;

namespace arena::measure {

namespace {

// The end of the program's standard error kept for its failure's message.
constexpr std::size_t kept_errors = 2000;

// What is left of a child once it has been reaped: wait_status is the raw value from waitpid, to
// be read with the W... macros, and both texts are bounded by collect.
struct Finished {
  int wait_status = 0;
  std::string output;
  std::string errors;
  bool output_too_long = false;
};

// Reads the program's standard output and error until both close (output beyond the limit is
// read and dropped, so that the program is not stuck writing), then waits for it.
Finished collect(pid_t pid, int output, int errors) {
  Finished finished;
  // Both pipes are watched at once. Reading one to its end first could hang for good, with the
  // child stuck writing to the other full pipe.
  struct pollfd pipes[2] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
  int open = 2;
  char buffer[65536];
  while (open > 0) {
    if (::poll(pipes, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int k = 0; k < 2; ++k) {
      // A closed pipe may report POLLHUP without POLLIN, so that must lead to a read as well,
      // which returns the remaining data or the end.
      if (pipes[k].fd < 0 || !(pipes[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      ssize_t got = ::read(pipes[k].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        ::close(pipes[k].fd);
        // poll ignores a negative descriptor, so the closed pipe's entry can stay in the array.
        pipes[k].fd = -1;
        --open;
        continue;
      }
      std::string& text = k == 0 ? finished.output : finished.errors;
      text.append(buffer, static_cast<std::size_t>(got));
      // Cutting back to the limit after every chunk keeps memory bounded by the limit plus one
      // buffer, while the reading goes on.
      if (k == 0 && text.size() > largest_measure_output) {
        finished.output_too_long = true;
        text.resize(largest_measure_output);
      }
      // Trimmed only past 4000 bytes, down to the last 2000, so that small writes do not each
      // cause a shift of the text.
      if (k == 1 && text.size() > 2 * kept_errors) text.erase(0, text.size() - kept_errors);
    }
  }
  while (::waitpid(pid, &finished.wait_status, 0) < 0 && errno == EINTR) {
  }
  return finished;
}

std::string describe_end(int wait_status) {
  if (WIFEXITED(wait_status)) return fmt::format("exit status {}", WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) return fmt::format("signal {}", WTERMSIG(wait_status));
  return "an unknown end";
}

// The last non-empty line of what the program said on standard error, to show with its failure.
std::string last_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Trailing line ends are gone by now, so "a\nb\n" gives "b". Text without a line break is
  // returned whole, and empty text stays empty.
  std::size_t start = text.find_last_of('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

std::string cell_text(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  // Numbers, booleans and nested values become compact JSON, such as 3 or [1,2]. The replace
  // handler keeps dump from throwing on invalid UTF-8.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> run_measure_program(
    const std::filesystem::path& program, const std::filesystem::path& recording) {
  const std::string name = program.string();
  // A Python script runs on the interpreter, as Python controllers do; anything else by itself.
  bool python = program.extension() == ".py";
  const char* asked = std::getenv("ARENA_PYTHON");
  std::vector<std::string> words;
  if (python) words.push_back(asked && *asked ? asked : "python3");
  words.push_back(name);
  words.push_back(recording.string());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must be complete before this loop and
  // unchanged until the child has started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int output[2], errors[2];
  if (::pipe2(output, O_CLOEXEC) != 0)
    throw MeasureProgramError(
        fmt::format("cannot start the measure program {}: {}", name, std::strerror(errno)));
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    // Saved at once, because the close calls may overwrite errno.
    int error = errno;
    ::close(output[0]);
    ::close(output[1]);
    throw MeasureProgramError(
        fmt::format("cannot start the measure program {}: {}", name, std::strerror(error)));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The pipe ends themselves close on exec, but the copies made by dup2 do not, so the child keeps
  // just its standard streams.
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  pid_t pid = 0;
  // Only the interpreter is looked up on PATH; a program that runs by itself is taken at the path
  // given. Both calls return the error number instead of setting errno.
  int started = python ? ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                       : ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  // The write ends closed next must not stay open in this process, or collect would never see the
  // end of either pipe.
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  ::close(errors[1]);
  if (started != 0) {
    ::close(output[0]);
    ::close(errors[0]);
    throw MeasureProgramError(
        python
            ? fmt::format("cannot start the measure program {} with the Python interpreter {} "
                          "(ARENA_PYTHON or PATH names it): {}",
                          name, words[0], std::strerror(started))
            : fmt::format("cannot start the measure program {}: {}", name, std::strerror(started)));
  }
  Finished finished = collect(pid, output[0], errors[0]);

  // Checked before the output, so a program that failed is reported with its own last error line
  // even if it printed something.
  if (!WIFEXITED(finished.wait_status) || WEXITSTATUS(finished.wait_status) != 0) {
    std::string said = last_line(finished.errors);
    throw MeasureProgramError(fmt::format("the measure program {} ended with {}{}", name,
                                          describe_end(finished.wait_status),
                                          said.empty() ? "" : ": " + said));
  }
  // Comes before parsing, because output cut at the limit would otherwise be reported as bad JSON.
  if (finished.output_too_long)
    throw MeasureProgramError(fmt::format(
        "the measure program {} printed more than {} bytes; it should print one JSON object of "
        "figures",
        name, largest_measure_output));
  nlohmann::ordered_json printed;
  try {
    printed = host::parse_bounded_json<nlohmann::ordered_json>(finished.output, name, false);
  } catch (const std::exception&) {  // not JSON, too deep, a key given twice: refused below
    // A discarded value is not an object, so unreadable output and valid JSON of another kind
    // share the one refusal below.
    printed = nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
  }
  if (!printed.is_object()) {
    std::string shown = last_line(finished.output);
    // 77 characters and the three dots make 80.
    if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
    throw MeasureProgramError(fmt::format(
        "the measure program {} printed {}, not one JSON object (such as {{\"clusters\": 3}})",
        name, finished.output.empty() ? "nothing" : "'" + shown + "'"));
  }
  std::vector<std::pair<std::string, std::string>> cells;
  // An ordered_json keeps its keys in the order of insertion, so the pairs follow the order in
  // which the program printed them.
  for (const auto& [key, value] : printed.items()) cells.emplace_back(key, cell_text(value));
  return cells;
}

}  // namespace arena::measure
