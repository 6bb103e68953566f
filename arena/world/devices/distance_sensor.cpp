// Distance sensor: measures as the MuJoCo rangefinder it is bound to is defined, along its site's
// z axis to the first geom outside the robot's own body (-1 when the ray meets nothing), and no
// further than the rangefinder's cutoff when it has one (a hit beyond it measures the cutoff);
// the response table turns metres into the reading,
//
//   reading = table(distance)      when the ray meets a geom
//           = table's far value    when it meets nothing
//
// so an infrared sensor can read near 1000 at contact and fall to 0 at its range, and a binary
// sensor read 1 up to a threshold and 0 beyond.
//
// The ray is cast through the world's index of geoms (ray_cast.h), and only when the sensor takes
// a sample. MuJoCo itself would cast every rangefinder's ray at every physics step against every
// geom of the model, which in a world of many robots costs more than all the rest; so the world
// file's <rangefinder> is kept as the binding (its site, its cutoff), and its type is made a user
// sensor in the model, which MuJoCo leaves to a callback that the world does not install. Nothing
// reads its slot of sensordata.
//
// The recording shows the reading without noise at each control step of its robot
// (distance_sensors), as the sensor would read if it sampled then, whether or not the controller
// enabled it. The samples its controller takes count towards whether it is blind (RaySight): one
// that reads its far value at every sample is pointed out at the end of the run.
//
// Its ray, as pictures, the viewer and the replay page draw it (rays), goes from the site along
// its z axis as far as it went at the last sample: to the geom it met, or to the sensor's range
// when it met none within it, the range being the cutoff when there is one, else the table's last
// distance (beyond which the sensor reads its far value). A look for the recording alone leaves
// it as it was.
//
// Binding: sensor (a <rangefinder>, required), response (a table, required), noise (the standard
// deviation of Gaussian noise on the reading, in readings; default 0).

#include <algorithm>
#include <limits>

#include "arena/world/world.h"
#include "periodic_sensor.h"
#include "ray_cast.h"

namespace arena::world {
namespace {

struct DistanceBinding {
  int sensor = -1;
  int site = -1;
  double cutoff = 0;  // the rangefinder's; 0: none
  ResponseTable response;
};

class DistanceSensor : public PeriodicSensor {
 public:
  DistanceSensor(std::string name, DistanceBinding binding, SensorNoise noise)
      : PeriodicSensor(std::move(name), link::Operation::distance_sensor_enable, std::move(noise),
                       "distance_sensors"),
        binding_(std::move(binding)) {
    sight_.site = binding_.site;
  }

  void prepare(mjModel* model) const override { model->sensor_type[binding_.sensor] = mjSENS_USER; }

  std::optional<SensorRays> rays() const override {
    SensorRays rays;
    rays.site = binding_.site;
    rays.range = range();
    rays.directions = along_z_;
    if (sampling() && sampled_at_ >= 0) rays.lengths = std::span<const double>(&length_, 1);
    rays.sampled_at = sampled_at_;
    return rays;
  }

 protected:
  double read(const DeviceContext& context) override {
    mjtNum distance = measure(context);
    looked_ = distance < 0 ? range() : std::min<double>(distance, range());
    if (distance < 0) return binding_.response.far_value();
    return binding_.response.value(distance);
  }

  void sampled(const DeviceContext& context, double value) override {
    sight_.sampled(context.world.time(), value != binding_.response.far_value());
    length_ = looked_;
    sampled_at_ = context.physics_step;
  }

  const RaySight* ray_sight() const override { return &sight_; }

 private:
  // What MuJoCo's rangefinder would measure: the ray from the site along its z axis, then the
  // cutoff, which caps a positive value (and leaves -1, nothing met, as it is).
  mjtNum measure(const DeviceContext& context) const {
    const mjtNum* frame = context.data->site_xmat + 9 * binding_.site;
    const mjtNum axis[3] = {frame[2], frame[5], frame[8]};
    // A hit beyond the cutoff measures the cutoff, where meeting nothing measures -1: the ray
    // looks as far as it goes.
    RayHit hit = cast_ray(context, context.data->site_xpos + 3 * binding_.site, axis,
                          std::numeric_limits<double>::infinity(),
                          context.model->site_bodyid[binding_.site]);
    if (binding_.cutoff > 0 && hit.distance > binding_.cutoff) return binding_.cutoff;
    return hit.distance;
  }

  // How far the sensor looks: its cutoff, else the distance beyond which the table reads the far
  // value.
  double range() const {
    return binding_.cutoff > 0 ? binding_.cutoff : binding_.response.points().back().first;
  }

  DistanceBinding binding_;
  RaySight sight_;
  static constexpr std::array<std::array<double, 3>, 1> along_z_ = {{{0, 0, 1}}};
  double looked_ = 0;             // metres: the ray at the latest look, sample or not
  double length_ = 0;             // metres: the ray at the last sample
  std::int64_t sampled_at_ = -1;  // physics step of the last sample
};

}  // namespace

std::unique_ptr<Device> make_distance_sensor(DeviceBindingReader& reader) {
  reader.require_body();
  DistanceBinding binding;
  std::string sensor = reader.keys().text("sensor");
  binding.sensor = reader.element(mjOBJ_SENSOR, "sensor", sensor);
  if (reader.model()->sensor_type[binding.sensor] != mjSENS_RANGEFINDER)
    reader.keys().fail("sensor '" + sensor + "' is not a rangefinder");
  binding.site = reader.model()->sensor_objid[binding.sensor];
  binding.cutoff = reader.model()->sensor_cutoff[binding.sensor];
  binding.response = reader.response();
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, sensor, response, noise");
  return std::make_unique<DistanceSensor>(reader.name(), std::move(binding), std::move(noise));
}

}  // namespace arena::world
