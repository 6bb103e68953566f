/*
 * Turns library calls into JSON records and hands each to the output as a line of text. A call
 * goes through trace_record, which converts arguments and result with trace_value and raw data
 * with hex. The closing record tells how the process ended; the output is closed right after it,
 * so end must follow the last call.
 */
#include "trace_writer.h"

#include "arena/host/shortest_decimal.h"

namespace arena::script {
namespace {

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  // Unsigned, so that bytes from 0x80 up cannot give a negative index: 0xa7 becomes "a7".
  for (unsigned char byte : bytes) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 15]);
  }
  return text;
}

}  // namespace

nlohmann::ordered_json trace_value(const link::Value& value) {
  if (auto integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (auto single = std::get_if<float>(&value)) return host::shortest_decimal(*single);
  if (auto real = std::get_if<double>(&value)) return *real;
  if (auto text = std::get_if<std::string>(&value)) return *text;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Only a float list may remain here; std::get throws for any other alternative.
  for (float f : std::get<std::vector<float>>(value)) list.push_back(host::shortest_decimal(f));
  return list;
}

nlohmann::ordered_json trace_record(int step, const link::Call& call) {
  nlohmann::ordered_json record;
  record["step"] = step;
  record["call"] = link::operation_name(call.operation);
  nlohmann::ordered_json arguments = nlohmann::ordered_json::array();
  for (const link::Value& argument : call.arguments) arguments.push_back(trace_value(argument));
  record["args"] = arguments;
  // A missing result or data leaves its key out instead of writing null.
  if (call.result) record["ret"] = trace_value(*call.result);
  if (call.data) record["data"] = hex(*call.data);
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
  static const char* const names[] = {"ended", "exited", "crashed", "timeout", "stopped"};
  nlohmann::ordered_json record;
  // The enumerator's value is the index, so the names must keep TraceEnd's order.
  record["end"] = names[static_cast<int>(how)];
  record["steps"] = steps;
  // Without a signal but with unknown set, neither key is written.
  if (end.signaled)
    record["signal"] = end.signal;
  else if (end.unknown.empty())
    record["status"] = end.status;
  output_.write_line(record.dump());
  return output_.close();
}

}  // namespace arena::script
