// Touch sensor (a bumper, or a paw's sole): its touch zone is a geom of the robot; the sensor reads
// 1 while any contact involves that geom and 0 otherwise. Contacts are those of the current state,
// found by MuJoCo's collision detection in mj_step1. A supervisor, which oversees the scene, may
// watch a geom of any body (not the world's own, which touches all that rests on it).
//
// The recording shows whether the zone is touched at each control step of its robot, as the
// sensor would read if it sampled then, whether or not the controller enabled it.
//
// Binding: geom (of the robot's body, or for a supervisor of any body; required).

#include "arena/world/world.h"
#include "periodic_sensor.h"

namespace arena::world {
namespace {

class TouchSensor : public PeriodicSensor {
 public:
  TouchSensor(std::string name, int geom)
      : PeriodicSensor(std::move(name), link::Operation::touch_sensor_enable), geom_(geom) {}

  void serve(const DeviceContext& context, link::StepState& state) override {
    touched_ = static_cast<std::uint16_t>(read(context));
    PeriodicSensor::serve(context, state);
  }

  void record(nlohmann::ordered_json& line) const override { line["touch"][name()] = touched_; }

 protected:
  double read(const DeviceContext& context) override {
    // The world sorts the moment's contacts by geom once for all sensors.
    return context.world.touched(geom_) ? 1 : 0;
  }

 private:
  int geom_;
  std::uint16_t touched_ = 0;  // the zone's state at the robot's latest control step
};

}  // namespace

std::unique_ptr<Device> make_touch_sensor(DeviceBindingReader& reader) {
  int geom = reader.watched_geom();
  reader.keys().check_all_used("kind, geom");
  return std::make_unique<TouchSensor>(reader.name(), geom);
}

}  // namespace arena::world
