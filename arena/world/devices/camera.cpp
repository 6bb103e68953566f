// Camera: what a MuJoCo <camera> of the model sees, width x height RGB pixels, rows from the top
// down. camera_enable switches it on at a period (0 switches it off); at each sample the world
// renders the image offscreen, and the controller gets it with that step's state. Between
// samples nothing travels: the library keeps the last image. A camera that is never enabled
// costs nothing, and no renderer is made until some camera takes its first image.
//
// The controller is told each camera's size in its greeting, so camera_get_width and
// camera_get_height answer from the start and the image is black of that size before the first
// sample.
//
// Binding: camera (a <camera> of the model, anywhere: on the robot, or fixed in the world,
// required); width, height (pixels, whole numbers from 1 to max_camera_side, required). A robot's
// cameras together hold at most max_robot_camera_pixels, so that one step's images fit in one
// link frame.

#include <fmt/format.h>

#include "device_kinds.h"
#include "periodic_sensor.h"

namespace arena::world {
namespace {

struct CameraBinding {
  int camera = -1;
  int width = 0;
  int height = 0;
};

class Camera : public Device {
 public:
  Camera(std::string name, CameraBinding binding)
      : Device(std::move(name)),
        binding_(binding),
        pixels_(static_cast<std::size_t>(binding.width) * binding.height * 3, '\0') {}

  void greet(link::Hello& hello) const override {
    hello.cameras.push_back({name(), static_cast<std::uint32_t>(binding_.width),
                             static_cast<std::uint32_t>(binding_.height)});
  }

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == link::Operation::camera_enable) sampling_.enable(call, context);
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    if (!sampling_.enabled() || !sampling_.take_sample(context)) return;
    if (!context.take_image(name(), binding_.camera, binding_.width, binding_.height, pixels_))
      return;
    state.images.push_back({name(), pixels_});
  }

 private:
  CameraBinding binding_;
  SamplingPeriod sampling_;
  std::string pixels_;  // the last image
};

}  // namespace

std::unique_ptr<Device> make_camera(DeviceBindingReader& reader) {
  BindingKeys& keys = reader.keys();
  CameraBinding binding;
  binding.camera = reader.element(mjOBJ_CAMERA, "camera", keys.text("camera"));
  for (auto [key, size] :
       {std::pair{"width", &binding.width}, std::pair{"height", &binding.height}}) {
    if (!keys.has(key)) keys.fail(fmt::format("missing key '{}' (pixels)", key));
    *size = keys.integer(key, 0);
    if (*size < 1 || *size > max_camera_side)
      keys.fail(fmt::format("key '{}': {} pixels; expected a whole number from 1 to {}", key,
                            keys.text(key), max_camera_side));
  }
  keys.check_all_used("kind, camera, width, height");
  return std::make_unique<Camera>(reader.name(), binding);
}

}  // namespace arena::world
