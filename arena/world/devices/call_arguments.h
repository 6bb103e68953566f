// The arguments of a controller's call as the world reads them. A call with fewer or other
// arguments than its operation has changes nothing: a missing or mistyped argument reads 0, or
// no text.

#ifndef ARENA_WORLD_DEVICES_CALL_ARGUMENTS_H
#define ARENA_WORLD_DEVICES_CALL_ARGUMENTS_H

#include <cstdint>
#include <string>
#include <variant>

#include "link/wire.h"

namespace arena::world {

inline std::int64_t integer_argument(const link::Call& call, std::size_t index) {
  if (index >= call.arguments.size()) return 0;
  if (const auto* value = std::get_if<std::int64_t>(&call.arguments[index])) return *value;
  return 0;
}

inline float real_argument(const link::Call& call, std::size_t index) {
  if (index >= call.arguments.size()) return 0;
  if (const auto* value = std::get_if<float>(&call.arguments[index])) return *value;
  return 0;
}

inline const std::string* text_argument(const link::Call& call, std::size_t index) {
  return index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
}

inline std::int64_t integer_result(const link::Call& call) {
  if (call.result)
    if (const auto* value = std::get_if<std::int64_t>(&*call.result)) return *value;
  return 0;
}

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_CALL_ARGUMENTS_H
