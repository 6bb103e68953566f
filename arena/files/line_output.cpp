/*
 * Writes lines through a stdio buffer and keeps the first failure in problem_, after which every
 * further write and flush refuses. For a file given by its path, the PendingFile owns the
 * temporary file while the stream writes to it through its own copy of the descriptor; close()
 * then decides between commit and discard.
 */
#include "line_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace arena::host {
namespace {

constexpr auto flush_interval = std::chrono::seconds(1);

}  // namespace

LineOutput::LineOutput(const std::filesystem::path& path, std::string what)
    : what_(std::move(what)), name_(path.string()) {
  pending_ = std::make_unique<PendingFile>(path, what_);
  if (!pending_->ok()) {
    problem_ = pending_->problem();
    return;
  }
  open_copy(pending_->descriptor());
}

LineOutput::LineOutput(int descriptor, std::string name, std::string what)
    : what_(std::move(what)), name_(std::move(name)) {
  open_copy(descriptor);
}

// Works on a copy so that fclose leaves the caller's descriptor open: PendingFile::commit still
// needs its own to set the file's mode.
void LineOutput::open_copy(int descriptor) {
  // Close-on-exec: the controllers that the run starts must not hold arena's files open.
  int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (copy >= 0) file_ = ::fdopen(copy, "w");
  owns_file_ = true;
  if (!file_) {
    fail(errno);
    if (copy >= 0) ::close(copy);
  }
}

LineOutput::LineOutput(std::string what)
    : file_(stdout), what_(std::move(what)), name_("standard output") {}

LineOutput::~LineOutput() {
  if (pending_) fail(0);  // not closed: the run that wrote it did not end
  close();
}

void LineOutput::fail(int error) {
  if (!problem_.empty()) return;
  problem_ = "cannot write " + what_ + " to " + name_;
  if (error != 0) problem_ += std::string(": ") + std::strerror(error);
}

bool LineOutput::write_line(std::string_view line) {
  if (!ok() || !file_) return false;
  // Cleared so that a failure that sets no errno is not reported with an older error's text.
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
  // After a flush at 10.0 s, a line at 10.4 s may stay in the buffer, and one at 11.0 s sends both
  // on.
  if (std::chrono::steady_clock::now() - last_flush_ < flush_interval) return true;
  return flush();
}

bool LineOutput::close() {
  if (!file_) return ok();
  flush();
  // The stream is closed before the commit below, so that the last buffered bytes have reached the
  // temporary file, or their failure is known, before the rename.
  if (owns_file_) {
    errno = 0;
    if (std::fclose(file_) != 0) fail(errno);
  }
  file_ = nullptr;
  if (pending_) {
    if (!ok())
      pending_->discard();
    else if (!pending_->commit())
      problem_ = pending_->problem();
    pending_.reset();
  }
  return ok();
}

}  // namespace arena::host
