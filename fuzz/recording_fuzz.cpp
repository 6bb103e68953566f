// Recordings read back for a replay page: any bytes either give lines that each place a robot at a
// time, or fail with a RecordingError that names where.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "arena/replay/replay_recording.h"

namespace {

// Lines as `arena run --record` writes them: poses, LEDs, messages sent and received, console
// text, a stopped robot, and a last line cut short.
const char* const seed_recording =
    R"({"time":0.064,"robot":"listener","step":2,"x":-0.249832,"y":0.020014,"z":0.029867,"yaw":0.075935,"tilt":0.0,"wheels":[24,5],"received":[{"device":"receiver","channel":2,"size":4,"hex":"21301741","queued":0}],"console":["step 2: heard 9.4\n"],"contacts":[]}
{"time":0.064,"robot":"beacon","step":2,"x":0.0,"y":0.0,"z":0.0,"yaw":0.0,"tilt":0.0,"wheels":[0,0],"sent":[{"device":"emitter","channel":2,"size":4,"hex":"e04d1e41"}],"contacts":[]}
{"time":3.904,"robot":"robot","step":61,"x":-0.1512,"y":0.0823,"z":0.029847,"yaw":0.2301,"tilt":0.0,"wheels":[10,-10],"leds":{"left_led":1,"right_led":0},"ink":[1,0,0,1],"contacts":["pillar"],"stopped":true}
{"time":3.968,"robot":"robot","step":62,"x":-0.15)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ARENA_FUZZ_WRITE_SEEDS"))
    std::ofstream(std::filesystem::path(folder) / "recording.jsonl") << seed_recording;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  arena::replay::Recording recording;
  try {
    recording = arena::replay::read_recording(input, "fuzz.jsonl");
  } catch (const arena::replay::RecordingError&) {
    return 0;
  }
  // Every line kept is one the page can place; the page's data is JSON again.
  if (recording.lines.empty()) __builtin_trap();
  for (const auto& line : recording.lines) {
    if (!line["robot"].is_string() || !line["time"].is_number() || !line["yaw"].is_number())
      __builtin_trap();
    line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  return 0;
}
