// Compass: the direction of the world's north in the frame of a site of the robot (x, y, z), a
// unit vector: n_site = R^T n, R the site's rotation in the world and n the world's north. A robot
// heading north reads (1, 0, 0) on a compass whose x axis looks ahead, and its heading from north,
// turning left positive, is atan2(-y, x).
//
// North is the world's: a custom numeric "north" of three numbers (any length but 0; the compass
// uses its direction), <custom><numeric name="north" data="0 1 0"/></custom>. Without one, north
// is the world's +y, as in the east-north-up frame that maps and mobile robots use (x east, y
// north, z up).
//
// Binding: site (of the robot's body, required), noise (the standard deviation of Gaussian noise
// on each of x, y and z; default 0).

#include <cmath>
#include <string>

#include "vector_sensor.h"

namespace arena::world {
namespace {

class Compass : public VectorSensor {
 public:
  Compass(std::string name, int site, std::array<double, 3> north, SensorNoise noise)
      : VectorSensor(std::move(name), link::Operation::compass_enable, "compasses",
                     std::move(noise)),
        site_(site),
        north_(north) {}

 protected:
  std::array<double, 3> read(const DeviceContext& context) const override {
    const mjtNum* rotation = context.data->site_xmat + 9 * site_;  // row-major 3 x 3
    std::array<double, 3> seen{};
    for (int column = 0; column < 3; ++column)
      for (int row = 0; row < 3; ++row) seen[column] += rotation[3 * row + column] * north_[row];
    return seen;
  }

 private:
  int site_;
  std::array<double, 3> north_;  // a unit vector in the world
};

// The world's north: its custom numeric "north", made a unit vector, else +y.
std::array<double, 3> world_north(DeviceBindingReader& reader) {
  const mjModel* model = reader.model();
  int id = mj_name2id(model, mjOBJ_NUMERIC, "north");
  if (id < 0) return {0, 1, 0};
  const double* values = model->numeric_data + model->numeric_adr[id];
  double length = model->numeric_size[id] == 3 ? std::hypot(values[0], values[1], values[2]) : 0;
  if (!(length > 0) || !std::isfinite(length))
    reader.keys().fail(
        "the world's custom numeric 'north' is not a direction: expected 3 finite numbers, not "
        "all 0 (its data=\"x y z\")");
  return {values[0] / length, values[1] / length, values[2] / length};
}

}  // namespace

std::unique_ptr<Device> make_compass(DeviceBindingReader& reader) {
  int site = reader.robot_site();
  std::array<double, 3> north = world_north(reader);
  SensorNoise noise = reader.noise();
  reader.keys().check_all_used("kind, site, noise");
  return std::make_unique<Compass>(reader.name(), site, north, std::move(noise));
}

}  // namespace arena::world
