// Laser scanner: a planar fan of rays from its site, sampled at the period laser_enable sets.
// Ray i of n lies in the site's x-y plane at the angle link/laser_rays.h gives (the angle a
// program reads with laser_get_ray_angle): counter-clockwise about the site's z axis from its x
// axis, -fov / 2 + fov * i / (n - 1), or -pi + 2 pi * i / n for a full circle;
// and reads, in metres, the distance to the first geom it meets outside the body of the site:
//
//   range = max_range                          when nothing lies within max_range
//         = clamp(d + noise, min_range, max)   when it meets a geom at d (closer than min_range
//                                              reads min_range: the scanner is blind there)
//
// so a program finds the nearest obstacle with a plain minimum over the ranges. The controller
// gets a scan with the step's state only when it took a new one; between scans the library keeps
// the last. Its shape (the ray count, the field of view and the two ranges) comes once, with the
// greeting, so a program reads it from the start; before the first scan every ray reads
// max_range.
//
// The recording shows, per control step from the first scan on, the nearest range of the last
// scan (laser_nearest); while the run records its sensors' readings, also each new scan whole,
// one range a ray in the order above (laser_scans, on the line of the step that took it), or, when
// the run asks for nearest ranges only (`--record-lasers nearest`), the angle of the ray that read
// the nearest range, the first such ray (laser_nearest_bearings). The scans a controller takes
// count towards whether it is blind (RaySight): one whose every ray of every scan met nothing
// within max_range is pointed out at the end of the run.
//
// Its rays, as pictures, the viewer and the replay page draw them (rays), go as far as each went
// at the last scan: to the geom it met, without the noise, or to max_range.
//
// Binding: site (of the robot's body, required); rays (whole number from 1 to max_laser_rays,
// default 360); field_of_view (radians, more than 0 up to 2 pi, default 2 pi; within 0.01 % of
// 2 pi counts as the full circle); min_range, max_range
// (metres, 0 <= min_range < max_range up to the largest 32-bit float, and apart as such floats;
// defaults 0.05 and 5); noise (the standard deviation of Gaussian noise on each range that meets
// a geom, in metres; default 0).

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "arena/text/shortest_decimal.h"
#include "link/laser_rays.h"
#include "periodic_sensor.h"
#include "ray_cast.h"

namespace arena::world {
namespace {

constexpr int max_laser_rays = 4096;
constexpr double full_circle = link::laser_full_circle;

struct LaserBinding {
  int site = -1;
  int site_body = -1;
  int rays = 360;
  double field_of_view = full_circle;
  double min_range = 0.05;
  double max_range = 5;
};

// The angle of each ray about the site's z axis from its x axis, radians (the one rule the
// library's laser_get_ray_angle gives the program too).
std::vector<double> ray_angles(const LaserBinding& binding) {
  std::vector<double> angles;
  for (int i = 0; i < binding.rays; ++i)
    angles.push_back(link::laser_ray_angle(binding.rays, binding.field_of_view, i));
  return angles;
}

// The directions of the rays in the site's frame: x, y of each (z is 0).
std::vector<std::array<double, 2>> ray_directions(const std::vector<double>& angles) {
  std::vector<std::array<double, 2>> directions;
  for (double angle : angles) directions.push_back({std::cos(angle), std::sin(angle)});
  return directions;
}

class Laser : public Device {
 public:
  Laser(std::string name, LaserBinding binding, SensorNoise noise)
      : Device(std::move(name)),
        binding_(binding),
        noise_(std::move(noise)),
        angles_(ray_angles(binding)),
        directions_(ray_directions(angles_)),
        ranges_(static_cast<std::size_t>(binding.rays), static_cast<float>(binding.max_range)),
        distances_(ranges_.size()),
        geoms_(ranges_.size()),
        lengths_(ranges_.size()) {
    sight_.site = binding.site;
    sight_.fan = true;
    sight_.range = binding.max_range;
    for (const auto& [x, y] : directions_) planar_directions_.push_back({x, y, 0});
  }

  // The controller knows the laser's shape from the start.
  void greet(link::Hello& hello) const override {
    hello.lasers.push_back({name(), static_cast<std::uint32_t>(binding_.rays),
                            static_cast<float>(binding_.field_of_view),
                            static_cast<float>(binding_.min_range),
                            static_cast<float>(binding_.max_range)});
  }

  void apply(const link::Call& call, const DeviceContext& context) override {
    if (call.operation == link::Operation::laser_enable) sampling_.enable(call, context);
  }

  // A scan reads only the physics and this laser: the world takes those of many robots side by
  // side. A world that serves without sensing first gets its scan taken in serve.
  bool senses() const override { return true; }

  void sense(const DeviceContext& context) override {
    sensed_at_ = context.physics_step;
    fresh_ = sampling_.enabled() && sampling_.take_sample(context);
    if (fresh_) scan(context);
  }

  void serve(const DeviceContext& context, link::StepState& state) override {
    if (sensed_at_ != context.physics_step) sense(context);
    if (fresh_) state.serve(name(), link::Served::ranges, ranges_);
    recording_ = context.recording;
    just_scanned_ = fresh_;
    fresh_ = false;
    sensed_at_ = -1;
  }

  std::optional<SensorRays> rays() const override {
    SensorRays rays;
    rays.site = binding_.site;
    rays.range = binding_.max_range;
    rays.fan = true;
    rays.directions = planar_directions_;
    if (sampling_.enabled() && scanned_) rays.lengths = lengths_;
    rays.sampled_at = scanned_at_;
    return rays;
  }

