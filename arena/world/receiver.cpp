// Receiver: holds a queue of the messages that arrive while it is enabled, from emitters of other
// robots on its channel whose range reaches its site (else its robot's body, else the world's
// origin). Each control step presents the oldest message that arrived before it, one per step, in
// order; at most receiver_queue_limit wait, older ones are dropped (and said once).
//
// Binding: site (optional), channel (default 1).
//
// Recording: "received", the message it presented this step and how many still wait.

#include <cmath>
#include <deque>
#include <optional>

#include "arena/host/hex_text.h"
#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

// Messages a receiver holds at most.
constexpr std::size_t receiver_queue_limit = 256;

struct ReceiverBinding {
  int site = -1;
  int channel = 1;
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

  void hear(const Transmission& message, const DeviceContext& context) override {
    if (!enabled_ || message.channel != binding_.channel) return;
    if (message.range >= 0) {
      auto to = context.position(binding_.site);
      const auto& from = message.from;
      if (std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]) > message.range) return;
    }
    queue_.push_back(message.bytes);
    if (queue_.size() > receiver_queue_limit) {
      queue_.pop_front();
      context.notice("receiver '" + name() + "' holds more than " +
                     std::to_string(receiver_queue_limit) + " messages: the oldest are dropped");
    }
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
    message["hex"] = host::hex_text(*presented_);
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
  reader.keys().check_all_used("kind, site, channel");
  return std::make_unique<Receiver>(reader.name(), binding);
}

}  // namespace arena::world
