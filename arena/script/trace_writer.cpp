#include "trace_writer.h"

#include <charconv>
#include <cstdlib>

namespace arena::script {
namespace {

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 15]);
  }
  return text;
}

// The shortest decimal of a float, read back as a double: JSON output of that double is the same
// short text, since a double holds every 9-digit decimal exactly enough to print it back.
nlohmann::ordered_json shortest_float(float value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace

nlohmann::ordered_json trace_value(const link::Value& value) {
  if (auto integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (auto single = std::get_if<float>(&value)) return shortest_float(*single);
  if (auto real = std::get_if<double>(&value)) return *real;
  if (auto text = std::get_if<std::string>(&value)) return *text;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (float f : std::get<std::vector<float>>(value)) list.push_back(shortest_float(f));
  return list;
}

nlohmann::ordered_json trace_record(int step, const link::Call& call) {
  nlohmann::ordered_json record;
  record["step"] = step;
  record["call"] = link::operation_name(call.operation);
  nlohmann::ordered_json arguments = nlohmann::ordered_json::array();
  for (const link::Value& argument : call.arguments) arguments.push_back(trace_value(argument));
  record["args"] = arguments;
  if (call.result) record["ret"] = trace_value(*call.result);
  if (call.data) record["data"] = hex(*call.data);
  if (call.internal) record["internal"] = true;
  return record;
}

void TraceWriter::call(int step, const link::Call& call) {
  // Texts from a program may hold any bytes; invalid UTF-8 is replaced, never fatal.
  output_ << trace_record(step, call)
                 .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
          << '\n';
}

void TraceWriter::end(int steps, bool ended_by_host, const host::ProcessEnd& end) {
  nlohmann::ordered_json record;
  if (end.signaled) {
    record["end"] = "crashed";
  } else if (ended_by_host && end.status == 0) {
    record["end"] = "ended";
  } else {
    record["end"] = "exited";
  }
  record["steps"] = steps;
  if (end.signaled)
    record["signal"] = end.signal;
  else
    record["status"] = end.status;
  output_ << record.dump() << '\n';
  output_.flush();
}

}  // namespace arena::script
