// Emitter: emitter_send delivers the bytes to every enabled receiver of the other robots on the
// same channel within range, measured from its site, else its robot's body, else the world's
// origin (receiver.cpp decides what arrives). A message on a channel that no other robot has a
// receiver for is said once: in a world with a robot missing, the sender would talk into the void
// with nothing to show for it.
//
// A radio sends only so many messages in a while: an emitter sends at most
// emitter_messages_per_step in one control step of its robot; the rest of that step's are dropped,
// and the robot is told once.
//
// Binding: site (optional), channel (default 1), range (metres, default -1: everywhere).
//
// Recording: "sent", what it sent in answer to the robot's step (the first line also holds what
// was sent before the first step).

#include <string>

#include "arena/text/hex_text.h"
#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

// Messages that one emitter sends in one control step at most. Programs send one or a few per
// step; without a bound, a program that sends in a loop writes every message into the recording
// and every receiver's queue.
constexpr int emitter_messages_per_step = 32;

struct EmitterBinding {
  int site = -1;
  int channel = 1;
  double range = -1;
};

class Emitter : public Device {
 public:
  Emitter(std::string name, EmitterBinding binding) : Device(std::move(name)), binding_(binding) {}

  void serve(const DeviceContext&, link::StepState&) override {
    // A new step: what the recording shows as sent starts afresh, except that the sends made
    // before the first step stay for the first line, which has no step of its own before it.
    if (served_) sent_.clear();
    served_ = true;
    sent_this_step_ = 0;
  }

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation != link::Operation::emitter_send || !call.data) return;
    if (++sent_this_step_ > emitter_messages_per_step) {
      context.notice("emitter '" + name() + "' sends at most " +
                     std::to_string(emitter_messages_per_step) +
                     " messages in one control step: the others are dropped");
      return;
    }
    context.broadcast(
        {*call.data, binding_.channel, binding_.range, context.position(binding_.site), name()});
    sent_.push_back(*call.data);
  }

  void record(nlohmann::ordered_json& line) const override {
    for (const std::string& bytes : sent_) {
      nlohmann::ordered_json message;
      message["device"] = name();
      message["channel"] = binding_.channel;
      message["size"] = bytes.size();
      message["hex"] = text::hex_text(bytes);
      line["sent"].push_back(std::move(message));
    }
  }

 private:
  EmitterBinding binding_;
  bool served_ = false;
  int sent_this_step_ = 0;         // sends since the robot's step began, dropped ones too
  std::vector<std::string> sent_;  // in answer to the current step, in order
};

}  // namespace

std::unique_ptr<Device> make_emitter(DeviceBindingReader& reader) {
  EmitterBinding binding;
  binding.site = reader.optional_site();
  binding.channel = reader.keys().integer("channel", binding.channel);
  binding.range = reader.keys().number("range", binding.range);
  if (binding.range < 0 && binding.range != -1)
    reader.keys().fail("key 'range' is a distance in metres, or -1 for everywhere");
  if (binding.range >= 0 && binding.site < 0 && reader.robot_body() < 0)
    reader.keys().fail("an emitter with a range needs a site or a robot with a body");
  reader.keys().check_all_used("kind, site, channel, range");
  return std::make_unique<Emitter>(reader.name(), binding);
}

}  // namespace arena::world
