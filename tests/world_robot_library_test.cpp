// The robot models of robots/ as docs/robots.md describes them: each file compiles with MuJoCo's
// own compiler and stands alone in a world; each model's sensors read what its section says at a
// known distance from a wall; each wheeled model drives at the speeds and turns at the rates its
// section's table gives, on full wheel physics and on the planar drive; the docs have a section
// and a picture for every model, and the world of three models that they show runs.
//
// The worlds are made here, a floor and what a case needs, with the robot placed by name
// (`robot:NAME model=MODEL pos=... yaw=...`).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include "support/case_names.h"
#include "support/png_reading.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace {

using arena::testing::fresh_directory;
using arena::testing::read_file;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::write_temporary;
using nlohmann::json;

constexpr double degree = std::numbers::pi / 180;

// The names of the models that robots/ holds, sorted.
std::vector<std::string> model_names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(source_directory() / "robots"))
    if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A world of a floor (contype and conaffinity 1, which holds every model), the bodies given
// and the robot texts given, in the shipped worlds' options, with the head given before them (a
// <compiler> that a model needs the world's to match).
std::string world_text(const std::string& bodies, const std::string& robots,
                       const std::string& head = "") {
  return R"(<mujoco model="library">
  )" + head +
         R"(
  <option timestep="0.004" integrator="Euler" cone="elliptic" jacobian="sparse" solver="CG"
          iterations="25"/>
  <worldbody>
    <geom name="floor" type="plane" size="12 12 0.1" contype="1" conaffinity="1"/>
    )" + bodies +
         R"(
  </worldbody>
  <custom>
    )" + robots +
         R"(
  </custom>
</mujoco>
)";
}

// The model's <compiler> element, which a world that places it must match (a humanoid's angles in
// radians); empty for a model without one.
std::string compiler_of(const std::string& model) {
  std::string text = read_file(source_directory() / "robots" / (model + ".xml"));
  auto compiler = text.find("<compiler ");
  if (compiler == std::string::npos) return "";
  return text.substr(compiler, text.find('>', compiler) + 1 - compiler);
}

// The text that places a model: robot NAME of MODEL, with the binding's keys given (pos, yaw,
// program, ...).
std::string placed(const std::string& name, const std::string& model, const std::string& keys) {
  return "<text name=\"robot:" + name + "\" data=\"model=" + model + " " + keys + "\"/>";
}

// --- Every model file ------------------------------------------------------------------------

struct ModelFile {
  std::string name;
  friend void PrintTo(const ModelFile& c, std::ostream* out) { *out << c.name; }
};

std::vector<ModelFile> model_files() {
  std::vector<ModelFile> files;
  for (const std::string& name : model_names()) files.push_back({name});
  return files;
}

class RobotModelFile : public ::testing::TestWithParam<ModelFile> {};

