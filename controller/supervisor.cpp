// Supervisor operations: scene nodes by DEF name, and their pose (translation and rotation).

#include <cstring>

#include "controller.h"
#include "link/pose_mask.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

namespace {

std::int64_t node_number(NodeRef node) {
  return node ? node->number : 0;
}

}  // namespace

NodeRef supervisor_node_get_from_def(const char* name) {
  std::string def_name = name ? name : "";
  NodeRef node = session().new_node(def_name);
  session().record(Operation::supervisor_node_get_from_def, {def_name}, node_number(node));
  return node;
}

int supervisor_node_was_found(NodeRef node) {
  int found = session().node_found(node) ? 1 : 0;
  session().record(Operation::supervisor_node_was_found, {node_number(node)}, std::int64_t{found});
  return found;
}

void supervisor_field_get(NodeRef node, int mask, void* destination, int ms) {
  session().record(Operation::supervisor_field_get,
                   {node_number(node), std::int64_t{mask}, std::int64_t{ms}});
  session().request_pose(node, mask, destination);
}

void supervisor_field_set(NodeRef node, int mask, const void* source) {
  // The source holds one float per field selected by the mask, in field order.
  std::vector<float> values;
  if (const auto* floats = static_cast<const float*>(source))
    values.assign(floats, floats + arena::link::selected_field_count(mask));
  session().record(Operation::supervisor_field_set,
                   {node_number(node), std::int64_t{mask}, std::move(values)});
}
