// One bound on nesting and one rule on keys for every JSON file that arena reads: a file nested
// deeper is refused with the file (and the line, in a file of JSON lines) and the bound, never read
// into a deep document; a file that gives a key twice in one object is refused naming the key,
// rather than read with the last value alone.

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

// Runs arena on each reader's file: it exits with status 2, saying the file and what each says.
void expect_refused(const std::vector<Reader>& readers) {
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
  expect_refused(readers);
}

TEST(JsonKeys, EveryReaderRefusesAKeyGivenTwiceSayingWhichAndWhere) {
  const std::string twice = "key 'x' is given twice in one object";
  const std::string recording_line =
      R"({"time":0.032,"robot":"r","step":1,"x":0,"y":0,"z":0,"yaw":0,"x":1,"contacts":[]})";
  const std::vector<Reader> readers = {
      {"replay", "recording.jsonl", recording_line + "\n", "replay FILE -o OUT", ":1: " + twice},
      {"trace-to-scenario", "trace.jsonl",
       R"({"step":0,"call":"robot_get_device","args":["x"],"ret":1,"x":2,"x":3})"
       "\n",
       "trace-to-scenario FILE -o OUT", ": line 1: " + twice},
      {"script", "scenario.json",
       R"({"steps": 1, "program": "proximity_stop", "args": [], )"
       R"("readings": {"x": 1, "x": 2}})",
       "script FILE", "field 'readings.x': " + twice},
      {"sweep", "sweep.json", R"({"worlds": ["w.xml"], "durations": [1], "set": {"x": 1, "x": 2}})",
       "sweep FILE -o OUT", ": " + twice},
      {"sweep-task", "runs.jsonl",
       R"({"id": "0", "x": [], "arguments": [], "errors": "e", "status": "s", "x": 1})"
       "\n",
       "sweep-task FILE --index 0", ": line 1: " + twice},
  };
  expect_refused(readers);
}

}  // namespace
