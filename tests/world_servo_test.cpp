// Servos in the physics world (tests/worlds/servos.xml, driven by tests/programs/servo_probe.cpp):
// a target is reached no faster than the servo's speed limit and held, a target beyond the range
// stops at its end, the force stays within the servo's limit, the controller reads what the
// recording shows; and a supervisor sees servo nodes relative to their parents, in its own frame,
// and sets them through their joints.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "arena/world/loading/world_file.h"
#include "arena/world/physics/supervisor_access.h"
#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::WorldRun;
using nlohmann::json;

// Long enough for every step of the probe's plan (the last at step 80 of 64 ms) and a settling.
constexpr double duration = 6.4;

std::filesystem::path servo_world() {
  return source_directory() / "tests" / "worlds" / "servos.xml";
}

const WorldRun& servo_run() {
  static const WorldRun run = run_world(servo_world(), duration, true);
  return run;
}

// A servo's measured position at each of the arm's recording lines, with the line's time.
struct Sample {
  double time;
  double position;
};

std::vector<Sample> servo_samples(const WorldRun& run, const std::string& servo) {
  std::vector<Sample> samples;
  for (const json& line : run.robot("arm"))
    samples.push_back({line["time"].get<double>(), line["servos"][servo].get<double>()});
  return samples;
}

double position_at_step(const WorldRun& run, const std::string& servo, int step) {
  for (const json& line : run.robot("arm"))
    if (line["step"] == step) return line["servos"][servo].get<double>();
  ADD_FAILURE() << "no recording line of step " << step;
  return NAN;
}

TEST(Servo, AStepTargetIsReachedNoFasterThanItsSpeedLimitAndThenHeld) {
  const WorldRun& run = servo_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // The shoulder (max_velocity 0.5 rad/s) is told 0.8 at its first step, at 0.064 s.
  constexpr double max_velocity = 0.5, target = 0.8, told_at = 0.064, slack = 2e-3;
  auto samples = servo_samples(run, "shoulder");
  ASSERT_GT(samples.size(), 90u);
  double fastest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& sample = samples[i];
    EXPECT_LE(sample.position, max_velocity * std::max(0.0, sample.time - told_at) + slack)
        << "at " << sample.time << " s";
    if (i == 0) continue;
    double speed =
        (sample.position - samples[i - 1].position) / (sample.time - samples[i - 1].time);
    EXPECT_LE(std::fabs(speed), max_velocity + slack / 0.064) << "at " << sample.time << " s";
    fastest = std::max(fastest, speed);
  }
  EXPECT_GT(fastest, 0.9 * max_velocity) << "the servo should move at about its limit";
  // Reached by 1.6 s of travel and a settling; held from then on, through the NaN targets (steps
  // 50 to 55) and the supervisor's get and set (steps 60 to 63).
  for (const Sample& sample : samples)
    if (sample.time >= 2.5) {
      EXPECT_NEAR(sample.position, target, 0.01) << "at " << sample.time;
    }
}

TEST(Servo, ATargetBeyondTheRangeStopsAtItsEnd) {
  const WorldRun& run = servo_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // The elbow's binding narrows its joint's range [-1, 1] to [-0.5, 0.5]; it is told 5 at step 40.
  for (const Sample& sample : servo_samples(run, "elbow"))
    EXPECT_LE(sample.position, 0.5 + 2e-3) << "at " << sample.time << " s";
  EXPECT_NEAR(position_at_step(run, "elbow", 79), 0.5, 0.01);
}

TEST(Servo, TheControllerReadsTheMeasuredPositionsThatTheRecordingShows) {
  const WorldRun& run = servo_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::map<int, json> lines;
  for (const json& line : run.robot("arm")) lines[line["step"].get<int>()] = line;
  auto console = run.console_lines("arm");
  ASSERT_GT(console.size(), 90u);
  for (const std::string& text : console) {
    std::istringstream values(text);
    int step;
    float read[3];
    values >> step >> read[0] >> read[1] >> read[2];
    ASSERT_TRUE(values) << text;
    ASSERT_TRUE(lines.count(step)) << text;
    const json& servos = lines[step]["servos"];
    const char* names[3] = {"shoulder", "elbow", "lift"};
    // The recording writes each 32-bit position as the shortest decimal that reads back as it.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(read[i], servos[names[i]].get<float>()) << names[i] << " at step " << step;
  }
  // The positions move: a reading stuck at 0 would not show the servos at all.
  EXPECT_GT(lines.rbegin()->second["servos"]["shoulder"].get<double>(), 0.7);
}

