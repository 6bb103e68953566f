// Traces turned into scenarios: any bytes either make a scenario that `arena script` reads, or fail
// with a TraceError that names what is wrong.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "arena/script/scenario.h"
#include "arena/script/trace_to_scenario.h"

namespace {

// A trace of the kind `arena run --trace` writes: a device looked up, a reading, a message, a GPS
// matrix, a node with the poses that arrived for it, and the end record.
const char* const seed_trace =
    R"({"step":0,"call":"robot_live","args":[]}
{"step":0,"call":"robot_get_device","args":["ds0"],"ret":1}
{"step":0,"call":"robot_get_device","args":["receiver"],"ret":2}
{"step":0,"call":"robot_get_device","args":["gps"],"ret":3}
{"step":0,"call":"supervisor_node_get_from_def","args":["ROBOT"],"ret":1}
{"step":0,"call":"supervisor_field_get","args":[1,127,64]}
{"step":0,"call":"robot_step","args":[64]}
{"step":1,"call":"distance_sensor_get_value","args":[1],"ret":512}
{"step":1,"call":"receiver_get_buffer_size","args":[2],"ret":4}
{"step":1,"call":"receiver_get_buffer","args":[2],"data":"00001041"}
{"step":1,"call":"gps_get_matrix","args":[3],"matrix":[1,0,0,0.5,0,1,0,0.25,0,0,1,0.05,0,0,0,1]}
{"step":1,"call":"supervisor_node_was_found","args":[1],"ret":1}
{"step":1,"call":"robot_step","args":[64],"poses":[{"node":1,"mask":127,"values":[0.1,0.2,0.03,0,0,1,0.5]}]}
{"end":"ended","steps":1,"status":0,"program":"world_probe","robot":"robot"}
)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("ARENA_FUZZ_WRITE_SEEDS"))
    std::ofstream(std::filesystem::path(folder) / "trace.jsonl") << seed_trace;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream trace(std::string(reinterpret_cast<const char*>(data), size));
  nlohmann::ordered_json scenario;
  try {
    scenario = arena::script::scenario_from_trace(trace, "fuzz.jsonl");
  } catch (const arena::script::TraceError&) {
    return 0;
  }
  // What the converter writes, the scenario reader takes.
  try {
    arena::script::parse_scenario(scenario.dump(), "converted.json", "/nonexistent");
  } catch (const arena::script::ScenarioError&) {
    __builtin_trap();
  }
  return 0;
}
