// A file of lines that a run writes as it goes (the call trace, the recording): each write is
// checked, and what was written reaches the file at least once a second of wall time, so that a
// run that is killed keeps what it did and a full disk is noticed at once.

#ifndef ARENA_HOST_LINE_OUTPUT_H
#define ARENA_HOST_LINE_OUTPUT_H

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace arena::host {

class LineOutput {
 public:
  // Opens path for writing; what names the output in messages ("the trace"). Check ok() after.
  LineOutput(const std::filesystem::path& path, std::string what);
  // Writes to standard output.
  explicit LineOutput(std::string what);
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;
  ~LineOutput();

  // Writes the line and its line end; false once any write has failed.
  bool write_line(std::string_view line);
  // Flushes when a second has passed since the last flush; false once any write has failed.
  bool flush_if_due();
  // Flushes and closes; false when that or any earlier write failed.
  bool close();

  bool ok() const { return problem_.empty(); }
  // "cannot write the trace to t.jsonl: No space left on device"; empty while all is well.
  const std::string& problem() const { return problem_; }

 private:
  bool flush();
  void fail(int error);

  std::FILE* file_ = nullptr;
  bool owns_file_ = false;
  std::string what_;
  std::string name_;
  std::string problem_;
  std::chrono::steady_clock::time_point last_flush_ = std::chrono::steady_clock::now();
};

}  // namespace arena::host

#endif  // ARENA_HOST_LINE_OUTPUT_H
