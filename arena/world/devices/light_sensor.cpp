// Light sensor: sees the positional lights of the world (or those it names). A light counts when
// no geom stands between the sensor's site and the light; the sensor reads the nearest such light
// through its response table:
//
//   reading = table(distance to the nearest visible light)
//           = table's far value when no light is visible
//
// so readings fall (or rise, as the table says) with distance to the light.
//
// The recording shows the reading without noise at each control step of its robot (light_sensors),
// as the sensor would read if it sampled then, whether or not the controller enabled it.
//
// Binding: site (of the robot's body, required), response (a table, required), lights (a,b,...;
// default: every light that is not directional), noise (the standard deviation of Gaussian noise
// on the reading, in readings; default 0).

#include <cmath>
#include <sstream>

#include "periodic_sensor.h"
#include "ray_cast.h"

namespace arena::world {
namespace {

struct LightBinding {
  int site = -1;
  ResponseTable response;
  std::vector<int> lights;
};

class LightSensor : public PeriodicSensor {
 public:
  LightSensor(std::string name, LightBinding binding, SensorNoise noise)
      : PeriodicSensor(std::move(name), link::Operation::light_sensor_enable, std::move(noise),
                       "light_sensors"),
        binding_(std::move(binding)) {}

 protected:
  double read(const DeviceContext& context) override {
    const mjModel* model = context.model;
    const mjData* data = context.data;
    const mjtNum* sensor = data->site_xpos + 3 * binding_.site;
    int own_body = model->site_bodyid[binding_.site];
    double nearest = -1;
    for (int light : binding_.lights) {
      if (!model->light_active[light]) continue;
      const mjtNum* position = data->light_xpos + 3 * light;
      mjtNum direction[3] = {position[0] - sensor[0], position[1] - sensor[1],
                             position[2] - sensor[2]};
      mjtNum distance = std::sqrt(direction[0] * direction[0] + direction[1] * direction[1] +
                                  direction[2] * direction[2]);
      if (distance <= 0) {
        nearest = 0;
        continue;
      }
      for (mjtNum& component : direction) component /= distance;
      RayHit hit = cast_ray(context, sensor, direction, distance, own_body);
      if (hit.distance >= 0 && hit.distance < distance) continue;  // something stands in the way
      if (nearest < 0 || distance < nearest) nearest = distance;
    }
    if (nearest < 0) return binding_.response.far_value();
    return binding_.response.value(nearest);
  }

 private:
  LightBinding binding_;
};

}  // namespace

std::unique_ptr<Device> make_light_sensor(DeviceBindingReader& reader) {
  LightBinding binding;
  binding.site = reader.robot_site();
  binding.response = reader.response();
  if (reader.keys().has("lights")) {
    std::stringstream names(reader.keys().text("lights"));
    std::string light;
    while (std::getline(names, light, ','))
      binding.lights.push_back(reader.element(mjOBJ_LIGHT, "light", light));
  } else {
    for (int light = 0; light < reader.model()->nlight; ++light)
      if (!reader.model()->light_directional[light]) binding.lights.push_back(light);
  }
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, site, response, lights, noise");
  return std::make_unique<LightSensor>(reader.name(), std::move(binding), std::move(noise));
}

}  // namespace arena::world
