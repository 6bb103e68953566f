// GPS: the pose of its site in the world, as the 4 x 4 row-major matrix [R t; 0 0 0 1], served at
// every control step once enabled.
//
// The recording shows the site's position, x, y and z in metres as the matrix's translation holds
// them (32-bit, without noise), at each control step of its robot while the run records its
// sensors' readings (gps), whether or not the controller enabled it.
//
// Binding: site (of the robot's body, required), noise (the standard deviation of Gaussian noise
// on each of the position's x, y and z, in metres, drawn in that order; the rotation is exact;
// default 0).

#include "arena/text/shortest_decimal.h"
#include "call_arguments.h"
#include "device.h"

namespace arena::world {
namespace {

class Gps : public Device {
 public:
  Gps(std::string name, int site, SensorNoise noise)
      : Device(std::move(name)), site_(site), noise_(std::move(noise)) {}

  void apply(const link::Call& call, const DeviceContext&) override {
    if (call.operation == link::Operation::gps_enable) enabled_ = integer_argument(call, 1) > 0;
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    const mjtNum* position = context.data->site_xpos + 3 * site_;
    recorded_now_ = context.recording.sensor_readings;
    if (recorded_now_)
      for (int axis = 0; axis < 3; ++axis) now_[axis] = static_cast<float>(position[axis]);
    if (!enabled_) return;
    const mjtNum* rotation = context.data->site_xmat + 9 * site_;  // row-major 3 x 3
    std::array<float, 16> matrix{};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column)
        matrix[4 * row + column] = static_cast<float>(rotation[3 * row + column]);
      matrix[4 * row + 3] = static_cast<float>(noise_.add(position[row]));
    }
    matrix[15] = 1;
    state.serve(name(), link::Served::matrix, matrix);
  }

  void record(nlohmann::ordered_json& line) const override {
    if (!recorded_now_) return;
    line["gps"][name()] = {text::shortest_decimal(now_[0]), text::shortest_decimal(now_[1]),
                           text::shortest_decimal(now_[2])};
  }

 private:
  int site_;
  SensorNoise noise_;
  bool enabled_ = false;
  std::array<float, 3> now_{};  // the site's position at the latest control step
  bool recorded_now_ = false;   // now_ was read for the recording then
};

}  // namespace

std::unique_ptr<Device> make_gps(DeviceBindingReader& reader) {
  int site = reader.robot_site();
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, site, noise");
  return std::make_unique<Gps>(reader.name(), site, std::move(noise));
}

}  // namespace arena::world
