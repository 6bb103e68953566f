/*
 * Writes a program's library calls as JSON, one object a line, and closes the trace with a record
 * of how the program ended. TraceWriter::call has trace_record build the object, which uses
 * trace_value for arguments and result and add_data for any data the call carried. Keys keep the
 * order in which they are set. TraceWriter::end also closes the output, so it must come after the
 * last call.
 */
#include "trace_writer.h"

#include "arena/text/hex_text.h"
#include "arena/text/shortest_decimal.h"

namespace arena::trace {
namespace {

nlohmann::ordered_json float_list(const std::vector<float>& values) {
  // Made an array explicitly, so that no values give [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (float f : values) list.push_back(text::shortest_decimal(f));
  return list;
}

// What a call carried, in the form that reads best: a GPS matrix, a laser's ranges and the poses
// that arrived as float lists, three numbers of a sensor as a list of doubles, message bytes as
// hex.
void add_data(nlohmann::ordered_json& record, const link::Call& call) {
  // Empty when the operation reads no served value; it then equals none of the kinds below, and
  // the later branches decide.
  std::optional<link::Served> served = link::served_read_by(call.operation);
  if (served == link::Served::matrix || served == link::Served::ranges) {
    // The number of floats is not checked here: reading goes on until the data is used up.
    link::Reader reader(*call.data);
    std::vector<float> values;
    while (!reader.at_end()) values.push_back(reader.f32());
    record[served == link::Served::matrix ? "matrix" : "ranges"] = float_list(values);
  } else if (served == link::Served::vector) {
    link::Reader reader(*call.data);
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    while (!reader.at_end()) values.push_back(reader.f64());
    record["values"] = std::move(values);
  } else if (call.operation == link::Operation::robot_step) {
    nlohmann::ordered_json poses = nlohmann::ordered_json::array();
    for (const link::ArrivedPose& pose : link::decode_arrived_poses(*call.data)) {
      nlohmann::ordered_json arrived;
      arrived["node"] = pose.node;
      arrived["mask"] = pose.mask;
      arrived["values"] = float_list(pose.values);
      poses.push_back(std::move(arrived));
    }
    record["poses"] = std::move(poses);
  } else {
    // Bytes 0a and ff, for example, become "0aff".
    record["data"] = text::hex_text(*call.data);
  }
}

}  // namespace

// Each test matches only the exact type held, so a float never passes for a double. The last line
// takes what remains to be a float list; std::get would throw on another type.
nlohmann::ordered_json trace_value(const link::Value& value) {
  if (auto integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (auto single = std::get_if<float>(&value)) return text::shortest_decimal(*single);
  if (auto real = std::get_if<double>(&value)) return *real;
  if (auto text = std::get_if<std::string>(&value)) return *text;
  return float_list(std::get<std::vector<float>>(value));
}

nlohmann::ordered_json trace_record(int step, const link::Call& call) {
  nlohmann::ordered_json record;
  record["step"] = step;
  record["call"] = link::operation_name(call.operation);
  nlohmann::ordered_json arguments = nlohmann::ordered_json::array();
  for (const link::Value& argument : call.arguments) arguments.push_back(trace_value(argument));
  record["args"] = arguments;
  // "ret", the call's data and "internal" appear only when the call has them, while "args" is
  // written even when empty.
  if (call.result) record["ret"] = trace_value(*call.result);
  if (call.data) add_data(record, call);
  if (call.internal) record["internal"] = true;
  return record;
}

bool TraceWriter::call(int step, const link::Call& call) {
  // Texts from a program may hold any bytes; invalid UTF-8 is replaced, never fatal.
  return output_.write_line(
      trace_record(step, call)
          .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool TraceWriter::end(TraceEnd how, int steps, const host::ProcessEnd& end) {
  // Indexed by the value of TraceEnd, so the names must stay in the enum's order: crashed is 2 and
  // gives "crashed".
  static const char* const names[] = {"ended", "exited", "crashed", "timeout", "stopped"};
  nlohmann::ordered_json record;
  record["end"] = names[static_cast<int>(how)];
  record["steps"] = steps;
  // A signal takes the place of the exit status, and when end.unknown holds text neither is
  // written.
  if (end.signaled)
    record["signal"] = end.signal;
  else if (end.unknown.empty())
    record["status"] = end.status;
  record["program"] = program_;
  record["robot"] = robot_;
  if (!arguments_.empty()) record["args"] = arguments_;
  output_.write_line(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  return output_.close();
}

}  // namespace arena::trace