  void record(nlohmann::ordered_json& line) const override {
    if (!scanned_) return;
    auto nearest = std::min_element(ranges_.begin(), ranges_.end());
    line["laser_nearest"][name()] = text::shortest_decimal(*nearest);
    if (!recording_.sensor_readings) return;
    if (!recording_.whole_laser_scans) {
      line["laser_nearest_bearings"][name()] = text::shortest_decimal(
          static_cast<float>(angles_[static_cast<std::size_t>(nearest - ranges_.begin())]));
    } else if (just_scanned_) {
      nlohmann::ordered_json& scan = line["laser_scans"][name()] = nlohmann::ordered_json::array();
      scan.get_ref<nlohmann::ordered_json::array_t&>().reserve(ranges_.size());
      for (float range : ranges_) scan.push_back(text::shortest_decimal(range));
    }
  }

  const RaySight* ray_sight() const override { return &sight_; }

  // The page draws a scan as the controller gets it: each range at its ray's angle.
  void present(PageScene& scene) const override {
    scene.robot()["lasers"][name()] = {{"rays", binding_.rays},
                                       {"field_of_view", binding_.field_of_view},
                                       {"min_range", binding_.min_range},
                                       {"max_range", binding_.max_range}};
  }

 private:
  void scan(const DeviceContext& context) {
    const mjtNum* origin = context.data->site_xpos + 3 * binding_.site;
    const mjtNum* frame = context.data->site_xmat + 9 * binding_.site;  // row-major: site -> world
    cast_fan(context, origin, frame, directions_, binding_.max_range, binding_.site_body,
             distances_, geoms_);
    sight_.sampled(context.data->time, std::any_of(distances_.begin(), distances_.end(),
                                                   [](mjtNum distance) { return distance >= 0; }));
    for (std::size_t i = 0; i < directions_.size(); ++i) {
      double range = distances_[i] < 0 ? binding_.max_range
                                       : std::clamp(noise_.add(distances_[i]), binding_.min_range,
                                                    binding_.max_range);
      ranges_[i] = static_cast<float>(range);
      lengths_[i] =
          distances_[i] < 0 ? binding_.max_range : std::min(distances_[i], binding_.max_range);
    }
    scanned_ = true;
    scanned_at_ = context.physics_step;
  }

  LaserBinding binding_;
  SensorNoise noise_;
  SamplingPeriod sampling_;
  std::vector<double> angles_;  // of each ray, radians about the site's z axis
  std::vector<std::array<double, 2>> directions_;
  std::vector<float> ranges_;      // the last scan
  std::vector<mjtNum> distances_;  // of each ray of the last scan to the geom it met, -1: none
  std::vector<int> geoms_;
  std::vector<double> lengths_;  // metres: each ray of the last scan, to what it met or max_range
  std::vector<std::array<double, 3>> planar_directions_;  // directions_ with z
  bool scanned_ = false;                                  // a scan was taken
  std::int64_t scanned_at_ = -1;                          // physics step of the last scan
  // The physics step at which sense ran for the coming serve (-1: none since the last), and
  // whether it took a new scan.
  std::int64_t sensed_at_ = -1;
  bool fresh_ = false;
  // What the recording asks, and whether the latest control step took a new scan.
  RecordingChoices recording_;
  bool just_scanned_ = false;
  RaySight sight_;
};

}  // namespace

std::unique_ptr<Device> make_laser(DeviceBindingReader& reader) {
  BindingKeys& keys = reader.keys();
  LaserBinding binding;
  binding.site = reader.robot_site();
  binding.site_body = reader.model()->site_bodyid[binding.site];
  binding.rays = keys.integer("rays", binding.rays);
  if (binding.rays < 1 || binding.rays > max_laser_rays)
    keys.fail(fmt::format("key 'rays': {}; expected a whole number from 1 to {}", keys.text("rays"),
                          max_laser_rays));
  binding.field_of_view = keys.positive("field_of_view", binding.field_of_view);
  // 2 pi written out in a few digits (6.2832, 6.283185) means the full circle, though it is a
  // little more or less than 2 pi: its two end rays would otherwise point almost the same way.
  if (binding.field_of_view > full_circle * (1 + 1e-4))
    keys.fail(fmt::format("key 'field_of_view': {} radians; expected more than 0 up to 2 pi",
                          keys.text("field_of_view")));
  if (link::laser_is_full_circle(binding.field_of_view)) binding.field_of_view = full_circle;
  binding.min_range = reader.non_negative_float("min_range", binding.min_range);
  binding.max_range = reader.positive_float("max_range", binding.max_range);
  // The program is given the two as 32-bit floats: two ranges that differ by less than a float
  // tells apart would reach it as one.
  if (static_cast<float>(binding.min_range) >= static_cast<float>(binding.max_range))
    keys.fail(fmt::format("min_range {} m is not below max_range {} m{}", binding.min_range,
                          binding.max_range,
                          binding.min_range < binding.max_range ? " as 32-bit floats" : ""));
  SensorNoise noise = reader.noise();
  keys.check_all_used("kind, site, rays, field_of_view, min_range, max_range, noise");
  return std::make_unique<Laser>(reader.name(), binding, std::move(noise));
}

}  // namespace arena::world
