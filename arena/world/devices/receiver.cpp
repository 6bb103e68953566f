// Receiver: holds a queue of the messages that arrive while it is enabled, from emitters of other
// robots on its channel whose range reaches its site (else its robot's body, else the world's
// origin). Each control step presents the oldest message that arrived before it, one per step, in
// order; at most receiver_queue_limit wait, older ones are dropped (and said once).
//
// Binding: site (optional), channel (default 1), size (optional: the size in bytes of the messages
// the robot's program expects; a message of another size is presented all the same, and said once,
// because a program that reads a fixed layout reads past a shorter message).
//
// Recording: "received", the message it presented this step and how many still wait.

#include <cmath>
#include <deque>
#include <optional>

#include "arena/text/hex_text.h"
#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

// Messages a receiver holds at most.
constexpr std::size_t receiver_queue_limit = 256;

struct ReceiverBinding {
  int site = -1;
  int channel = 1;
  int size = -1;  // any
};

class Receiver : public Device {
 public:
  Receiver(std::string name, ReceiverBinding binding)
      : Device(std::move(name)), binding_(binding) {}

  void apply(const link::Call& call, const DeviceContext&) override {
    if (call.operation != link::Operation::receiver_enable) return;
    enabled_ = integer_argument(call, 1) > 0;
    if (!enabled_) queue_.clear();
  }

  bool hear(const Transmission& message, const DeviceContext& context) override {
    if (message.channel != binding_.channel) return false;
    if (!enabled_) return true;
    if (message.range >= 0) {
      auto to = context.position(binding_.site);
      const auto& from = message.from;
      if (std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]) > message.range)
        return true;
    }
    if (binding_.size >= 0 && message.bytes.size() != static_cast<std::size_t>(binding_.size))
      context.notice("receiver '" + name() + "' expects messages of " +
                     std::to_string(binding_.size) + " bytes on channel " +
                     std::to_string(binding_.channel) + " and got one of " +
                     std::to_string(message.bytes.size()) + ": it is presented as it is");
    queue_.push_back(message.bytes);
    if (queue_.size() > receiver_queue_limit) {
      queue_.pop_front();
      context.notice("receiver '" + name() + "' holds more than " +
                     std::to_string(receiver_queue_limit) + " messages: the oldest are dropped");
    }
    return true;
  }

  void serve(const DeviceContext&, link::StepState& state) override {
    presented_.reset();
    if (!enabled_ || queue_.empty()) return;
    presented_ = queue_.front();
    state.messages.emplace_back(name(), std::move(queue_.front()));
    queue_.pop_front();
  }

  void record(nlohmann::ordered_json& line) const override {
    if (!presented_) return;
    nlohmann::ordered_json message;
    message["device"] = name();
    message["channel"] = binding_.channel;
    message["size"] = presented_->size();
    message["hex"] = text::hex_text(*presented_);
    message["queued"] = queue_.size();
    line["received"].push_back(std::move(message));
  }

 private:
  ReceiverBinding binding_;
  bool enabled_ = false;
  std::deque<std::string> queue_;         // messages not yet presented, oldest first
  std::optional<std::string> presented_;  // this step's message
};

}  // namespace

std::unique_ptr<Device> make_receiver(DeviceBindingReader& reader) {
  ReceiverBinding binding;
  binding.site = reader.optional_site();
  binding.channel = reader.keys().integer("channel", binding.channel);
  binding.size = reader.keys().integer("size", binding.size);
  if (binding.size < 0 && binding.size != -1)
    reader.keys().fail("key 'size' is a message size in bytes");
  reader.keys().check_all_used("kind, site, channel, size");
  return std::make_unique<Receiver>(reader.name(), binding);
}

}  // namespace arena::world
