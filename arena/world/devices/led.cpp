// LED: a geom of the robot that shows its colour when on and a dim version of it when off (the
// model's geom colour is changed, so MuJoCo's renderer shows it); lit LEDs glow in pictures, and
// each LED's state is in the recording. The replay page shows it by the same rule, from the
// colours and brightnesses that the LED writes into the page's scene.
//
// Binding: geom (of the robot's body, required), color (r,g,b in [0, 1]; default the geom's own).

#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

// An LED shows its colour times these, on and off.
constexpr float led_on_brightness = 1.0f;
constexpr float led_off_brightness = 0.25f;
// How much of its colour a lit LED gives off on the replay page, whatever the page's light.
constexpr float led_on_glow = 0.8f;

struct LedBinding {
  int geom = -1;
  std::array<float, 4> color{1, 0, 0, 1};
};

class Led : public Device {
 public:
  Led(std::string name, LedBinding binding) : Device(std::move(name)), binding_(binding) {}

  void start(const DeviceContext& context) override { show(context); }

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation != link::Operation::led_set) return;
    on_ = integer_argument(call, 1) != 0;
    show(context);
  }

  void record(nlohmann::ordered_json& line) const override { line["leds"][name()] = on_ ? 1 : 0; }

  void draw(PictureCanvas& canvas) const override {
    if (on_) canvas.glow(binding_.geom);
  }

  void present(PageScene& scene) const override {
    const std::array<float, 4>& colour = binding_.color;
    scene.robot()["leds"][name()] = {{"geom", binding_.geom},
                                     {"color", {colour[0], colour[1], colour[2]}},
                                     {"off_brightness", led_off_brightness},
                                     {"on_brightness", led_on_brightness},
                                     {"on_glow", led_on_glow}};
  }

 private:
  void show(const DeviceContext& context) const {
    float* rgba = context.model->geom_rgba + 4 * binding_.geom;
    float brightness = on_ ? led_on_brightness : led_off_brightness;
    for (int i = 0; i < 3; ++i) rgba[i] = binding_.color[i] * brightness;
    rgba[3] = binding_.color[3];
  }

  LedBinding binding_;
  bool on_ = false;
};

}  // namespace

std::unique_ptr<Device> make_led(DeviceBindingReader& reader) {
  LedBinding binding;
  binding.geom = reader.robot_geom();
  const float* rgba = reader.model()->geom_rgba + 4 * binding.geom;
  binding.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
  if (reader.keys().has("color")) {
    auto color = reader.keys().numbers("color", 3, 0, 1);
    binding.color = {color[0], color[1], color[2], 1};
  }
  reader.keys().check_all_used("kind, geom, color");
  return std::make_unique<Led>(reader.name(), binding);
}

}  // namespace arena::world
