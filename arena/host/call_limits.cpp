/*
 * Judges one decoded call at a time and answers with a phrase for the limit it exceeds, or an
 * empty string. Only node lookups carry a count from call to call; message size and pose length
 * are judged from the call alone.
 */
#include "call_limits.h"

#include "link/pose_mask.h"

namespace arena::host {
namespace {

using link::Operation;

std::int64_t integer_at(const link::Call& call, std::size_t index) {
  return std::get<std::int64_t>(call.arguments.at(index));
}

}  // namespace

// The call's shape is checked as it is read (link::Reader): the arguments are of their kinds.
std::string CallLimits::check(const link::Call& call) {
  switch (call.operation) {
    case Operation::emitter_send:
      if (call.data && call.data->size() > link::largest_message)
        return "sent a message of " + std::to_string(call.data->size()) + " bytes (device tag " +
               std::to_string(integer_at(call, 0)) + "), more than the " +
               std::to_string(link::largest_message) + " a message may hold";
      return {};
    case Operation::supervisor_node_get_from_def:
      // Counted before comparing, so lookup number node_handle_limit still passes and the next is
      // refused; looking up the same node again counts again.
      if (++node_handles_ > link::node_handle_limit)
        return "looked up more than " + std::to_string(link::node_handle_limit) +
               " nodes (a handle lasts the run: a program looks each node up once and keeps it)";
      return {};
    case Operation::supervisor_field_set: {
      const auto& values = std::get<std::vector<float>>(call.arguments.at(2));
      // Only an excess is refused: a shorter list passes here.
      if (values.size() > static_cast<std::size_t>(link::pose_fields))
        return "set a node's pose with " + std::to_string(values.size()) + " values; a pose has " +
               std::to_string(link::pose_fields);
      return {};
    }
    default:
      return {};
  }
}

}  // namespace arena::host
