/*
 * Output is written to a hidden temporary beside its target and renamed over it on commit, so the
 * path shows either the old file or the finished new one. The first failure is kept as the problem
 * text, and a temporary that was not committed is removed on destruction.
 */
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
  // The value is octal after whitespace that stoul skips: "0022" gives 18, which is 022.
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
  // With a mask of 022 this gives 0644.
  return 0666 & ~creation_mask();
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& path, std::string what)
    : path_(path), what_(std::move(what)) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    problem_ = "cannot write " + what_ + " to " + path.string() + ": it is a folder";
    return;
  }
  std::string name = path.filename().string().substr(0, longest_kept_name);
  // In the target's own folder, since rename cannot cross file systems.
  std::string pattern = (path.parent_path() / ("." + name + ".XXXXXX")).string();
  descriptor_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    fail(errno);
    return;
  }
  // Set only once the file exists, so a non-empty name means there is a file to unlink.
  temporary_ = pattern;
}

PendingFile::~PendingFile() {
  discard();
}

void PendingFile::fail(int error) {
  // The first failure stays; later ones are mostly its consequences.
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
  if (temporary_.empty() && ok()) fail(0);  // committed or discarded already
  // mkostemp creates the file as 0600, so the mode is set while the descriptor is still open.
  if (ok() && ::fchmod(descriptor_, output_mode(path_)) != 0) fail(errno);
  // Closing can report a delayed write error, so it comes before the rename replaces the old file.
  if (ok() && ::close(descriptor_) != 0) fail(errno);
  if (ok()) descriptor_ = -1;
  if (ok() && std::rename(temporary_.c_str(), path_.c_str()) != 0) fail(errno);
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
    // A write may take only part of the bytes; the loop goes on from there.
    if (count > 0) written += static_cast<std::size_t>(count);
  }
  file.commit();
  return file.problem();
}

// Creates and removes a temporary in the target's folder, leaving an existing target untouched.
std::string check_writable(const std::filesystem::path& path, const std::string& what) {
  PendingFile probe(path, what);
  return probe.problem();
}

}  // namespace arena::host
