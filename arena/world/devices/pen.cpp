// Pen: leaves a trail on the floor under its site, in the ink of pen_set_ink_color (red, green,
// blue, level; level 0 leaves none). The trail is its site's position at each control step of its
// robot; the stretch to a point is drawn in the ink the pen held on the way there. The recording
// holds the ink of a robot's first pen.
//
// Binding: site (of the robot's body, required), width (metres, default 0.006).

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arena/text/shortest_decimal.h"
#include "arena/world/loading/plausible_scales.h"
#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

struct PenBinding {
  int site = -1;
  double width = 0.006;
};

class Pen : public Device {
 public:
  Pen(std::string name, PenBinding binding) : Device(std::move(name)), binding_(binding) {}

  void serve(const DeviceContext& context, link::StepState&) override {
    const mjtNum* tip = context.data->site_xpos + 3 * binding_.site;
    trail_.push_back({static_cast<float>(tip[0]), static_cast<float>(tip[1]), ink_});
  }

  void apply(const link::Call& call, const DeviceContext&) override {
    if (call.operation != link::Operation::pen_set_ink_color) return;
    for (int i = 0; i < 4; ++i) ink_[i] = std::clamp(real_argument(call, 1 + i), 0.0f, 1.0f);
  }

  void record(nlohmann::ordered_json& line) const override {
    if (line.contains("ink")) return;  // a robot's first pen only
    line["ink"] = {text::shortest_decimal(ink_[0]), text::shortest_decimal(ink_[1]),
                   text::shortest_decimal(ink_[2]), text::shortest_decimal(ink_[3])};
  }

  void draw(PictureCanvas& canvas) const override { canvas.trail(trail_, binding_.width); }

  // The page draws the trail of the pen whose ink the recording holds: a robot's first.
  void present(PageScene& scene) const override {
    if (scene.robot().contains("pen")) return;
    scene.robot()["pen"] = {{"pos", scene.site_position(binding_.site)}, {"width", binding_.width}};
  }

 private:
  PenBinding binding_;
  std::array<float, 4> ink_{0, 0, 0, 1};
  std::vector<TrailPoint> trail_;
};

}  // namespace

std::unique_ptr<Device> make_pen(DeviceBindingReader& reader) {
  PenBinding binding;
  binding.site = reader.robot_site();
  binding.width = reader.keys().positive("width", binding.width);
  std::string implausible_width = implausible("width", binding.width, plausible_pen_width);
  if (!implausible_width.empty()) reader.keys().note(implausible_width);
  reader.keys().check_all_used("kind, site, width");
  return std::make_unique<Pen>(reader.name(), binding);
}

}  // namespace arena::world
