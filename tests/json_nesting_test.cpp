// One bound on nesting for every JSON file that arena reads: a file nested deeper is refused with
// the file (and the line, in a file of JSON lines) and the bound, never read into a deep document.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/script_run.h"
#include "support/temporary_files.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_file;

const std::string deep = std::string(100000, '[') + std::string(100000, ']');

struct Reader {
  std::string name;
  std::string file_name;
  std::string text;       // the file's contents
  std::string arguments;  // arena's, with FILE for the file's path
  std::string said;       // after the file's path
};

TEST(JsonNesting, EveryReaderRefusesDeepNestingSayingWhere) {
  // Deep values inside documents that are otherwise what each reader expects, as well as deep
  // documents alone.
  const std::string recording_line =
      R"({"time":0.032,"robot":"r","step":1,"x":0,"y":0,"z":0,"yaw":0,"contacts":)" + deep + "}";
  const std::string trace_record = R"({"step":0,"op":"robot_get_device","args":)" + deep + "}";
  const std::string sweep =
      R"({"worlds": ["w.xml"], "durations": [1], "set": {"r.k": )" + deep + "}}";
  const std::string run =
      R"({"id": "0", "arguments": )" + deep + R"(, "errors": "e", "status": "s"})";
  const std::vector<Reader> readers = {
      {"replay", "recording.jsonl", recording_line + "\n", "replay FILE -o OUT",
       ":1: lists and objects nested more than 32 deep"},
      {"replay's second line", "recording.jsonl", recording_line.substr(0, 60) + "}\n" + deep,
       "replay FILE -o OUT", ":2: lists and objects nested more than 32 deep"},
      {"trace-to-scenario", "trace.jsonl", trace_record + "\n", "trace-to-scenario FILE -o OUT",
       ": line 1: lists and objects nested more than 32 deep"},
      {"script", "scenario.json", R"({"steps": 1, "program": )" + deep + "}", "script FILE",
       "lists and objects nested more than 32 deep"},
      {"sweep", "sweep.json", sweep, "sweep FILE -o OUT",
       ": lists and objects nested more than 32 deep"},
      {"sweep alone", "sweep.json", deep, "sweep FILE -o OUT",
       ": lists and objects nested more than 32 deep"},
      {"sweep-task", "runs.jsonl", run + "\n", "sweep-task FILE --index 0",
       ": line 1: lists and objects nested more than 32 deep"},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    auto folder = fresh_directory("json-nesting");
    auto file = folder / reader.file_name;
    std::ofstream(file, std::ios::binary) << reader.text;
    std::string arguments = reader.arguments;
    arguments.replace(arguments.find("FILE"), 4, "'" + file.string() + "'");
    if (arguments.find("OUT") != std::string::npos)
      arguments.replace(arguments.find("OUT"), 3, "'" + (folder / "out").string() + "'");
    auto errors = folder / "stderr.txt";
    std::string command = "'" + std::string(ARENA_BINARY) + "' " + arguments + " >/dev/null 2>'" +
                          errors.string() + "'";
    int status = std::system(command.c_str());
    std::string said = read_file(errors);
    ASSERT_TRUE(WIFEXITED(status)) << "arena ended by a signal: " << said;
    EXPECT_EQ(WEXITSTATUS(status), 2) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(reader.said), std::string::npos) << said;
  }
}

}  // namespace