TEST(Servo, ATargetThatIsNotFiniteIsIgnoredAndSaidOnce) {
  const WorldRun& run = servo_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  const std::string notice =
      "arena: robot 'arm': servo 'shoulder': a target that is not a finite number is ignored";
  auto first = run.errors.find(notice);
  ASSERT_NE(first, std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find(notice, first + 1), std::string::npos) << run.errors;
  EXPECT_NEAR(position_at_step(run, "shoulder", 58), 0.8, 0.01);
}

// A <default> that limits every position actuator's control to [-0.4, 0.4]: MuJoCo clamps the
// servos' setpoints there. Each servo whose range reaches beyond it is told once at load, with
// both ranges and the fix; the lift's range [0, 0.1] lies within it.
struct NarrowControlCase {
  std::string servo;
  std::string notice;  // empty: none for this servo
};

TEST(Servo, AControlRangeNarrowerThanItsRangeIsSaidOnceAtLoad) {
  auto world = world_variant(
      servo_world(), "servos_narrow_control.xml",
      {{"<worldbody>",
        R"(<default><position ctrllimited="true" ctrlrange="-0.4 0.4"/></default><worldbody>)"}});
  WorldRun run = run_world(world, 0.2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const NarrowControlCase& c : std::vector<NarrowControlCase>{
           {"shoulder",
            "custom text 'device:arm:shoulder': servo 'shoulder': actuator 'shoulder_motor' has "
            "ctrlrange [-0.4, 0.4] (perhaps from a <default>), narrower than the servo's range "
            "[-1, 1] (joint 'shoulder' has [-1, 1]): the servo stops short of targets beyond "
            "[-0.4, 0.4]; give the actuator ctrlrange=\"-1 1\" or ctrllimited=\"false\""},
           {"elbow",
            "servo 'elbow': actuator 'elbow_motor' has ctrlrange [-0.4, 0.4] (perhaps from a "
            "<default>), narrower than the servo's range [-0.5, 0.5] (joint 'elbow' has [-1, 1])"},
           {"lift", ""}}) {
    SCOPED_TRACE(c.servo);
    std::string said = "servo '" + c.servo + "': actuator";
    auto first = run.errors.find(said);
    EXPECT_EQ(first != std::string::npos, !c.notice.empty()) << run.errors;
    if (c.notice.empty()) continue;
    EXPECT_NE(run.errors.find(c.notice), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(said, first + 1), std::string::npos) << run.errors;
  }
}

// The shipped servo world limits no control: nothing to say.
TEST(Servo, AnUnlimitedControlIsNotSaid) {
  const WorldRun& run = servo_run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors.find("ctrlrange"), std::string::npos) << run.errors;
}

// The lift carries 1 kg (9.81 N of weight) towards 0.05 m: with 30 N it rises there, held a few
// millimetres below by its gain; with 5 N it cannot leave the bottom of its range.
struct ForceCase {
  const char* name;
  std::string max_force;
  double low, high;  // where the lift ends
  friend void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }
};

class ServoForce : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ServoForce, PushesWithNoMoreThanItsMaximumForce) {
  const ForceCase& c = GetParam();
  auto world = world_variant(
      servo_world(), "force.xml",
      {{"actuator=lift_motor max_force=30", "actuator=lift_motor max_force=" + c.max_force}});
  auto run = run_world(world, 2);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto samples = servo_samples(run, "lift");
  ASSERT_FALSE(samples.empty());
  EXPECT_GE(samples.back().position, c.low);
  EXPECT_LE(samples.back().position, c.high);
}

