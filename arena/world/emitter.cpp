// Emitter: emitter_send delivers the bytes to every enabled receiver of the other robots on the
// same channel within range, measured from its site, else its robot's body, else the world's
// origin (receiver.cpp decides what arrives). A message on a channel that no other robot has a
// receiver for is said once: in a world with a robot missing, the sender would talk into the void
// with nothing to show for it.
//
// Binding: site (optional), channel (default 1), range (metres, default -1: everywhere).

#include <string>

#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

struct EmitterBinding {
  int site = -1;
  int channel = 1;
  double range = -1;
};

class Emitter : public Device {
 public:
  Emitter(std::string name, EmitterBinding binding) : Device(std::move(name)), binding_(binding) {}

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation != link::Operation::emitter_send || !call.data) return;
    int tuned = context.broadcast(
        {*call.data, binding_.channel, binding_.range, context.position(binding_.site)});
    if (tuned == 0)
      context.notice("emitter '" + name() + "' sends on channel " +
                     std::to_string(binding_.channel) +
                     ", where no other robot has a receiver: nobody hears it");
  }

 private:
  EmitterBinding binding_;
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