TEST_P(RobotModelFile, CompilesWithMuJoCosOwnCompiler) {
  if (std::system("command -v mujoco-compile > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "mujoco-compile is not installed (Debian's libmujoco-samples)";
  auto directory = fresh_directory("robot-model-compile");
  auto file = source_directory() / "robots" / (GetParam().name + ".xml");
  auto compiled = directory / "model.mjb";
  std::string command = "mujoco-compile '" + file.string() + "' '" + compiled.string() + "' > '" +
                        (directory / "out.txt").string() + "' 2>&1";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n"
                                                             << read_file(directory / "out.txt");
  ASSERT_TRUE(std::filesystem::exists(compiled)) << read_file(directory / "out.txt");
  EXPECT_GT(std::filesystem::file_size(compiled), 0u);
}

// Placed where the model puts it, alone on a floor, with a program that leaves its wheels still:
// the world loads and runs, arena has nothing to say of it (no wheel that misses the floor, no
// blind sensor, no unknown key), and a wheeled robot stays where it stands, on the floor.
TEST_P(RobotModelFile, StandsAloneInAWorldWithNothingToSay) {
  const std::string& model = GetParam().name;
  std::string text = read_file(source_directory() / "robots" / (model + ".xml"));
  auto world = write_temporary(
      model + "_alone.xml",
      world_text("", placed("alone", model, "program=wheel_probe"), compiler_of(model)));
  auto run = run_world(world, 1);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::istringstream errors(run.errors);
  std::string line;
  while (std::getline(errors, line))
    EXPECT_NE(line.find("simulated in"), std::string::npos) << "arena says: " << line;
  auto records = run.robot("alone");
  ASSERT_FALSE(records.empty());
  if (text.find("left_wheel=") == std::string::npos) return;
  const json &first = records.front(), &last = records.back();
  EXPECT_NEAR(last["z"].get<double>(), first["z"].get<double>(), 0.001) << last.dump();
  EXPECT_LT(std::hypot(last["x"].get<double>() - first["x"].get<double>(),
                       last["y"].get<double>() - first["y"].get<double>()),
            0.001)
      << last.dump();
  EXPECT_LT(last["tilt"].get<double>(), 0.01) << last.dump();
}

INSTANTIATE_TEST_SUITE_P(Models, RobotModelFile, ::testing::ValuesIn(model_files()),
                         arena::testing::case_name);

// --- Sensors at a known distance -------------------------------------------------------------

// A plate in front of one of a model's ray sensors, square to its ray, at a distance from where
// the ray starts (as docs/robots.md gives the sensor's place and direction); no plate for a
// distance below 0. The robot stands where its model puts it (over the origin) facing +x, and its
// program enables its lasers (world_probe's "rays"). The reading is what the recording shows
// (distance_sensors, without noise) or what the program is served of the laser's ray (laser_scans,
// with the model's noise).
struct SensorCase {
  const char* name;
  const char* model;
  const char* device;
  double x, y, z;    // metres: where the sensor's ray starts, x and y in the robot's frame
                     // from its middle, z above the floor
  double bearing;    // degrees counter-clockwise from ahead
  int ray;           // the laser's ray along that bearing; -1 for a distance sensor
  double distance;   // metres from the ray's start to the plate; below 0: no plate
  double plate;      // metres: the plate's half side
  double expected;   // the reading
  double tolerance;  // either side of it
  friend void PrintTo(const SensorCase& c, std::ostream* out) {
    *out << c.model << " " << c.device << " at " << c.distance << " m reads " << c.expected;
  }
};

// An infrared sensor of a disc: its ray starts at a radius from the robot's middle, at a height
// above the floor, and points out along its bearing. The tables' slopes are at most 90 counts a
// millimetre (near contact); the robot settles on its wheels by a few hundredths of one.
SensorCase infrared(const char* name, const char* model, const char* device, double radius,
                    double height, double bearing, double distance, double expected) {
  return {name,
          model,
          device,
          radius * std::cos(bearing * degree),
          radius * std::sin(bearing * degree),
          height,
          bearing,
          -1,
          distance,
          0.3,
          expected,
          0.01 * expected + 3};
}

// The swarm disc's sensors start on its shell, 3.5 cm from the middle and 4.5 cm above the
// floor.
SensorCase disc_infrared(const char* name, const char* device, double bearing, double distance,
                         double expected) {
  return infrared(name, "swarm_disc", device, 0.035, 0.045, bearing, distance, expected);
}

// The scout's sixteen sensors start 3.6 cm from its middle, 4.3 cm above the floor, ds0 11.25
// degrees left of ahead and each next one 22.5 degrees further round to the left.
SensorCase scout_infrared(const char* name, int sensor, double distance, double expected) {
  static const char* const devices[] = {"ds0",  "ds1",  "ds2",  "ds3", "ds4",  "ds5",
                                        "ds6",  "ds7",  "ds8",  "ds9", "ds10", "ds11",
                                        "ds12", "ds13", "ds14", "ds15"};
  return infrared(name, "scout_base_16", devices[sensor], 0.036, 0.043, 11.25 + 22.5 * sensor,
                  distance, expected);
}

// The base's laser starts 5 cm ahead of its middle, 15 cm above the floor.
constexpr double laser_x = 0.05, laser_height = 0.15;

SensorCase laser(const char* name, int ray, double distance, double plate, double expected,
                 double tolerance) {
  return {name,       "indoor_laser_base",
          "laser",    laser_x,
          0,          laser_height,
          ray - 180., ray,
          distance,   plate,
          expected,   tolerance};
}

constexpr const char* dog_nose = "PRM:/r1/c1/c2/c3/p1-Sensor:p1";

// A reading of the laser with its 1 cm of noise lies within 4 cm of the distance.
constexpr double laser_noise_bound = 0.04;

const SensorCase sensor_cases[] = {
    disc_infrared("disc_ir0_half_a_centimetre", "ir0", -15, 0.005, 3400),
    disc_infrared("disc_ir1_two_centimetres", "ir1", -45, 0.02, 1420),
    disc_infrared("disc_ir2_between_points", "ir2", -90, 0.035, 585),
    disc_infrared("disc_ir3_one_centimetre", "ir3", -150, 0.01, 2650),
    disc_infrared("disc_ir4_five_centimetres", "ir4", 150, 0.05, 220),
    disc_infrared("disc_ir5_six_centimetres", "ir5", 90, 0.06, 110),
    disc_infrared("disc_ir6_eight_centimetres", "ir6", 45, 0.08, 12),
    disc_infrared("disc_ir7_beyond_its_range", "ir7", 15, 0.12, 0),
    disc_infrared("disc_ir0_nothing", "ir0", -15, -1, 0),
    laser("base_laser_ahead_one_metre", 180, 1.0, 0.3, 1.0, laser_noise_bound),
    laser("base_laser_left", 270, 2.5, 0.3, 2.5, laser_noise_bound),
    laser("base_laser_behind", 0, 6.0, 0.5, 6.0, laser_noise_bound),
    // A small plate over the deck, nearer than the scanner's least range: it reads that range.
    laser("base_laser_nearer_than_its_least", 180, 0.08, 0.009, 0.12, 0),
    laser("base_laser_nothing", 90, -1, 0, 8, 0),
    scout_infrared("scout_ds0_two_centimetres", 0, 0.02, 700),
    scout_infrared("scout_ds4_between_points", 4, 0.075, 190),
    scout_infrared("scout_ds12_five_centimetres", 12, 0.05, 300),
    scout_infrared("scout_ds8_nothing", 8, -1, 0),
    // The robot dog's nose sensor (4 cm above its body's origin, 17.6 cm ahead of it) reads
    // millimetres from 100 to 900; the dog settles on its legs by a few millimetres.
    {"dog_nose_half_a_metre", "legged_quadruped", dog_nose, 0.176, 0, 0.184, 0, -1, 0.5, 0.3, 500,
     10},
    {"dog_nose_nearer_than_its_least", "legged_quadruped", dog_nose, 0.176, 0, 0.184, 0, -1, 0.05,
     0.05, 100, 0},
    {"dog_nose_nothing", "legged_quadruped", dog_nose, 0.176, 0, 0.184, 0, -1, -1, 0, 900, 0},
};

std::string number(double value) {
  std::ostringstream text;
  text.precision(9);
  text << value;
  return text.str();
}

// The plate, a thin box whose face towards the sensor lies at the case's distance along its ray.
std::string plate(const SensorCase& c) {
  if (c.distance < 0) return "";
  double dx = std::cos(c.bearing * degree), dy = std::sin(c.bearing * degree);
  constexpr double thickness = 0.005;
  double at = c.distance + thickness;
  return "<geom name=\"plate\" type=\"box\" size=\"" + number(c.plate) + " " + number(c.plate) +
         " " + number(thickness) + "\" pos=\"" + number(c.x + at * dx) + " " +
         number(c.y + at * dy) + " " + number(c.z) + "\" zaxis=\"" + number(dx) + " " + number(dy) +
         " 0\" contype=\"2\" conaffinity=\"2\"/>";
}

class ModelSensor : public ::testing::TestWithParam<SensorCase> {};

TEST_P(ModelSensor, ReadsWhatItsDocumentSaysAtADistance) {
  const SensorCase& c = GetParam();
  auto world =
      write_temporary(std::string(c.name) + ".xml",
                      world_text(plate(c), placed("rays", c.model, "yaw=0 program=world_probe"),
                                 compiler_of(c.model)));
  auto run = run_world(world, 0.5);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto records = run.robot("rays");
  ASSERT_FALSE(records.empty());
  const json& last = records.back();
  double reading;
  if (c.ray < 0) {
    reading = last["distance_sensors"][c.device].get<double>();
  } else {
    // The last line with a scan.
    const json* scan = nullptr;
    for (const json& record : records)
      if (record.contains("laser_scans")) scan = &record["laser_scans"][c.device];
    ASSERT_NE(scan, nullptr) << last.dump();
    ASSERT_EQ(scan->size(), 360u);
    reading = (*scan)[c.ray].get<double>();
  }
  EXPECT_NEAR(reading, c.expected, c.tolerance) << last.dump();
}

INSTANTIATE_TEST_SUITE_P(Readings, ModelSensor, ::testing::ValuesIn(sensor_cases),
                         arena::testing::case_name);

// The swarm disc's camera looks straight ahead from the front of its shell, 4.7 cm above the
// floor, at 160 x 120 pixels: a red square 2 cm across, 10 cm ahead at that height, fills the
// middle of its image and not its corners.
TEST(SwarmDisc, ItsCameraLooksStraightAhead) {
  constexpr double camera_x = 0.036, camera_height = 0.047;
  auto world = write_temporary(
      "camera.xml",
      world_text("<light directional=\"true\" pos=\"0 0 2\" dir=\"0 0 -1\"/><geom name=\"red\" "
                 "type=\"box\" size=\"0.001 0.01 0.01\" pos=\"" +
                     number(camera_x + 0.1) + " 0 " + number(camera_height) +
                     "\" rgba=\"1 0 0 1\" contype=\"2\" conaffinity=\"2\"/>",
                 placed("camera", "swarm_disc", "pos=0,0,0 yaw=0 program=world_probe")));
  auto folder = fresh_directory("swarm-disc-camera");
  auto run = run_world(world, 0.2, false, "--camera-dir '" + folder.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::filesystem::path> images;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "camera" / "camera"))
    images.push_back(entry.path());
  ASSERT_FALSE(images.empty());
  std::sort(images.begin(), images.end());
  std::string png = read_file(images.back());
  ASSERT_GT(png.size(), 24u);
  constexpr std::uint32_t width = 160, height = 120;
  EXPECT_EQ(arena::testing::big_endian(png, 16), width);
  EXPECT_EQ(arena::testing::big_endian(png, 20), height);
  auto pixels = arena::testing::png_pixels(png, width, height);
  // Each row after its filter byte.
  ASSERT_EQ(pixels.size(), std::size_t{1 + 3 * width} * height);
  auto red = [&](std::uint32_t column, std::uint32_t row) {
    const unsigned char* rgb = &pixels[row * (1 + 3 * width) + 1 + 3 * column];
    return rgb[0] > 100 && rgb[0] > 2 * rgb[1] && rgb[0] > 2 * rgb[2];
  };
  EXPECT_TRUE(red(width / 2, height / 2));
  EXPECT_TRUE(red(width / 2 - 8, height / 2 - 8));
  EXPECT_TRUE(red(width / 2 + 8, height / 2 + 8));
  for (auto [column, row] :
       {std::pair{4u, 4u}, {width - 4, 4u}, {4u, height - 4}, {width - 4, height - 4}})
    EXPECT_FALSE(red(column, row)) << column << ", " << row;
}

// At rest, the base's inertial unit reads its heading (and that it stands level), its
// accelerometer gravity and its gyro nothing, whichever way it is placed.
TEST(IndoorLaserBase, AtRestItsInertialUnitReadsItsHeadingAndItsAccelerometerGravity) {
  for (double yaw : {0., 30., -120.}) {
    SCOPED_TRACE(yaw);
    auto world = write_temporary(
        "imu.xml",
        world_text("", placed("still", "indoor_laser_base",
                              "pos=0.4,-0.2,0 yaw=" + number(yaw) + " program=wheel_probe")));
    auto run = run_world(world, 1);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    auto records = run.robot("still");
    ASSERT_FALSE(records.empty());
    const json& last = records.back();
    const json& imu = last["inertial_units"]["imu"];
    EXPECT_NEAR(imu[0].get<double>(), 0, 0.002) << last.dump();
    EXPECT_NEAR(imu[1].get<double>(), 0, 0.002) << last.dump();
    EXPECT_NEAR(std::remainder(imu[2].get<double>() - yaw * degree, 2 * std::numbers::pi), 0, 0.002)
        << last.dump();
    const json& acceleration = last["accelerometers"]["accelerometer"];
    EXPECT_NEAR(acceleration[2].get<double>(), 9.81, 0.05) << last.dump();
    EXPECT_NEAR(std::hypot(acceleration[0].get<double>(), acceleration[1].get<double>()), 0, 0.05)
        << last.dump();
    for (const json& rate : last["gyros"]["gyro"]) EXPECT_NEAR(rate.get<double>(), 0, 0.01);
  }
}

// Two discs, one sending each step and one listening: the listener hears the sender within the
// radio's 50 cm and not beyond.
struct RadioCase {
  const char* name;
  double apart;  // metres between the two antennas
  bool heard;
  friend void PrintTo(const RadioCase& c, std::ostream* out) {
    *out << c.apart << " m apart: " << (c.heard ? "heard" : "not heard");
  }
};

class SwarmDiscRadio : public ::testing::TestWithParam<RadioCase> {};

TEST_P(SwarmDiscRadio, ReachesAsFarAsItsRange) {
  const RadioCase& c = GetParam();
  auto world = write_temporary(
      std::string(c.name) + ".xml",
      world_text("", placed("chatter_1", "swarm_disc", "pos=0,0,0 yaw=0 program=world_probe") +
                         placed("listener", "swarm_disc",
                                "pos=" + number(c.apart) + ",0,0 yaw=180 program=world_probe")));
  auto run = run_world(world, 1);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  int received = 0, sent = 0;
  for (const json& record : run.robot("listener")) received += record.contains("received");
  for (const json& record : run.robot("chatter_1")) sent += record.contains("sent");
  EXPECT_GT(sent, 10);
  if (c.heard)
    EXPECT_GT(received, 10);
  else
    EXPECT_EQ(received, 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, SwarmDiscRadio,
                         ::testing::Values(RadioCase{"near", 0.2, true},
                                           RadioCase{"within", 0.45, true},
                                           RadioCase{"beyond", 0.55, false}),
                         arena::testing::case_name);

// --- Driving -----------------------------------------------------------------------------------

// A model driven by wheel_probe at constant speeds for six seconds, placed at 30 degrees so that
// nothing lines up with the world's axes; its speed and turn rate from the second second on, and
// its encoders' rates, against its section's table within 1 %.
struct DriveCase {
  const char* name;
  const char* model;
  const char* drive;  // drive=wheels or drive=planar
  int left, right;    // program speeds
  double speed;       // m/s along its heading
  double turn_rate;   // rad/s counter-clockwise
  double speed_unit;  // rad/s of wheel rotation per program speed unit
  int most;           // the program speed the motors hold a faster one at
  bool encoders;      // whether the model has left_encoder and right_encoder
  friend void PrintTo(const DriveCase& c, std::ostream* out) {
    *out << c.model << " " << c.drive << " (" << c.left << ", " << c.right << ")";
  }
};

constexpr double disc_unit = 0.0062832, base_unit = 0.02, bumper_unit = 0.1, scout_unit = 0.5,
                 gripper_unit = 0.25;
// The bumper disc's, the scout's and the gripper base's motors hold no speed: any program speed (a
// 16-bit number) is the wheels'.
constexpr int no_most = 32767;

const DriveCase drive_cases[] = {
    {"disc_wheels_ahead", "swarm_disc", "wheels", 500, 500, 0.062832, 0, disc_unit, 1000, true},
    {"disc_planar_ahead", "swarm_disc", "planar", 500, 500, 0.062832, 0, disc_unit, 1000, true},
    {"disc_wheels_back", "swarm_disc", "wheels", -300, -300, -0.037699, 0, disc_unit, 1000, true},
    {"disc_planar_back", "swarm_disc", "planar", -300, -300, -0.037699, 0, disc_unit, 1000, true},
    {"disc_wheels_spin", "swarm_disc", "wheels", -500, 500, 0, 2.3710, disc_unit, 1000, true},
    {"disc_planar_spin", "swarm_disc", "planar", -500, 500, 0, 2.3710, disc_unit, 1000, true},
    {"disc_wheels_held", "swarm_disc", "wheels", 2000, 2000, 0.125664, 0, disc_unit, 1000, true},
    {"disc_planar_held", "swarm_disc", "planar", 2000, 2000, 0.125664, 0, disc_unit, 1000, true},
    {"base_wheels_ahead", "indoor_laser_base", "wheels", 500, 500, 0.5, 0, base_unit, 700, true},
    {"base_planar_ahead", "indoor_laser_base", "planar", 500, 500, 0.5, 0, base_unit, 700, true},
    {"base_wheels_back", "indoor_laser_base", "wheels", -200, -200, -0.2, 0, base_unit, 700, true},
    {"base_planar_back", "indoor_laser_base", "planar", -200, -200, -0.2, 0, base_unit, 700, true},
    {"base_wheels_spin", "indoor_laser_base", "wheels", -300, 300, 0, 2.0690, base_unit, 700, true},
    {"base_planar_spin", "indoor_laser_base", "planar", -300, 300, 0, 2.0690, base_unit, 700, true},
    {"base_wheels_curve", "indoor_laser_base", "wheels", 200, 400, 0.3, 0.6897, base_unit, 700,
     true},
    {"base_planar_curve", "indoor_laser_base", "planar", 200, 400, 0.3, 0.6897, base_unit, 700,
     true},
    {"base_wheels_held", "indoor_laser_base", "wheels", 1000, 1000, 0.7, 0, base_unit, 700, true},
    {"base_planar_held", "indoor_laser_base", "planar", 1000, 1000, 0.7, 0, base_unit, 700, true},
    {"scout_wheels_ahead", "scout_base_16", "wheels", 10, 10, 0.1, 0, scout_unit, no_most, false},
    {"scout_planar_ahead", "scout_base_16", "planar", 10, 10, 0.1, 0, scout_unit, no_most, false},
    {"scout_wheels_spin", "scout_base_16", "wheels", 10, -10, 0, -2.3810, scout_unit, no_most,
     false},
    {"scout_planar_spin", "scout_base_16", "planar", 10, -10, 0, -2.3810, scout_unit, no_most,
     false},
    {"gripper_wheels_ahead", "gripper_arm_base", "wheels", 20, 20, 0.15, 0, gripper_unit, no_most,
     false},
    {"gripper_planar_ahead", "gripper_arm_base", "planar", 20, 20, 0.15, 0, gripper_unit, no_most,
     false},
    {"gripper_wheels_turn", "gripper_arm_base", "wheels", -2, 2, 0, 0.21429, gripper_unit, no_most,
     false},
    {"gripper_planar_turn", "gripper_arm_base", "planar", -2, 2, 0, 0.21429, gripper_unit, no_most,
     false},
    {"bumper_wheels_ahead", "bumper_disc", "wheels", 100, 100, 0.2, 0, bumper_unit, no_most, false},
    {"bumper_planar_ahead", "bumper_disc", "planar", 100, 100, 0.2, 0, bumper_unit, no_most, false},
    {"bumper_wheels_spin", "bumper_disc", "wheels", -100, 100, 0, 4.7619, bumper_unit, no_most,
     false},
    {"bumper_planar_spin", "bumper_disc", "planar", -100, 100, 0, 4.7619, bumper_unit, no_most,
     false},
};

// As docs/robots.md allows: 1 % of what the table gives, and 0.0005 m/s or rad/s more (for a
// rate the table gives as 0).
double within(double expected) {
  return 0.01 * std::abs(expected) + 0.0005;
}

class ModelDrive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(ModelDrive, GoesAtItsDocumentedSpeedAndTurnRate) {
  const DriveCase& c = GetParam();
  constexpr double start_yaw = 30, duration = 6, settled = 1;
  auto world =
      write_temporary(std::string(c.name) + ".xml",
                      world_text("",
                                 placed("driven", c.model,
                                        "yaw=" + number(start_yaw) +
                                            " program=wheel_probe args=" + std::to_string(c.left) +
                                            "," + std::to_string(c.right) + " drive=" + c.drive),
                                 compiler_of(c.model)));
  auto run = run_world(world, duration);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto records = run.robot("driven");
  ASSERT_GT(records.size(), 50u);
  // Along its heading step by step, and turned, from the settled record on.
  std::size_t from = 0;
  while (from < records.size() && records[from]["time"].get<double>() < settled) ++from;
  ASSERT_LT(from + 10, records.size());
  double along = 0, turned = 0;
  for (std::size_t i = from + 1; i < records.size(); ++i) {
    const json &before = records[i - 1], &now = records[i];
    double yaw = before["yaw"].get<double>();
    along += (now["x"].get<double>() - before["x"].get<double>()) * std::cos(yaw) +
             (now["y"].get<double>() - before["y"].get<double>()) * std::sin(yaw);
    turned += std::remainder(now["yaw"].get<double>() - yaw, 2 * std::numbers::pi);
  }
  const json &first = records[from], &last = records.back();
  double elapsed = last["time"].get<double>() - first["time"].get<double>();
  EXPECT_NEAR(along / elapsed, c.speed, within(c.speed)) << last.dump();
  EXPECT_NEAR(turned / elapsed, c.turn_rate, within(c.turn_rate)) << last.dump();
  // It stays on the floor, upright.
  for (const json& record : records) ASSERT_LT(record["tilt"].get<double>(), 0.02) << record.dump();
  // The encoders turn at the wheels' speeds, held at the motors' most.
  if (!c.encoders) return;
  int left = std::clamp(c.left, -c.most, c.most), right = std::clamp(c.right, -c.most, c.most);
  for (auto [encoder, speed] : {std::pair{"left_encoder", left}, {"right_encoder", right}}) {
    double rate = (last["position_sensors"][encoder].get<double>() -
                   first["position_sensors"][encoder].get<double>()) /
                  elapsed;
    EXPECT_NEAR(rate, speed * c.speed_unit, within(speed * c.speed_unit)) << encoder;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ModelDrive, ::testing::ValuesIn(drive_cases),
                         arena::testing::case_name);

// --- Meeting each other -----------------------------------------------------------------------

// One model driven straight at another that stands 20 cm beyond its reach: whatever the pair,
// their shells meet (each lists the other among its contacts) and neither passes into the other,
// as docs/robots.md's collision bits promise.
struct MeetingCase {
  const char* name;
  const char* mover;
  double mover_reach;  // metres from its middle to its shell's edge
  int speed;           // both wheels
  const char* standing;
  double standing_reach;
  friend void PrintTo(const MeetingCase& c, std::ostream* out) {
    *out << c.mover << " drives into " << c.standing;
  }
};

constexpr double disc_reach = 0.0365, bumper_reach = 0.05, base_reach = 0.175;

class ModelsMeet : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(ModelsMeet, AndNeitherPassesIntoTheOther) {
  const MeetingCase& c = GetParam();
  double apart = c.mover_reach + c.standing_reach + 0.2;
  auto world = write_temporary(
      std::string(c.name) + ".xml",
      world_text("", placed("mover", c.mover,
                            "yaw=0 program=wheel_probe args=" + std::to_string(c.speed) + "," +
                                std::to_string(c.speed)) +
                         placed("standing", c.standing,
                                "pos=" + number(apart) + ",0," +
                                    (std::string(c.standing) == "bumper_disc" ? "0.03" : "0") +
                                    " yaw=90 program=wheel_probe")));
  auto run = run_world(world, 5);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto mover = run.robot("mover"), standing = run.robot("standing");
  ASSERT_EQ(mover.size(), standing.size());
  bool met = false;
  double closest = apart;
  for (std::size_t i = 0; i < mover.size(); ++i) {
    for (const json& contact : mover[i]["contacts"]) met |= contact == "standing";
    closest =
        std::min(closest, std::hypot(mover[i]["x"].get<double>() - standing[i]["x"].get<double>(),
                                     mover[i]["y"].get<double>() - standing[i]["y"].get<double>()));
  }
  EXPECT_TRUE(met) << mover.back().dump();
  EXPECT_GT(closest, c.mover_reach + c.standing_reach - 0.003);
  EXPECT_LT(closest, c.mover_reach + c.standing_reach + 0.003);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ModelsMeet,
    ::testing::Values(MeetingCase{"swarm_disc_into_swarm_disc", "swarm_disc", disc_reach, 800,
                                  "swarm_disc", disc_reach},
                      MeetingCase{"swarm_disc_into_bumper_disc", "swarm_disc", disc_reach, 800,
                                  "bumper_disc", bumper_reach},
                      MeetingCase{"bumper_disc_into_swarm_disc", "bumper_disc", bumper_reach, 50,
                                  "swarm_disc", disc_reach},
                      MeetingCase{"swarm_disc_into_the_base", "swarm_disc", disc_reach, 800,
                                  "indoor_laser_base", base_reach},
                      MeetingCase{"the_base_into_a_swarm_disc", "indoor_laser_base", base_reach,
                                  200, "swarm_disc", disc_reach}),
    arena::testing::case_name);

// --- The docs ----------------------------------------------------------------------------------

// docs/robots.md names every model in its table, has a section of its own for each, and each
// section's picture is there.
TEST(RobotDocs, DescribeAndPictureEveryModel) {
  std::string docs = read_file(source_directory() / "docs/robots.md");
  ASSERT_FALSE(docs.empty());
  for (const std::string& model : model_names()) {
    SCOPED_TRACE(model);
    EXPECT_NE(docs.find("| [`" + model + "`](#" + model + ") |"), std::string::npos)
        << "no row in the table of models";
    EXPECT_NE(docs.find("\n## " + model + "\n"), std::string::npos) << "no section";
    std::string picture = "pictures/robot_" + model + ".png";
    EXPECT_NE(docs.find("](" + picture + ")"), std::string::npos) << "no picture in its section";
    EXPECT_TRUE(std::filesystem::exists(source_directory() / "docs" / picture)) << picture;
  }
}

// The world of three models that docs/robots.md shows, as the docs show it: the file itself.
TEST(RobotDocs, ShowTheShowcaseWorldAsItIs) {
  std::string docs = read_file(source_directory() / "docs/robots.md");
  std::string world = read_file(source_directory() / "worlds/robots_showcase.xml");
  ASSERT_FALSE(world.empty());
  auto section = docs.find("\n## A world of three models\n");
  ASSERT_NE(section, std::string::npos);
  auto begin = docs.find("```xml\n", section);
  ASSERT_NE(begin, std::string::npos);
  begin += 7;
  auto end = docs.find("```\n", begin);
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(docs.substr(begin, end - begin), world);
}

// The showcase runs: the base follows the walls without touching them, and the twelve copies of
// the swarm disc and the bumper disc drive about, bumping into things, all of them upright.
TEST(RobotsShowcase, RunsItsThreeModelsAndTheCopiesOfOne) {
  auto run = run_world(source_directory() / "worlds/robots_showcase.xml", 20);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> robots = {"base", "bumper"};
  for (int k = 0; k < 12; ++k) robots.push_back("disc_" + std::to_string(k));
  std::set<std::string> recorded;
  for (const json& record : run.records) recorded.insert(record["robot"].get<std::string>());
  EXPECT_EQ(recorded, std::set<std::string>(robots.begin(), robots.end()));
  int bumps = 0;
  for (const std::string& robot : robots) {
    SCOPED_TRACE(robot);
    auto records = run.robot(robot);
    ASSERT_GT(records.size(), 100u);
    double path = 0;
    for (std::size_t i = 1; i < records.size(); ++i) {
      const json &before = records[i - 1], &now = records[i];
      path += std::hypot(now["x"].get<double>() - before["x"].get<double>(),
                         now["y"].get<double>() - before["y"].get<double>());
      ASSERT_LT(now["tilt"].get<double>(), 0.1) << now.dump();
      ASSERT_LT(std::abs(now["x"].get<double>()), 1.5) << now.dump();
      ASSERT_LT(std::abs(now["y"].get<double>()), 1.0) << now.dump();
      if (robot == "base") {
        for (const json& contact : now["contacts"])
          EXPECT_NE(contact.get<std::string>().rfind("wall_", 0), 0u) << now.dump();
      }
      if (now.contains("touch")) bumps += now["touch"]["bumper"].get<int>();
    }
    // 10 cm/s for the base and the swarm discs, 20 cm/s for the bumper disc, less their turns.
    EXPECT_GT(path, robot == "base" ? 1.5 : 0.5);
  }
  EXPECT_GT(bumps, 0);
}

}  // namespace
