// A file of lines that a run writes as it goes (the call trace, the recording): each write is
// checked, and what was written reaches the file at least once a second of wall time, so that a
// full disk is noticed at once. A file given by its path is written beside it under a temporary
// name and takes its path only when closed (pending_file.h): a run that fails before then leaves
// the path as it was.

#ifndef ARENA_FILES_LINE_OUTPUT_H
#define ARENA_FILES_LINE_OUTPUT_H

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "pending_file.h"

namespace arena::host {

class LineOutput {
 public:
  // Opens path for writing; what names the output in messages ("the trace"). Check ok() after.
  LineOutput(const std::filesystem::path& path, std::string what);
  // Writes to a file that is already open (a copy of descriptor is kept), named name in messages.
  LineOutput(int descriptor, std::string name, std::string what);
  // Writes to standard output.
  explicit LineOutput(std::string what);
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;
  // Without close(), a file given by its path is discarded: the path keeps what it held.
  ~LineOutput();

  // Writes the line and its line end; false once any write has failed.
  bool write_line(std::string_view line);
  // Flushes when a second has passed since the last flush; false once any write has failed.
  bool flush_if_due();
  // Flushes and closes, and a file given by its path takes that path; false when that or any
  // earlier write failed (the path then keeps what it held).
  bool close();

  bool ok() const { return problem_.empty(); }
  // "cannot write the trace to t.jsonl: No space left on device"; empty while all is well.
  const std::string& problem() const { return problem_; }

 private:
  void open_copy(int descriptor);
  bool flush();
  void fail(int error);

  std::unique_ptr<PendingFile> pending_;  // for a file given by its path
  std::FILE* file_ = nullptr;
  bool owns_file_ = false;
  std::string what_;
  std::string name_;
  std::string problem_;
  std::chrono::steady_clock::time_point last_flush_ = std::chrono::steady_clock::now();
};

}  // namespace arena::host

#endif  // ARENA_FILES_LINE_OUTPUT_H
