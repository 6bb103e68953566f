#include "virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "temporary_files.h"

namespace arena::testing {
namespace {

// What a shell command prints on its standard output, with the display set.
std::string output_of(const std::string& display, const std::string& command) {
  std::string full = "DISPLAY=" + display + " " + command;
  FILE* pipe = ::popen(full.c_str(), "r");
  if (!pipe) return {};
  std::string text;
  std::array<char, 4096> buffer;
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    text.append(buffer.data(), got);
  ::pclose(pipe);
  return text;
}

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int k = 0; k < 4; ++k) value = value << 8 | static_cast<std::uint8_t>(bytes[at + k]);
  return value;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int numbers[2];
  if (::pipe(numbers) != 0) {
    problem_ = "no pipe";
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(numbers[0]);
    // Xvfb picks a free display number and writes it to the pipe once it takes connections.
    std::string fd = std::to_string(numbers[1]);
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-noreset",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(numbers[1]);
  std::string number;
  char digit;
  while (::read(numbers[0], &digit, 1) == 1 && digit != '\n') number += digit;
  ::close(numbers[0]);
  if (number.empty()) {
    problem_ = "Xvfb (Debian's xvfb) did not start";
    return;
  }
  name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // A display a test stopped takes the signal once it goes on.
  ::kill(pid_, SIGCONT);
  ::waitpid(pid_, nullptr, 0);
}

std::string find_window(const std::string& display, const std::string& title) {
  std::string found = output_of(display, "xdotool search --name '^" + title + "' 2>/dev/null");
  return found.substr(0, found.find('\n'));
}

bool press_key(const std::string& display, const std::string& window, const std::string& key) {
  std::string command =
      "DISPLAY=" + display + " xdotool key --window " + window + " " + key + " 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

bool window_exists(const std::string& display, const std::string& window) {
  std::string command =
      "DISPLAY=" + display + " xdotool getwindowname " + window + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

Screenshot take_screenshot(const std::string& display, const std::string& window) {
  auto file = fresh_directory("arena-view-test") / "window.xwd";
  output_of(display, "xwd -silent -id " + window + " -out '" + file.string() + "'");
  std::string bytes = read_file(file);
  Screenshot shot;
  // An XWD file: a header of 32-bit big-endian fields, the window's name, a colour map of 12
  // bytes an entry, then the pixels; on a 24-bit display, 32 bits a pixel, blue first.
  if (bytes.size() < 100) return shot;
  std::uint32_t header_size = big_endian(bytes, 0);
  int width = static_cast<int>(big_endian(bytes, 16));
  int height = static_cast<int>(big_endian(bytes, 20));
  std::uint32_t bits_per_pixel = big_endian(bytes, 44);
  std::uint32_t bytes_per_line = big_endian(bytes, 48);
  std::uint32_t colours = big_endian(bytes, 76);
  std::size_t pixels = header_size + 12 * colours;
  if (bits_per_pixel != 32 || bytes.size() < pixels + std::size_t(bytes_per_line) * height)
    return shot;
  shot.width = width;
  shot.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::size_t at = pixels + std::size_t(y) * bytes_per_line + 4 * std::size_t(x);
      shot.rgb.push_back(static_cast<std::uint8_t>(bytes[at + 2]));
      shot.rgb.push_back(static_cast<std::uint8_t>(bytes[at + 1]));
      shot.rgb.push_back(static_cast<std::uint8_t>(bytes[at]));
    }
  return shot;
}

}  // namespace arena::testing
