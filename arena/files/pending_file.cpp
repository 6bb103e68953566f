#include "pending_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace arena::host {
namespace {

// File names longer than this are cut for the temporary's name, which adds 8 bytes to it.
constexpr std::size_t longest_kept_name = 200;

// The process's file creation mask, read without changing it (umask() can only set it).
mode_t creation_mask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

// The mode the output gets: that of the file it replaces, else what creating it would give.
mode_t output_mode(const std::filesystem::path& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    return existing.st_mode & 07777;
  return 0666 & ~creation_mask();
}

// What path leads to: a symbolic link's target (the file that is replaced), else path itself.
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target;
}

// Whether something other than a regular file or a folder stands at path: a device or a pipe.
bool is_special_file(const std::filesystem::path& path) {
  struct stat existing {};
  return ::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
         !S_ISDIR(existing.st_mode);
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& path, std::string what)
    : path_(path), target_(resolved(path)), what_(std::move(what)) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    problem_ = "cannot write " + what_ + " to " + path.string() + ": it is a folder";
    return;
  }
  if (is_special_file(target_)) {
    direct_ = true;
    descriptor_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor_ < 0) fail(errno);
    return;
  }
  std::string name = target_.filename().string().substr(0, longest_kept_name);
  std::string pattern = (target_.parent_path() / ("." + name + ".XXXXXX")).string();
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    fail(errno);
    return;
  }
  temporary_ = pattern;
}

PendingFile::~PendingFile() {
  discard();
}

void PendingFile::fail(int error) {
  if (!problem_.empty()) return;
  problem_ = "cannot write " + what_ + " to " + path_.string();
  if (error != 0) problem_ += std::string(": ") + std::strerror(error);
}

void PendingFile::discard() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool PendingFile::commit() {
  if (direct_) {
    if (descriptor_ >= 0 && ::close(descriptor_) != 0) fail(errno);
    descriptor_ = -1;
    return ok();
  }
  if (temporary_.empty() && ok()) fail(0);  // committed or discarded already
  if (ok() && ::fchmod(descriptor_, output_mode(target_)) != 0) fail(errno);
  if (ok() && ::close(descriptor_) != 0) fail(errno);
  if (ok()) descriptor_ = -1;
  if (ok() && std::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
  if (!ok()) {
    discard();
    return false;
  }
  temporary_.clear();
  return true;
}

std::string write_whole_file(const std::filesystem::path& path, std::string_view contents,
                             const std::string& what) {
  PendingFile file(path, what);
  std::size_t written = 0;
  while (file.ok() && written < contents.size()) {
    ssize_t count =
        ::write(file.descriptor(), contents.data() + written, contents.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) file.fail(errno);
    if (count > 0) written += static_cast<std::size_t>(count);
  }
  file.commit();
  return file.problem();
}

std::string check_writable(const std::filesystem::path& path, const std::string& what) {
  // A device or pipe is not opened to find out: a pipe would wait for its reader.
  std::filesystem::path target = resolved(path);
  if (is_special_file(target)) {
    if (::access(target.c_str(), W_OK) == 0) return "";
    return "cannot write " + what + " to " + path.string() + ": " + std::strerror(errno);
  }
  PendingFile probe(path, what);
  return probe.problem();
}

}  // namespace arena::host
