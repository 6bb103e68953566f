// Reading motion files: one pass over the lines, every problem reported with its line.

#include "motion_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

namespace arena::controller {
namespace {

// Times are whole milliseconds that fit the library's int millisecond values.
constexpr std::int64_t longest_time_ms = std::numeric_limits<std::int32_t>::max();

// The words of one line, its comment (from '#' on) left out.
std::vector<std::string> words_of(std::string line) {
  if (auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// from_chars reads no leading '+'; a person may well write one.
std::string_view without_plus(std::string_view word) {
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  return word;
}

std::optional<std::int64_t> whole_number(std::string_view word) {
  word = without_plus(word);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<float> decimal_number(std::string_view word) {
  word = without_plus(word);
  float value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

class Parser {
 public:
  explicit Parser(std::string file_name) : file_name_(std::move(file_name)) {}

  void line(int number, const std::string& text) {
    line_number_ = number;
    std::vector<std::string> words = words_of(text);
    if (words.empty()) return;
    if (words[0] == "joints") {
      joints(words);
    } else if (words[0] == "frame") {
      frame(words);
    } else {
      fail("unknown keyword \"" + words[0] +
           "\": a line is \"joints NAME...\", \"frame TIME POSITION...\" or a # comment");
    }
  }

  MotionData finish() {
    if (motion_.joints.empty()) fail_in_file("no joints line: the motion names no joint");
    if (motion_.keyframes.empty()) fail_in_file("no frame: a motion needs at least one");
    return std::move(motion_);
  }

 private:
  // Several joints lines may share the names out (one per leg, say), all before the first frame.
  void joints(const std::vector<std::string>& words) {
    if (!motion_.keyframes.empty())
      fail("joints line after the first frame (line " + std::to_string(first_frame_line_) +
           "): name every joint before the frames");
    if (words.size() == 1) fail("joints line without a joint name");
    for (std::size_t i = 1; i < words.size(); ++i) {
      for (const std::string& earlier : motion_.joints)
        if (earlier == words[i]) fail("joint \"" + words[i] + "\" is named twice");
      motion_.joints.push_back(words[i]);
    }
  }

  void frame(const std::vector<std::string>& words) {
    if (motion_.joints.empty()) fail("frame before any joints line");
    if (words.size() == 1) fail("frame without a time");

    std::optional<std::int64_t> time = whole_number(words[1]);
    if (!time || *time < 0 || *time > longest_time_ms)
      fail("bad time \"" + words[1] + "\": expected whole milliseconds, 0 or more");

    std::size_t count = words.size() - 2;
    if (count != motion_.joints.size())
      fail("frame has " + std::to_string(count) + " position" + (count == 1 ? "" : "s") +
           ", expected " + std::to_string(motion_.joints.size()) + " (one per joint)");

    if (!motion_.keyframes.empty() && *time <= motion_.keyframes.back().time_ms)
      fail("frame time " + words[1] + " is not after the previous frame's " +
           std::to_string(motion_.keyframes.back().time_ms));

    Keyframe keyframe;
    keyframe.time_ms = *time;
    for (std::size_t i = 0; i < count; ++i) {
      std::optional<float> position = decimal_number(words[i + 2]);
      if (!position)
        fail("bad position \"" + words[i + 2] + "\" for joint \"" + motion_.joints[i] +
             "\": expected a decimal number");
      keyframe.positions.push_back(*position);
    }
    if (motion_.keyframes.empty()) first_frame_line_ = line_number_;
    motion_.keyframes.push_back(std::move(keyframe));
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw MotionFileError(file_name_ + ":" + std::to_string(line_number_) + ": " + problem);
  }
  [[noreturn]] void fail_in_file(const std::string& problem) const {
    throw MotionFileError(file_name_ + ": " + problem);
  }

  std::string file_name_;
  int line_number_ = 0;
  int first_frame_line_ = 0;
  MotionData motion_;
};

// What a path that is no regular file names, for the message that refuses it.
const char* kind_of_file(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

}  // namespace

MotionData parse_motion(const std::string& text, const std::string& file_name) {
  Parser parser(file_name);
  std::string_view rest = text;
  // Editors that save UTF-8 with a byte order mark put it in front of the first line.
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  // Lines end in LF, CR LF or a lone CR (older Mac editors): each counts as one line end.
  int number = 0;
  while (!rest.empty()) {
    std::size_t end = rest.find_first_of("\r\n");
    parser.line(++number, std::string(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    std::size_t next = end + 1;
    if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
    rest.remove_prefix(next);
  }
  return parser.finish();
}

MotionData load_motion_file(const std::string& path) {
  // Opened without waiting: a FIFO with no writer would block the open itself, and is refused
  // below like every other file that is not a regular one.
  struct OpenFile {
    int fd;
    ~OpenFile() {
      if (fd >= 0) ::close(fd);
    }
  } file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  int fd = file.fd;
  if (fd < 0) throw MotionFileError(path + ": cannot be opened: " + std::strerror(errno));
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    throw MotionFileError(path + ": cannot be read: " + std::strerror(errno));
  if (!S_ISREG(status.st_mode))
    throw MotionFileError(path + ": is " + kind_of_file(status.st_mode) + ", not a regular file");
  if (status.st_size > largest_motion_file)
    throw MotionFileError(path + ": is " + std::to_string(status.st_size) +
                          " bytes, larger than the " + std::to_string(largest_motion_file) +
                          " bytes a motion file may have");

  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw MotionFileError(path + ": cannot be read: " + std::strerror(errno));
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    // The file may grow while it is read.
    if (text.size() > static_cast<std::size_t>(largest_motion_file))
      throw MotionFileError(path + ": is larger than the " + std::to_string(largest_motion_file) +
                            " bytes a motion file may have");
  }
  return parse_motion(text, path);
}

}  // namespace arena::controller
