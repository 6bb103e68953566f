/*
 * Lines go into a stdio buffer, which a write flushes once a second has passed since the last
 * flush. The first failure is kept, and every later write or flush then returns false without
 * touching the file.
 */
#include "line_output.h"

#include <cerrno>
#include <cstring>

namespace arena::host {
namespace {

constexpr auto flush_interval = std::chrono::seconds(1);

}  // namespace

LineOutput::LineOutput(const std::filesystem::path& path, std::string what)
    : what_(std::move(what)), name_(path.string()) {
  // Close-on-exec: the controllers that the run starts must not hold arena's files open.
  file_ = std::fopen(path.c_str(), "we");
  owns_file_ = true;
  if (!file_) fail(errno);
}

LineOutput::LineOutput(std::string what)
    : file_(stdout), what_(std::move(what)), name_("standard output") {}

LineOutput::~LineOutput() {
  close();
}

void LineOutput::fail(int error) {
  // Only the first failure is kept: a later one, such as fclose after a full disk, must not
  // replace its reason.
  if (!problem_.empty()) return;
  problem_ = "cannot write " + what_ + " to " + name_;
  if (error != 0) problem_ += std::string(": ") + std::strerror(error);
}

bool LineOutput::write_line(std::string_view line) {
  if (!ok() || !file_) return false;
  // Cleared so that a failure that sets no errno is not reported with an earlier call's reason.
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
      std::fputc('\n', file_) == EOF) {
    fail(errno);
    return false;
  }
  return flush_if_due();
}

bool LineOutput::flush() {
  if (!ok() || !file_) return false;
  errno = 0;
  if (std::fflush(file_) != 0) {
    fail(errno);
    return false;
  }
  last_flush_ = std::chrono::steady_clock::now();
  return true;
}

bool LineOutput::flush_if_due() {
  if (!ok()) return false;
  if (std::chrono::steady_clock::now() - last_flush_ < flush_interval) return true;
  return flush();
}

bool LineOutput::close() {
  // The destructor comes here again after an explicit close; the null file_ keeps it from closing
  // twice.
  if (!file_) return ok();
  flush();
  // Standard output is flushed but left open for the rest of the process.
  if (owns_file_) {
    errno = 0;
    if (std::fclose(file_) != 0) fail(errno);
  }
  file_ = nullptr;
  return ok();
}

}  // namespace arena::host
