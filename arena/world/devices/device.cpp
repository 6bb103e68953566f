/*
 * Turns one device's entry in the world file into checked model ids and numbers, and passes a
 * running device's requests on to the world. The reader methods fetch a key, look its value up in
 * the MuJoCo model and test what they found against the robot. A bad binding ends in keys_.fail,
 * and the code after such a call goes on to use the value, so it relies on fail not returning. The
 * context methods add the robot's index where the world must know who asks.
 */
#include "device.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "arena/world/loading/plausible_scales.h"
#include "arena/world/world.h"

namespace arena::world {

std::int64_t DeviceContext::steps_for(int ms) const {
  return world.scheduler().steps_for(ms);
}

void DeviceContext::notice(const std::string& text) const {
  world.notice(robot, text);
}

void DeviceContext::broadcast(const Transmission& transmission) const {
  world.broadcast(robot, transmission);
}

void DeviceContext::set_control(int actuator, double control) const {
  world.set_control(actuator, control);
}

bool DeviceContext::take_image(const std::string& device, int camera, int width, int height,
                               std::string& pixels) const {
  return world.take_image(robot, device, camera, width, height, pixels);
}

std::array<double, 3> DeviceContext::position(int site) const {
  // Ids start at 0, so only a negative one means none. Positions lie three to an element: site 4
  // starts at site_xpos[12].
  const mjtNum* position = site >= 0         ? data->site_xpos + 3 * site
                           : robot_body >= 0 ? data->xpos + 3 * robot_body
                                             : nullptr;
  if (!position) return {0, 0, 0};
  return {position[0], position[1], position[2]};
}

DeviceBindingReader::DeviceBindingReader(BindingKeys& keys, const mjModel* model, int robot_body,
                                         bool supervisor, std::string kind, std::string name,
                                         std::string robot, std::uint64_t seed)
    : keys_(keys),
      model_(model),
      robot_body_(robot_body),
      supervisor_(supervisor),
      kind_(std::move(kind)),
      name_(std::move(name)),
      robot_(std::move(robot)),
      seed_(seed) {}

void DeviceBindingReader::require_body() const {
  if (robot_body_ < 0) keys_.fail("a " + kind_ + " device needs a robot with a body");
}

int DeviceBindingReader::element(mjtObj type, const char* what, const std::string& name) {
  int id = mj_name2id(model_, type, name.c_str());
  if (id < 0) keys_.fail("no " + std::string(what) + " named '" + name + "'");
  return id;
}

int DeviceBindingReader::robot_geom() {
  return robot_element(mjOBJ_GEOM, "geom", model_->geom_bodyid);
}

int DeviceBindingReader::watched_geom() {
  if (!supervisor_) return robot_geom();
  std::string name = keys_.text("geom");
  int id = element(mjOBJ_GEOM, "geom", name);
  // Body 0 is MuJoCo's world body. A geom on any other body passes for a supervisor, whichever
  // robot it is part of.
  if (model_->geom_bodyid[id] == 0)
    keys_.fail("geom '" + name + "' belongs to the world, which touches all that rests on it");
  return id;
}

int DeviceBindingReader::robot_site() {
  return robot_element(mjOBJ_SITE, "site", model_->site_bodyid);
}

int DeviceBindingReader::robot_element(mjtObj type, const char* key, const int* element_body) {
  require_body();
  std::string name = keys_.text(key);
  int id = element(type, key, name);
  // body_rootid gives the top-level body above an element's own, so parts on any link count: with
  // the robot at body 3 and its arm at body 5, a geom on the arm has root 3 and passes. This works
  // only while robot_body_ is itself a top-level body.
  if (model_->body_rootid[element_body[id]] != robot_body_)
    keys_.fail(std::string(key) + " '" + name + "' is not on the robot's body");
  return id;
}

int DeviceBindingReader::optional_site() {
  return keys_.has("site") ? element(mjOBJ_SITE, "site", keys_.text("site")) : -1;
}

int DeviceBindingReader::robot_sensor(mjtSensor type, const char* what) {
  require_body();
  std::string name = keys_.text("sensor");
  int id = element(mjOBJ_SENSOR, "sensor", name);
  if (model_->sensor_type[id] != type) keys_.fail("sensor '" + name + "' is not " + what);
  // The object id is a site's or a body's, depending on sensor_objtype. A site is mapped to its
  // body, a body stands for itself, and anything else becomes -1, which the test below rejects
  // before it can index body_rootid.
  int object = model_->sensor_objid[id];
  int body = model_->sensor_objtype[id] == mjOBJ_SITE ? model_->site_bodyid[object]
             : model_->sensor_objtype[id] == mjOBJ_BODY || model_->sensor_objtype[id] == mjOBJ_XBODY
                 ? object
                 : -1;
  if (body < 0 || model_->body_rootid[body] != robot_body_)
    keys_.fail("sensor '" + name + "' is not of a site or body of the robot's body");
  return id;
}

ResponseTable DeviceBindingReader::response() {
  constexpr const char* prefix = "response:";
  std::string table = keys_.text("response");
  int id = mj_name2id(model_, mjOBJ_NUMERIC, (prefix + table).c_str());
  if (id < 0) keys_.fail("no custom numeric named '" + std::string(prefix) + table + "'");
  const double* values = model_->numeric_data + model_->numeric_adr[id];
  int count = model_->numeric_size[id];
  // The loop below reads values[i + 1] with no bound of its own, so the check has to come first.
  // Data 0 1000 0.1 0 becomes the points (0, 1000) and (0.1, 0).
  std::string problem = table_problem(values, count);
  if (!problem.empty()) keys_.fail("response table '" + table + "': " + problem);
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < count; i += 2) points.emplace_back(values[i], values[i + 1]);
  // A doubtful scale is only noted, and the table is still used.
  std::string implausible_scale = implausible_table(points);
  if (!implausible_scale.empty())
    keys_.note("response table '" + table + "': " + implausible_scale, false);
  return ResponseTable(std::move(points));
}

SensorNoise DeviceBindingReader::noise() {
  double deviation = keys_.non_negative("noise", 0);
  if (deviation > largest_noise_deviation)
    keys_.fail(
        fmt::format("key 'noise': '{}' is more than {:g}, the largest deviation whose noisy "
                    "readings stay within a 32-bit float",
                    keys_.text("noise"), largest_noise_deviation));
  return SensorNoise(deviation, stream_seed(seed_, robot_, name_));
}

double DeviceBindingReader::within_float(const std::string& key, double value) {
  constexpr float largest = std::numeric_limits<float>::max();
  // Compared as a double, before any narrowing: 3e38 passes and 1e39 fails. The message quotes the
  // key's text, so a fallback must itself lie in range.
  if (std::fabs(value) > largest)
    keys_.fail(
        fmt::format("key '{}': '{}' is beyond the largest 32-bit float ({}), the type the "
                    "program reads it in",
                    key, keys_.text(key), largest));
  return value;
}

double DeviceBindingReader::positive_float(const std::string& key, double fallback) {
  return within_float(key, keys_.positive(key, fallback));
}

double DeviceBindingReader::non_negative_float(const std::string& key, double fallback) {
  return within_float(key, keys_.non_negative(key, fallback));
}

// MuJoCo's affine bias is b0 + b1 * length + b2 * velocity. A position actuator with kp 10 has b1
// = -10, while a velocity actuator has b1 = 0 and is turned down.
bool is_position_actuator(const mjModel* model, int actuator) {
  return model->actuator_biastype[actuator] == mjBIAS_AFFINE &&
         model->actuator_biasprm[actuator * mjNBIAS + 1] < 0;
}

}  // namespace arena::world
