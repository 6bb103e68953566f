// arena/world/devices: the devices a robot has, one kind per file, each listed once in the kinds
// table (device_kinds.cpp), with what they share: response tables, sensor noise, call arguments.
//
// A device of a robot, one kind per file (distance_sensor.cpp, led.cpp, ...): its binding, parsed
// from the world file over documented defaults and checked once at load; its state during the run;
// and what it does at each hook, which the world calls for every device in the order of the file:
//
//   prepare    once, as the world file is loaded: what it changes in the model (a servo's force)
//   greet      what its controller is told as it starts, beside the device names: its fixed shape
//              (a camera's size, a laser's rays and ranges)
//   start      once, before the first step (an LED shows itself off)
//   sense      each control step of its robot, just before serve, for the devices that say they
//              sense (senses): work that only reads the physics and the device's own state (a
//              laser's scan), done for every robot due at that moment side by side on the
//              world's worker threads; what it found goes out in serve
//   serve      each control step of its robot: what the controller reads (its values, each of a
//              shape of link::Served; messages)
//   apply      a call of the controller addressed to it by its tag (enable, led_set, emitter_send)
//   hear       a message that another robot's emitter sent; says whether the device tunes to
//              its channel (a receiver on it, enabled or not), so that a message nobody can
//              hear is said
//   actuate    each physics step, just before the actuators act (a servo moves its setpoint)
//   joint_set  a supervisor has put a joint of the model at a position (a servo on it holds it)
//   record     its fields in the robot's recording line (what the run's recording asks for,
//              RecordingChoices, comes in the context of serve)
//   draw       what it adds to the picture of the run
//   present    what the replay page shows of it, written into its robot's entry of the page's
//              scene (an LED's colours and how it dims, a pen's tip and width), so that neither
//              the scene's writer nor the page's script knows a kind by name
//   rays       for a ray sensor (a distance sensor, a laser): the rays it looked along at its
//              last sample and how far each went, which the recording, pictures, the viewer and
//              the page's scene draw from; read between steps, never changing the run
//
// A new kind is one file with a factory, and one line in the table of kinds (device_kinds.cpp).

#ifndef ARENA_WORLD_DEVICES_DEVICE_H
#define ARENA_WORLD_DEVICES_DEVICE_H

#include <mujoco/mujoco.h>

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arena/world/loading/binding_keys.h"
#include "link/wire.h"
#include "response_table.h"
#include "sensor_noise.h"

namespace arena::world {

class World;

// A point of a robot's path or of a pen's trail, with the ink the pen drew with on the way to it.
struct TrailPoint {
  float x = 0, y = 0;
  std::array<float, 4> ink{};
  float time = 0;  // simulated seconds when it was reached (a path's points)
};

// A message on its way from an emitter to the receivers of the other robots.
struct Transmission {
  std::string bytes;
  int channel = 1;
  double range = -1;  // metres; -1 reaches everywhere
  std::array<double, 3> from{};
  std::string device;  // the emitter's name, for what is said of it
};

// What the run's recording asks of the devices, which they learn in serve: a device that records
// what it would read now (a distance sensor's ray) does that work only when the run records.
struct RecordingChoices {
  bool sensor_readings = false;   // the readings of the sensors that cost a look (rays, GPS)
  bool whole_laser_scans = true;  // each new scan of a laser whole, else its nearest ray's bearing
};

// What a ray sensor (a distance sensor, a laser) met over the run, counted at the samples its
// controller took, so that one that never saw anything can be pointed out at the end
// (outputs/blind_sensors.h).
struct RaySight {
  int site = -1;     // where its rays start
  bool fan = false;  // its rays lie in the site's x-y plane (a laser); else one along its z axis
  double range = 0;  // metres it looks (a laser's max_range); 0: as far as rays go
  std::int64_t samples = 0;
  double first = 0, last = 0;  // simulated seconds of its first and last sample
  bool met_anything = false;   // a sample met something within range

  void sampled(double time, bool met) {
    if (samples++ == 0) first = time;
    last = time;
    met_anything = met_anything || met;
  }
};

// What a device's hooks see of the world: the physics at this moment, its robot, and the world's
// services (notices to the robot's controller, control step lengths, the radio).
struct DeviceContext {
  World& world;
  int robot;       // the robot's index
  int robot_body;  // -1 for a robot without a body
  mjModel* model;
  mjData* data;
  std::int64_t physics_step;
  const RecordingChoices& recording;

  std::int64_t steps_for(int ms) const;
  // Says text to the robot's controller, once.
  void notice(const std::string& text) const;
  // Sends to every other robot's devices, once every controller due now has answered.
  void broadcast(const Transmission& transmission) const;
  // Sets an actuator's control, as the world sets a wheel's (observers are told).
  void set_control(int actuator, double control) const;
  // Renders what the model's camera sees now into pixels (World::take_image).
  bool take_image(const std::string& device, int camera, int width, int height,
                  std::string& pixels) const;
  // Where a device is in the world: its site, else its robot's body, else the world's origin.
  std::array<double, 3> position(int site) const;
};

// What devices draw on in the picture of a run (picture.cpp).
class PictureCanvas {
 public:
  // A pen's trail through points, width metres wide, each stretch in the ink of its end point
  // (no stretch where the ink's level is 0).
  virtual void trail(const std::vector<TrailPoint>& points, double width) = 0;
  // The model's geom glows, whatever the light: a lit LED.
  virtual void glow(int geom) = 0;

