// arena/files: what a run writes and how it ends (whole files, lines, its status, exit statuses,
// the stop request), below host/, world/ and render/; not in text/, whose helpers touch no file.
//
// Outputs that appear whole or not at all. A file is written to a temporary file beside it (in
// the same folder, so that the rename stays on one file system) and renamed over its path only
// once complete: until then whatever the path held (an earlier run's recording, a page) stays as
// it was, and a run that fails or is killed never leaves a half-written file under that name.
// A path that names no regular file but a device or a pipe (/dev/null, /dev/stdout, a FIFO) is
// written directly: renaming over it would replace the device with a file. A symbolic link keeps
// its place: the file it points to is replaced.

#ifndef ARENA_FILES_PENDING_FILE_H
#define ARENA_FILES_PENDING_FILE_H

#include <filesystem>
#include <string>
#include <string_view>

namespace arena::host {

class PendingFile {
 public:
  // Creates the temporary file ".NAME.XXXXXX" beside path (close-on-exec, readable by its owner
  // only while it is written), or opens a device or pipe at path. Check ok() after; what names
  // the output in messages ("the recording").
  PendingFile(const std::filesystem::path& path, std::string what);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~PendingFile();

  int descriptor() const { return descriptor_; }
  bool ok() const { return problem_.empty(); }
  // "cannot write the recording to r.jsonl: Permission denied"; empty while all is well.
  const std::string& problem() const { return problem_; }

  // Closes the temporary file and renames it over the path, with the mode a new file gets (or
  // that of the file it replaces); false, with problem(), when that fails or an earlier step did.
  bool commit();
  // Closes and removes the temporary file: the path keeps what it held.
  void discard();
  // Marks the output failed (errno as given, 0 for none); commit() will then discard it.
  void fail(int error);

 private:
  std::filesystem::path path_;
  std::filesystem::path target_;     // path, or the file a symbolic link at path points to
  std::filesystem::path temporary_;  // empty when written directly
  bool direct_ = false;
  std::string what_;
  std::string problem_;
  int descriptor_ = -1;
};

// Writes contents to path whole, through a PendingFile; returns the problem, empty when written.
std::string write_whole_file(const std::filesystem::path& path, std::string_view contents,
                             const std::string& what);

// Whether an output can be written to path, found out without touching it (an output checked
// before a run must not cost an earlier file): the path is no folder and its folder takes a new
// file. Returns the problem, empty when it can.
std::string check_writable(const std::filesystem::path& path, const std::string& what);

}  // namespace arena::host

#endif  // ARENA_FILES_PENDING_FILE_H