INSTANTIATE_TEST_SUITE_P(Limits, ServoForce,
                         ::testing::Values(ForceCase{"strong", "30", 0.04, 0.05},
                                           ForceCase{"weak", "5", -0.001, 0.002}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the supervisor printed: node name -> 7 values, for lines with the label.
std::map<std::string, std::vector<double>> printed_poses(const WorldRun& run,
                                                         const std::string& label) {
  std::map<std::string, std::vector<double>> poses;
  for (const std::string& text : run.console_lines("overseer")) {
    std::istringstream values(text);
    std::string word, node;
    values >> word >> node;
    if (word != label) continue;
    std::vector<double> pose(7);
    for (double& value : pose) values >> value;
    EXPECT_TRUE(values) << text;
    poses[node] = pose;
  }
  return poses;
}

void expect_pose(const std::vector<double>& pose, const std::vector<double>& expected,
                 const std::string& what) {
  ASSERT_EQ(pose.size(), 7u) << what;
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(pose[i], expected[i], 1e-4) << what << " value " << i;
}

// The supervisor sees the world in its frame: z-up as the world is, or y-up, where a world point
// (x, y, z) is seen as (x, z, -y).
struct FrameCase {
  const char* name;
  std::string binding;  // what the overseer's binding says of its frame
  bool y_up;
  friend void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }
};

class SupervisorFrame : public ::testing::TestWithParam<FrameCase> {
 protected:
  // One run per frame, shared by the tests of that frame.
  const WorldRun& run() const {
    static std::map<std::string, WorldRun> runs;
    auto [found, fresh] = runs.try_emplace(GetParam().name);
    if (fresh) {
      auto world = world_variant(servo_world(), std::string(GetParam().name) + ".xml",
                                 {{"supervisor=true", "supervisor=true " + GetParam().binding}});
      found->second = run_world(world, duration, true);
    }
    return found->second;
  }
  // A world vector as the supervisor sees it.
  std::vector<double> seen(double x, double y, double z) const {
    if (GetParam().y_up) return {x, z, -y};
    return {x, y, z};
  }
  std::vector<double> pose(std::vector<double> translation, std::vector<double> axis,
                           double angle) const {
    auto t = seen(translation[0], translation[1], translation[2]);
    auto a = seen(axis[0], axis[1], axis[2]);
    return {t[0], t[1], t[2], a[0], a[1], a[2], angle};
  }
};

TEST_P(SupervisorFrame, RobotNodesHaveWorldPosesAndServoNodesPosesRelativeToTheirParents) {
  const WorldRun& run = this->run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto got = printed_poses(run, "got");
  // ARM stands upright at (0, 0, 0.1), turned 0.7 rad about the world's vertical.
  expect_pose(got["ARM"], pose({0, 0, 0.1}, {0, 0, 1}, 0.7), "ARM");
  // Each servo node sits where its parent's frame puts it, turned by its joint about the
  // vertical axis (a slide moves it up instead); step 61 is when the supervisor's request came.
  expect_pose(got["upper"], pose({0.05, 0, 0.05}, {0, 0, 1}, position_at_step(run, "shoulder", 61)),
              "upper");
  expect_pose(got["forearm"], pose({0.3, 0, 0}, {0, 0, 1}, position_at_step(run, "elbow", 61)),
              "forearm");
  expect_pose(got["slider"], pose({-0.15, 0, position_at_step(run, "lift", 61)}, {0, 0, 1}, 0),
              "slider");
}

TEST_P(SupervisorFrame, SettingEveryNodeToThePoseItGotKeepsItThere) {
  const WorldRun& run = this->run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto got = printed_poses(run, "got"), again = printed_poses(run, "again");
  ASSERT_EQ(got.size(), 4u) << run.console;
  // The slider carries its weight on its servo's gain: set where it was, it holds there as its
  // setpoint and sags by weight / kp (9.81 N / 2000 N/m, 4.9 mm) below it, as it did below the
  // first one. Its height is checked apart; every other value comes back as it was.
  double sag = 9.81 / 2000;
  std::vector<double> slider = again["slider"];
  ASSERT_EQ(slider.size(), 7u);
  std::size_t up = GetParam().y_up ? 1 : 2;
  EXPECT_LE(slider[up], got["slider"][up] + 1e-4);
  EXPECT_GE(slider[up], got["slider"][up] - sag - 1e-3);
  slider[up] = got["slider"][up];
  again["slider"] = slider;
  for (const auto& [node, pose] : got) expect_pose(again[node], pose, node);
}

TEST_P(SupervisorFrame, SettingAServoNodeMovesItsJointThereAndItsServoHoldsIt) {
  const WorldRun& run = this->run();
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  // At step 80 the overseer turns forearm to -0.3 about its axis; the elbow's own target was 0.5.
  for (const json& line : run.robot("arm"))
    if (line["step"].get<int>() >= 82) {
      EXPECT_NEAR(line["servos"]["elbow"].get<double>(), -0.3, 0.01) << "step " << line["step"];
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SupervisorFrame,
                         ::testing::Values(FrameCase{"default", "", false},
                                           FrameCase{"z_up", "frame=z_up", false},
                                           FrameCase{"y_up", "frame=y_up", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The projection of a servo node's pose onto its joint, on bodies turned in their parents, with
// joints whose rest position (ref) is not 0: the pose a joint position gives projects back onto
// that position, and a hinge takes only the twist about its axis from a pose turned otherwise too.
const char* projection_model = R"(<mujoco>
  <compiler angle="radian"/>
  <worldbody>
    <body name="base" pos="0.2 0.1 0.3" euler="0.3 -0.2 1.1">
      <joint type="free"/>
      <geom type="sphere" size="0.05"/>
      <body name="turned" pos="0.1 0.2 0.05" euler="0.5 0.4 -0.7">
        <joint name="hinge" type="hinge" axis="0.3 -0.5 0.8" pos="0.02 0 0.01" ref="0.4"
               limited="true" range="-3 5"/>
        <geom type="sphere" size="0.02"/>
      </body>
      <body name="moved" pos="-0.1 0 0.05" euler="0 0.6 0.2">
        <joint name="slide" type="slide" axis="1 1 0" ref="0.01"/>
        <geom type="sphere" size="0.02"/>
      </body>
      <body name="spun" pos="0 -0.1 0">
        <joint name="spin" type="hinge" axis="0 0 1"/>
        <geom type="sphere" size="0.02"/>
      </body>
    </body>
  </worldbody>
</mujoco>
)";

class ServoNodeProjection : public ::testing::Test {
 protected:
  void SetUp() override {
    auto file = arena::testing::write_temporary("projection.xml", projection_model);
    char error[512] = "";
    model_ = mj_loadXML(file.c_str(), nullptr, error, sizeof error);
    ASSERT_NE(model_, nullptr) << error;
    data_ = mj_makeData(model_);
  }
  void TearDown() override {
    if (data_) mj_deleteData(data_);
    if (model_) mj_deleteModel(model_);
  }
  // The node's relative pose with its joint at position.
  arena::world::Pose pose_at(int joint, double position) {
    data_->qpos[model_->jnt_qposadr[joint]] = position;
    mj_kinematics(model_, data_);
    return arena::world::relative_pose(model_, data_, model_->jnt_bodyid[joint]);
  }
  int joint(const char* name) { return mj_name2id(model_, mjOBJ_JOINT, name); }

  mjModel* model_ = nullptr;
  mjData* data_ = nullptr;
};

TEST_F(ServoNodeProjection, APoseThatTheJointMadeProjectsBackOntoItsPosition) {
  for (const char* name : {"hinge", "slide", "spin"}) {
    int id = joint(name);
    ASSERT_GE(id, 0);
    EXPECT_EQ(arena::world::servo_node_joint(model_, model_->jnt_bodyid[id]), id) << name;
    for (double position : {-2.5, -0.3, 0.0, 0.4, 1.2, 3.0}) {
      arena::world::Pose pose = pose_at(id, position);
      EXPECT_NEAR(arena::world::joint_position_for(model_, data_, id, pose), position, 1e-5)
          << name << " at " << position;
    }
  }
}

TEST_F(ServoNodeProjection, AHingeTakesTheTurnNearestItsPositionThatItsRangeHolds) {
  int hinge = joint("hinge");
  auto projected_from = [&](double position, double current) {
    arena::world::Pose pose = pose_at(hinge, position);
    data_->qpos[model_->jnt_qposadr[hinge]] = current;
    return arena::world::joint_position_for(model_, data_, hinge, pose);
  };
  // The range [-3, 5] holds both 4.5 and 4.5 - 2 pi, the same rotation.
  EXPECT_NEAR(projected_from(4.5, 4.0), 4.5, 1e-5);
  EXPECT_NEAR(projected_from(4.5, -1.0), 4.5 - 2 * M_PI, 1e-5);
  // 5.5 is past the range's end, but its turn back is within it.
  EXPECT_NEAR(projected_from(5.5, 4.8), 5.5 - 2 * M_PI, 1e-5);
  // The unlimited spin keeps its windings.
  int spin = joint("spin");
  arena::world::Pose pose = pose_at(spin, 7.0);
  EXPECT_NEAR(arena::world::joint_position_for(model_, data_, spin, pose), 7.0, 1e-5);
}

TEST_F(ServoNodeProjection, ARotationOutsideTheRangeStopsAtItsNearestEnd) {
  auto file =
      arena::testing::write_temporary("narrow.xml", R"(<mujoco><compiler angle="radian"/><worldbody>
    <body><joint type="free"/><geom type="sphere" size="0.1"/>
      <body name="flap"><joint name="flap" limited="true" range="-0.5 0.5"/>
        <geom type="sphere" size="0.02"/></body></body></worldbody></mujoco>)");
  char error[512] = "";
  mjModel* model = mj_loadXML(file.c_str(), nullptr, error, sizeof error);
  ASSERT_NE(model, nullptr) << error;
  mjData* data = mj_makeData(model);
  arena::world::Pose pose{0, 0, 0, 0, 0, 1, 2.0f};  // the flap turns about its z axis
  EXPECT_NEAR(arena::world::joint_position_for(model, data, 1, pose), 0.5, 1e-6);
  pose[6] = -2.0f;
  EXPECT_NEAR(arena::world::joint_position_for(model, data, 1, pose), -0.5, 1e-6);
  mj_deleteData(data);
  mj_deleteModel(model);
}

TEST_F(ServoNodeProjection, AHingeTakesOnlyTheTwistAboutItsAxis) {
  // spin turns about its parent's z axis: a pose tilted about x as well keeps its turn about z.
  int spin = joint("spin");
  arena::world::Pose pose = pose_at(spin, 0.0);
  // A rotation of 0.6 about z followed by a small tilt about x, as one axis and angle.
  double half_turn = 0.3, half_tilt = 0.05;
  double w = std::cos(half_turn) * std::cos(half_tilt),
         x = std::cos(half_turn) * std::sin(half_tilt),
         y = std::sin(half_turn) * std::sin(half_tilt),
         z = std::sin(half_turn) * std::cos(half_tilt);
  double sine = std::sqrt(x * x + y * y + z * z);
  pose[3] = static_cast<float>(x / sine), pose[4] = static_cast<float>(y / sine);
  pose[5] = static_cast<float>(z / sine), pose[6] = static_cast<float>(2 * std::atan2(sine, w));
  EXPECT_NEAR(arena::world::joint_position_for(model_, data_, spin, pose), 0.6, 1e-5);
}

TEST(SupervisorFrames, YUpSeesTheWorldTurnedAndBack) {
  using arena::world::Pose;
  using arena::world::SupervisorFrame;
  // A request to stand at x 0.3, height 0.05, z 0.2, upright and turned 1.2 about the vertical.
  Pose seen{0.3f, 0.05f, 0.2f, 0, 1, 0, 1.2f};
  Pose world = arena::world::from_frame(SupervisorFrame::y_up, seen);
  Pose expected{0.3f, -0.2f, 0.05f, 0, 0, 1, 1.2f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(world[i], expected[i]) << "value " << i;
  Pose back = arena::world::to_frame(SupervisorFrame::y_up, world);
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(back[i], seen[i]) << "value " << i;
  Pose same = arena::world::to_frame(SupervisorFrame::z_up, world);
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(same[i], world[i]) << "value " << i;
}

}  // namespace