 protected:
  ~PictureCanvas() = default;
};

// What a device's present hook writes into: its robot's entry in the replay page's scene
// (replay_scene.cpp), which the page's script reads (web/src/scene.js), and where the model's
// sites stand in the robot's frame, which the page moves with the recorded pose.
class PageScene {
 public:
  virtual nlohmann::ordered_json& robot() = 0;
  // The site's position in the robot's frame: x, y, z in metres.
  virtual nlohmann::ordered_json site_position(int site) const = 0;

 protected:
  ~PageScene() = default;
};

// The rays of a ray sensor: from its site, each along a unit direction in the site's frame, each
// as long as it went at the sensor's last sample: to what it met, or to its range when it met
// nothing within it.
struct SensorRays {
  int site = -1;
  double range = 0;  // metres: how far the sensor looks
  bool fan = false;  // a scan of many rays (a laser), even of one; else one ray
  std::span<const std::array<double, 3>> directions;
  // Metres, one per direction; empty before the first sample and while the sensor is disabled.
  std::span<const double> lengths;
  std::int64_t sampled_at = -1;  // the physics step of the last sample
};

class Device {
 public:
  explicit Device(std::string name) : name_(std::move(name)) {}
  virtual ~Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // What the program passes to robot_get_device.
  const std::string& name() const { return name_; }

  virtual void prepare(mjModel*) const {}
  virtual void greet(link::Hello&) const {}
  virtual void start(const DeviceContext&) {}
  virtual bool senses() const { return false; }
  virtual void sense(const DeviceContext&) {}
  virtual void serve(const DeviceContext&, link::StepState&) {}
  virtual void apply(const link::Call&, const DeviceContext&) {}
  virtual bool hear(const Transmission&, const DeviceContext&) { return false; }
  virtual void actuate(const DeviceContext&) {}
  // Whether it reads how far its robot's planar wheels have turned (RobotRuntime::wheel_angles),
  // which the world then counts at every physics step.
  virtual bool reads_wheel_turns() const { return false; }
  virtual void joint_set(int /*joint*/, double /*position*/) {}
  virtual void record(nlohmann::ordered_json&) const {}
  virtual void draw(PictureCanvas&) const {}
  virtual void present(PageScene&) const {}
  // For a ray sensor: what its samples met so far; nullptr for any other device.
  virtual const RaySight* ray_sight() const { return nullptr; }
  virtual std::optional<SensorRays> rays() const { return std::nullopt; }

 private:
  std::string name_;
};

// Reads one device's binding: its keys, and the model elements they name, checked against its
// robot. Each kind's factory reads what it needs and then calls keys().check_all_used.
class DeviceBindingReader {
 public:
  // seed: the run's, from which the device's noise stream is derived (robot: its robot's name).
  DeviceBindingReader(BindingKeys& keys, const mjModel* model, int robot_body, bool supervisor,
                      std::string kind, std::string name, std::string robot, std::uint64_t seed);

  BindingKeys& keys() { return keys_; }
  const mjModel* model() const { return model_; }
  const std::string& name() const { return name_; }
  int robot_body() const { return robot_body_; }

  // Fails unless the robot has a body: the device is part of it.
  void require_body() const;
  // The element of the model called name, of type (what names it in messages).
  int element(mjtObj type, const char* what, const std::string& name);
  // Key 'geom': a geom of the robot's body.
  int robot_geom();
  // Key 'geom': a geom that the robot may watch: its own, or, for a supervisor (which oversees
  // the scene), a geom of any body but the world's.
  int watched_geom();
  // Key 'site': a site of the robot's body.
  int robot_site();
  // Key 'site' when given (anywhere in the model), else -1.
  int optional_site();
  // Key 'sensor': a MuJoCo sensor of type (what: "a gyro", ...) on a site or body of the robot.
  int robot_sensor(mjtSensor type, const char* what);
  // Key 'response': a custom numeric 'response:TABLE' of distance and reading pairs.
  ResponseTable response();
  // Key 'noise': the standard deviation of the Gaussian noise on the device's readings, in their
  // own unit (default 0: none; at most largest_noise_deviation), with the device's own stream.
  SensorNoise noise();
  // Key key as BindingKeys::positive and non_negative read it, and within the range of the 32-bit
  // float that the link serves it as (a laser's ranges): a larger value would reach the program
  // as an infinity.
  double positive_float(const std::string& key, double fallback);
  double non_negative_float(const std::string& key, double fallback);

  // A planar robot's wheel joints, left and right, which its drive took out of the model.
  void set_planar_wheel_joints(std::array<std::string, 2> joints) {
    planar_wheel_joints_ = std::move(joints);
  }
  // The side (0 left, 1 right) of the planar wheel whose joint this was; -1 for none.
  int planar_wheel(const std::string& joint) const {
    for (int side = 0; side < 2; ++side)
      if (!joint.empty() && planar_wheel_joints_[side] == joint) return side;
    return -1;
  }

 private:
  // Key key: an element of the robot's body (element_body: the model's element -> body).
  int robot_element(mjtObj type, const char* key, const int* element_body);
  // value, read from key, unless it lies beyond a 32-bit float's range.
  double within_float(const std::string& key, double value);

  BindingKeys& keys_;
  const mjModel* model_;
  int robot_body_;
  bool supervisor_;
  std::string kind_;
  std::string name_;
  std::string robot_;
  std::uint64_t seed_;
  std::array<std::string, 2> planar_wheel_joints_;
};

// A MuJoCo <position> actuator: force = kp (control - position), so its bias pulls on the position.
bool is_position_actuator(const mjModel* model, int actuator);

using DeviceFactory = std::unique_ptr<Device> (*)(DeviceBindingReader&);

}  // namespace arena::world

#endif  // ARENA_WORLD_DEVICES_DEVICE_H
