// Emitters and receivers: messages are bytes as sent, without a header.

#include <algorithm>

#include "controller.h"
#include "session.h"

using arena::controller::Operation;
using arena::controller::session;

// The host refuses a longer message: the buffer is as large as a message may be.
static_assert(emitter_buffer_size == arena::link::largest_message);

void* emitter_get_buffer(DeviceTag tag) {
  session().record(Operation::emitter_get_buffer, {std::int64_t{tag}});
  return session().emitter_buffer(tag);
}

void emitter_send(DeviceTag tag, int size) {
  // A send never reaches past the emitter's buffer, whatever size the program names.
  int sent = std::clamp<int>(size, 0, emitter_buffer_size);
  const auto* bytes = reinterpret_cast<const char*>(session().emitter_buffer(tag));
  session().record(Operation::emitter_send, {std::int64_t{tag}, std::int64_t{size}}, std::nullopt,
                   false, std::string(bytes, static_cast<std::size_t>(sent)));
}

int receiver_get_buffer_size(DeviceTag tag) {
  const std::string* message = session().message(tag);
  int size = message ? static_cast<int>(message->size()) : 0;
  session().record(Operation::receiver_get_buffer_size, {std::int64_t{tag}}, std::int64_t{size});
  return size;
}

const void* receiver_get_buffer(DeviceTag tag) {
  const std::string* message = session().message(tag);
  // The trace shows the bytes the program is given.
  session().record(Operation::receiver_get_buffer, {std::int64_t{tag}}, std::nullopt, false,
                   message ? *message : std::string());
  // The bytes are followed by a zero byte, so an empty buffer reads as an empty text.
  return message ? message->c_str() : "";
}
