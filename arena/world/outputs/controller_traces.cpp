/*
 * Keeps one trace file per controller, in the order given to open; the robot index passed to calls
 * and end picks the entry. Those two return nothing, so a failed write shows up through problem()
 * or the next flush_if_due. The first problem is kept, and flush_if_due returns false from then
 * on.
 */
#include "controller_traces.h"

#include <fmt/format.h>

namespace arena::world {

// Distinct names get distinct files because '%' is itself escaped: "a/b" gives "a%2Fb", while a
// robot named "a%2Fb" gives "a%252Fb". A bare "%" stands only for the empty name.
std::string trace_file_name(const std::string& robot) {
  if (robot.empty()) return "%";
  if (robot == "." || robot == "..") {
    std::string name;
    for (std::size_t i = 0; i < robot.size(); ++i) name += "%2E";
    return name;
  }
  std::string name;
  // The byte is unsigned so that values from 0x80 up, as in UTF-8 text, compare above 0x20 and
  // pass unchanged.
  for (unsigned char byte : robot) {
    if (byte == '%' || byte == '/' || byte < 0x20 || byte == 0x7f)
      name += fmt::format("%{:02X}", byte);
    else
      name.push_back(static_cast<char>(byte));
  }
  return name;
}

bool ControllerTraces::open(const std::filesystem::path& folder,
                            const std::vector<Controller>& controllers) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    problem_ = "cannot make the trace folder " + folder.string() +
               (error ? ": " + error.message() : ": it is not a folder");
    return false;
  }
  traces_.resize(controllers.size());
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    const Controller& controller = controllers[i];
    Trace& trace = traces_[i];
    trace.output =
        std::make_unique<host::LineOutput>(folder / (trace_file_name(controller.robot) + ".jsonl"),
                                           "the trace of robot '" + controller.robot + "'");
    if (!trace.output->ok()) {
      problem_ = trace.output->problem();
      return false;
    }
    trace.writer = std::make_unique<trace::TraceWriter>(*trace.output, controller.program,
                                                        controller.robot, controller.arguments);
  }
  return true;
}

void ControllerTraces::calls(int robot, std::int64_t step, const std::vector<link::Call>& calls) {
  if (!active()) return;
  Trace& trace = traces_[robot];
  // Calls that arrive after the end are dropped, so the end record stays last.
  if (trace.ended) return;
  for (const link::Call& call : calls) trace.writer->call(static_cast<int>(step), call);
  check(trace);
}

void ControllerTraces::end(int robot, trace::TraceEnd how, std::int64_t steps,
                           const host::ProcessEnd& end) {
  if (!active()) return;
  Trace& trace = traces_[robot];
  if (trace.ended) return;
  // Set before the write, so even a failed end is not tried again.
  trace.ended = true;
  if (!trace.writer->end(how, static_cast<int>(steps), end) && problem_.empty())
    problem_ = trace.output->problem();
}

bool ControllerTraces::flush_if_due() {
  for (Trace& trace : traces_)
    if (!trace.ended && !trace.output->flush_if_due()) check(trace);
  return problem_.empty();
}

void ControllerTraces::check(const Trace& trace) {
  if (!trace.output->ok() && problem_.empty()) problem_ = trace.output->problem();
}

}  // namespace arena::world
