// `arena view`: the run shown live in a window, on a virtual display. What a user sees (the
// window's pixels) and does (keys), and that watching changes nothing of the run.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/processes.h"
#include "support/ray_pixels.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/virtual_display.h"
#include "support/world_run.h"

namespace {

// A recording without what the controllers printed: a program that prints its process id prints
// something else in every run.
std::string without_console(const std::string& recording) {
  std::string kept;
  std::size_t start = 0;
  while (start < recording.size()) {
    std::size_t end = recording.find('\n', start);
    if (end == std::string::npos) end = recording.size();
    nlohmann::ordered_json line =
        nlohmann::ordered_json::parse(recording.substr(start, end - start));
    line.erase("console");
    kept += line.dump() + "\n";
    start = end + 1;
  }
  return kept;
}

using arena::testing::ArenaJob;
using arena::testing::eventually;
using arena::testing::fresh_directory;
using arena::testing::process_gone;
using arena::testing::read_file;
using arena::testing::write_temporary;

// A white floor with two robots on it: "callback" (red) runs a die function that prints, "pid"
// (blue) prints its process id. Both take 64 ms control steps.
constexpr const char* two_robot_world = R"(<mujoco>
  <option timestep="0.004" integrator="implicit"/>
  <visual><headlight ambient="0.5 0.5 0.5"/></visual>
  <worldbody>
    <light directional="true" pos="0 0 3" dir="0 0 -1"/>
    <geom name="floor" type="plane" size="0.5 0.5 0.1" rgba="1 1 1 1"/>
    <body name="RED" pos="-0.2 0 0.03">
      <freejoint/>
      <geom type="cylinder" size="0.09 0.02" mass="0.15" rgba="0.9 0 0 1"/>
    </body>
    <body name="BLUE" pos="0.25 0 0.03">
      <freejoint/>
      <geom type="cylinder" size="0.05 0.02" mass="0.15" rgba="0 0 0.9 1"/>
    </body>
  </worldbody>
  <custom>
    <text name="robot:callback" data="program=lifecycle_probe body=RED"/>
    <text name="robot:pid" data="program=lifecycle_probe body=BLUE"/>
  </custom>
</mujoco>
)";

// What the viewer says of itself in its status file.
nlohmann::json status_of(const std::filesystem::path& file) {
  std::string text = read_file(file);
  if (text.empty()) return {};
  return nlohmann::json::parse(text, nullptr, false);
}

class ViewerWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display_ = std::make_unique<arena::testing::VirtualDisplay>(); }
  static void TearDownTestSuite() { display_.reset(); }

  void SetUp() override {
    ASSERT_FALSE(display_->name().empty()) << display_->problem();
    folder_ = fresh_directory("arena-view-test");
    status_ = folder_ / "status.json";
    output_ = folder_ / "out.txt";
    ::setenv("DISPLAY", display_->name().c_str(), 1);
    ::setenv("ARENA_VIEW_STATUS", status_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("ARENA_VIEW_STATUS");
    ::unsetenv("DISPLAY");
  }

  // Starts arena view on the world with more arguments; waits for its window.
  std::unique_ptr<ArenaJob> start(const std::filesystem::path& world,
                                  std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), {"view", world.string()});
    auto job = std::make_unique<ArenaJob>(arguments, output_);
    EXPECT_TRUE(eventually([&] {
      window_ = arena::testing::find_window(display_->name(), "arena view: ");
      return !window_.empty();
    })) << read_file(output_);
    return job;
  }

  // Waits until the viewer's status satisfies the condition; the status then.
  nlohmann::json wait_for(const std::function<bool(const nlohmann::json&)>& condition) {
    nlohmann::json status;
    bool met = eventually(
        [&] {
          status = status_of(status_);
          return status.is_object() && condition(status);
        },
        std::chrono::seconds(60));
    EXPECT_TRUE(met) << "the viewer's status stays " << status.dump() << "\n" << read_file(output_);
    return status;
  }

  bool press(const std::string& key) {
    return arena::testing::press_key(display_->name(), window_, key);
  }

  // Presses a key that closes the window. The viewer may close it between xdotool's press and its
  // release, and xdotool then fails on the release: the key went through when the window, there
  // before, is gone after.
  bool press_closing(const std::string& key) {
    if (!arena::testing::window_exists(display_->name(), window_)) return false;
    return press(key) || !arena::testing::window_exists(display_->name(), window_);
  }

  static std::unique_ptr<arena::testing::VirtualDisplay> display_;
  std::filesystem::path folder_, status_, output_;
  std::string window_;
};

std::unique_ptr<arena::testing::VirtualDisplay> ViewerWindow::display_;

TEST(ViewerWithoutDisplay, SaysSoInOneLineAndSuggestsAVideo) {
  auto output = write_temporary("out.txt", "");
  std::string world =
      (arena::testing::source_directory() / "worlds/braitenberg_scout.xml").string();
  ::unsetenv("DISPLAY");
  ArenaJob arena({"view", world}, output);
  EXPECT_EQ(arena.wait_for_exit(), 2);
  std::string text = read_file(output);
  EXPECT_NE(text.find("DISPLAY is not set"), std::string::npos) << text;
  EXPECT_NE(text.find("arena run " + world + " --video"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST_F(ViewerWindow, DrawsTheFloorAndTheRobotsAndEscEndsEveryControllerCleanly) {
  auto arena = start(write_temporary("two.xml", two_robot_world));
  // The first frames: the world at rest after a few control steps.
  wait_for([](const nlohmann::json& status) { return status["frames"].get<int>() >= 2; });
  auto shot = arena::testing::take_screenshot(display_->name(), window_);
  ASSERT_GT(shot.width, 0);
  std::size_t floor = 0, red = 0, blue = 0;
  for (std::size_t k = 0; k + 2 < shot.rgb.size(); k += 3) {
    int r = shot.rgb[k], g = shot.rgb[k + 1], b = shot.rgb[k + 2];
    if (r > 120 && std::abs(r - g) < 25 && std::abs(g - b) < 25) ++floor;
    if (r > 100 && r > 3 * g && r > 3 * b) ++red;
    if (b > 100 && b > 3 * r && b > 3 * g) ++blue;
  }
  std::size_t pixels = shot.rgb.size() / 3;
  // The floor fills much of the window; each robot shows, the red one the larger.
  EXPECT_GT(floor, pixels / 10) << "floor " << floor << " of " << pixels;
  EXPECT_GT(red, 200u);
  EXPECT_GT(blue, 50u);
  EXPECT_GT(red, blue);

  std::string text = read_file(output_);
  auto found = text.find("[pid] pid ");
  ASSERT_NE(found, std::string::npos) << text;
  pid_t controller = std::stoi(text.substr(found + 10));
  ASSERT_FALSE(process_gone(controller));

  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0);
  text = read_file(output_);
  EXPECT_NE(text.find("[callback] die after "), std::string::npos) << text;
  EXPECT_NE(text.find("arena: stopped: "), std::string::npos) << text;
  EXPECT_TRUE(process_gone(controller)) << "controller " << controller << " outlived the viewer";
}

// Paused at a moment the controllers are served, the run stays there; a step goes on to the next
// such moment, 64 ms later. A run paused and stepped on the way records what an unwatched run
// does.
TEST_F(ViewerWindow, PauseHoldsTheRunAndAStepAdvancesOneControlStep) {
  auto world = write_temporary("two.xml", two_robot_world);
  auto record = folder_ / "watched.jsonl";
  auto arena = start(world, {"--paused", "--duration", "60", "--record", record.string()});
  auto held = [](const nlohmann::json& status) { return status["held"] == true; };
  auto start = wait_for(held);
  EXPECT_EQ(start["physics_step"], 0);

  ASSERT_TRUE(press("Right"));
  auto stepped = wait_for([&](const nlohmann::json& status) {
    return status["held"] == true && status["physics_step"] != 0;
  });
  EXPECT_EQ(stepped["physics_step"], 16);
  EXPECT_NEAR(stepped["time"].get<double>(), 0.064, 1e-9);
  ASSERT_TRUE(press("Right"));
  stepped = wait_for([&](const nlohmann::json& status) {
    return status["held"] == true && status["physics_step"] != 16;
  });
  EXPECT_EQ(stepped["physics_step"], 32);

  // Running again, then paused: it stops where controllers are served, and stays there while
  // frames are drawn.
  ASSERT_TRUE(press("space"));
  wait_for([](const nlohmann::json& status) {
    return status["held"] == false && status["time"].get<double>() > 0.2;
  });
  ASSERT_TRUE(press("space"));
  auto paused = wait_for(held);
  std::int64_t at = paused["physics_step"];
  EXPECT_EQ(at % 16, 0) << "paused between two control steps, at physics step " << at;
  std::int64_t frames = paused["frames"];
  auto later =
      wait_for([&](const nlohmann::json& status) { return status["frames"] > frames + 1; });
  EXPECT_EQ(later["physics_step"], at);
  EXPECT_EQ(later["held"], true);

  // Tab follows the first robot, and the next.
  ASSERT_TRUE(press("Tab"));
  wait_for([](const nlohmann::json& status) { return status["following"] == "callback"; });
  ASSERT_TRUE(press("Tab"));
  wait_for([](const nlohmann::json& status) { return status["following"] == "pid"; });

  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
  auto unwatched = arena::testing::run_world(world, paused["time"].get<double>());
  ASSERT_EQ(unwatched.exit_code, 0) << unwatched.errors;
  // Both robots, at each control step after the first (at time 0) and before the pause.
  EXPECT_EQ(unwatched.records.size(), 2 * (at / 16 - 1));
  EXPECT_EQ(without_console(read_file(record)), without_console(unwatched.recording));
}

TEST_F(ViewerWindow, WatchedAtFullSpeedTheRecordingIsTheUnwatchedOne) {
  auto world = arena::testing::source_directory() / "worlds/braitenberg_scout.xml";
  auto record = folder_ / "watched.jsonl";
  auto arena =
      start(world, {"--duration", "4", "--speed", "max", "--quiet", "--record", record.string()});
  EXPECT_EQ(arena->wait_for_exit(std::chrono::seconds(60)), 0) << read_file(output_);
  auto unwatched = arena::testing::run_world(world, 4);
  ASSERT_EQ(unwatched.exit_code, 0) << unwatched.errors;
  EXPECT_EQ(unwatched.records.size(), 62u);  // 4 s of 64 ms steps, and the step at 0
  EXPECT_EQ(read_file(record), unwatched.recording);
}

// A crowd of robots with many sites each (150 scouts, 2,400 sites) is drawn whole in the window:
// MuJoCo never says that its geom buffer is full.
TEST_F(ViewerWindow, ShowsACrowdWithoutAWarning) {
  auto world = arena::testing::shipped_world_with_copies("braitenberg_scout.xml", "scout2",
                                                         "count=150 region=-3,-3,3,3");
  auto arena = start(world, {"--duration", "0.5", "--speed", "max", "--quiet"});
  EXPECT_EQ(arena->wait_for_exit(std::chrono::seconds(60)), 0) << read_file(output_);
  EXPECT_EQ(read_file(output_).find("warning"), std::string::npos) << read_file(output_);
}

// One process cannot drive OSMesa beside a window's OpenGL: a watched run renders its video and
// its picture in the window's context, and both come out as from arena run.
TEST_F(ViewerWindow, AWatchedRunWritesItsVideoAndPicture) {
  auto video = folder_ / "watched.mp4";
  auto picture = folder_ / "watched.png";
  auto arena = start(write_temporary("two.xml", two_robot_world),
                     {"--duration", "1", "--speed", "max", "--video", video.string(),
                      "--video-size", "160x120", "--picture", picture.string()});
  EXPECT_EQ(arena->wait_for_exit(std::chrono::seconds(60)), 0) << read_file(output_);
  auto report = folder_ / "probe.txt";
  std::string command =
      "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
      "stream=codec_name,width,height,nb_read_frames -of default=noprint_wrappers=1 '" +
      video.string() + "' > '" + report.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(read_file(report), "codec_name=h264\nwidth=160\nheight=120\nnb_read_frames=30\n");
  EXPECT_EQ(read_file(picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// Backspace ends the run (die functions run) and starts it anew: new controllers, time from 0.
TEST_F(ViewerWindow, ResetStartsACleanNewRun) {
  auto arena = start(write_temporary("two.xml", two_robot_world));
  wait_for([](const nlohmann::json& status) { return status["time"].get<double>() > 0.3; });
  std::string before = read_file(output_);
  pid_t first = std::stoi(before.substr(before.find("[pid] pid ") + 10));

  ASSERT_TRUE(press("BackSpace"));
  auto again = wait_for([](const nlohmann::json& status) { return status["run"] == 2; });
  EXPECT_LT(again["time"].get<double>(), 0.3);
  EXPECT_TRUE(eventually([&] { return process_gone(first); }));
  std::string text = read_file(output_);
  EXPECT_NE(text.find("[callback] die after "), std::string::npos) << text;
  // Each run's "pid" controller said its process id: two, and not the same.
  std::vector<std::string> pids;
  for (auto at = text.find("[pid] pid "); at != std::string::npos;
       at = text.find("[pid] pid ", at + 1))
    pids.push_back(text.substr(at + 10, text.find('\n', at) - at - 10));
  ASSERT_EQ(pids.size(), 2u) << text;
  EXPECT_NE(pids[0], pids[1]);

  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

// The status file is JSON whatever the robots are named: a name with quotes and a backslash reads
// back as it is.
TEST_F(ViewerWindow, StatusNamesTheFollowedRobotWhateverItsName) {
  std::string world = two_robot_world;
  const std::string odd_name = "say \"hi\" \\";
  world.replace(world.find("robot:callback"), 14, "robot:say &quot;hi&quot; \\");
  auto arena = start(write_temporary("odd.xml", world), {"--paused"});
  wait_for([](const nlohmann::json& status) { return status["held"] == true; });
  ASSERT_TRUE(press("Tab"));
  auto status = wait_for([](const nlohmann::json& status) { return status["following"] != ""; });
  EXPECT_EQ(status["following"], odd_name);
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

// --hold: at the run's end the window stays on its last frame, paused, until a key closes it.
TEST_F(ViewerWindow, HoldKeepsTheWindowAfterTheRunUntilEsc) {
  auto world = arena::testing::source_directory() / "tests/worlds/ray_wall.xml";
  auto arena = start(world, {"--duration", "0.3", "--speed", "max", "--hold"});
  auto ended = wait_for([](const nlohmann::json& status) { return status["ended"] == true; });
  EXPECT_EQ(ended["held"], true);
  EXPECT_NE(read_file(output_).find("arena: 0.300 s simulated"), std::string::npos)
      << read_file(output_);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_FALSE(process_gone(arena->pid()));
  EXPECT_TRUE(arena::testing::window_exists(display_->name(), window_));
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
  EXPECT_FALSE(arena::testing::window_exists(display_->name(), window_));
}

// R shows the sensors' rays: the distance sensor's to its wall 0.3 m ahead and the laser's middle
// one to its wall 0.4 m behind, along one row of the window (the camera looks along +y).
TEST_F(ViewerWindow, RShowsTheRaysEndingAtTheWalls) {
  auto world = arena::testing::source_directory() / "tests/worlds/ray_wall.xml";
  auto arena = start(world, {"--duration", "0.3", "--speed", "max", "--hold"});
  auto ended = wait_for([](const nlohmann::json& status) { return status["ended"] == true; });
  auto before = arena::testing::take_screenshot(display_->name(), window_);
  ASSERT_GT(before.width, 0);
  EXPECT_EQ(arena::testing::find_ray_row(before.rgb.data(), before.width, before.height).ray_pixels,
            0);
  ASSERT_TRUE(press("r"));
  int frames = ended["frames"].get<int>();
  wait_for([&](const nlohmann::json& status) {
    return status["rays"] == true && status["frames"].get<int>() > frames + 1;
  });
  auto shot = arena::testing::take_screenshot(display_->name(), window_);
  auto rays = arena::testing::find_ray_row(shot.rgb.data(), shot.width, shot.height);
  ASSERT_GE(rays.row, 0) << "no row holds both rays";
  ASSERT_GT(rays.west_length(), 40);
  EXPECT_NEAR(static_cast<double>(rays.east_length()) / rays.west_length(), 0.3 / 0.4, 0.06);
  EXPECT_GE(rays.east_gap, 0);
  EXPECT_LE(rays.east_gap, 3);
  EXPECT_GE(rays.west_gap, 0);
  EXPECT_LE(rays.west_gap, 3);
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

// The followed robot's panel names each device's latest value: the distance sensor's reading
// (0.3 m on a table from 1000 at 0 m to 0 at 0.5 m) and the laser's nearest range and bearing.
TEST_F(ViewerWindow, ThePanelNamesEachDevicesValue) {
  auto world = arena::testing::source_directory() / "tests/worlds/ray_wall.xml";
  auto arena = start(world, {"--duration", "0.3", "--speed", "max", "--hold"});
  wait_for([](const nlohmann::json& status) { return status["ended"] == true; });
  ASSERT_TRUE(press("Tab"));
  auto status = wait_for([](const nlohmann::json& status) {
    return status["top_right"]["names"].get<std::string>().find("distance") != std::string::npos;
  });
  std::string names = status["top_right"]["names"], values = status["top_right"]["values"];
  EXPECT_NE(names.find("distance\n"), std::string::npos) << names;
  EXPECT_NE(values.find("\n400\n"), std::string::npos) << values;
  EXPECT_NE(names.find("laser nearest\n"), std::string::npos) << names;
  EXPECT_NE(values.find("0.400 m at 0 deg\n"), std::string::npos) << values;
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

// The screenshot's pixels of the scan plot's dot colour (light cyan) inside the rectangle (left,
// bottom, width, height from the window's bottom left corner), or in the whole window for none.
int scan_dot_pixels(const arena::testing::Screenshot& shot, const nlohmann::json& rect) {
  int left = 0, top = 0, right = shot.width, bottom = shot.height;
  if (rect.is_array() && rect[2].get<int>() > 0) {
    left = rect[0];
    right = left + rect[2].get<int>();
    bottom = shot.height - rect[1].get<int>();
    top = bottom - rect[3].get<int>();
  }
  int count = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, shot.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, shot.width); ++x) {
      const std::uint8_t* p = shot.rgb.data() + 3 * (static_cast<std::size_t>(y) * shot.width + x);
      count += p[0] < 120 && p[1] > 190 && p[2] > 220;
    }
  return count;
}

// The followed robot's laser scan is plotted below its panel: the ray wall robot's nine rays end
// 0.4 m behind it, within its laser's range of 1 m. A robot without a laser has no plot.
TEST_F(ViewerWindow, PlotsTheFollowedRobotsLaserScan) {
  auto world = arena::testing::source_directory() / "tests/worlds/ray_wall.xml";
  auto arena = start(world, {"--duration", "0.3", "--speed", "max", "--hold"});
  auto ended = wait_for([](const nlohmann::json& status) { return status["ended"] == true; });
  EXPECT_EQ(ended["scan_plot"][2], 0);
  auto before = arena::testing::take_screenshot(display_->name(), window_);
  ASSERT_GT(before.width, 0);
  EXPECT_EQ(scan_dot_pixels(before, nullptr), 0);
  ASSERT_TRUE(press("Tab"));
  auto status = wait_for([](const nlohmann::json& status) {
    return status["scan_plot"].is_array() && status["scan_plot"][2].get<int>() > 0;
  });
  const nlohmann::json rect = status["scan_plot"];
  const nlohmann::json& panel = status["top_right"]["rect"];
  EXPECT_LE(rect[1].get<int>() + rect[3].get<int>(), panel[1].get<int>()) << status.dump();
  EXPECT_EQ(rect[0].get<int>() + rect[2].get<int>(), status["window"][0].get<int>());
  int frames = status["frames"];
  wait_for([&](const nlohmann::json& status) { return status["frames"].get<int>() > frames + 1; });
  auto shot = arena::testing::take_screenshot(display_->name(), window_);
  int inside = scan_dot_pixels(shot, rect);
  // Nine dots of three pixels square, some of them touching.
  EXPECT_GE(inside, 9) << rect.dump();
  EXPECT_EQ(scan_dot_pixels(shot, nullptr), inside) << "dots outside the plot";
  // Behind the robot: in the plot's lower half, 0.4 of the way from its centre to its edge.
  int side = rect[2], top = shot.height - rect[1].get<int>() - side, lowest = -1;
  for (int y = top; y < top + side; ++y)
    for (int x = rect[0].get<int>(); x < rect[0].get<int>() + side; ++x) {
      const std::uint8_t* p = shot.rgb.data() + 3 * (static_cast<std::size_t>(y) * shot.width + x);
      if (p[0] < 120 && p[1] > 190 && p[2] > 220) lowest = y;
    }
  double reach = 1.0 + 0.03;  // the laser's range and its offset from the body
  EXPECT_NEAR(lowest - top - side / 2.0, (0.4 + 0.03) / reach * side / 2, 3);
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

TEST_F(ViewerWindow, ARobotWithoutALaserHasNoScanPlot) {
  auto arena = start(write_temporary("two.xml", two_robot_world), {"--paused"});
  wait_for([](const nlohmann::json& status) { return status["held"] == true; });
  ASSERT_TRUE(press("Tab"));
  auto status = wait_for([](const nlohmann::json& status) {
    return status["top_right"]["names"].get<std::string>().find("program") != std::string::npos;
  });
  int frames = status["frames"];
  status = wait_for(
      [&](const nlohmann::json& status) { return status["frames"].get<int>() > frames + 1; });
  EXPECT_EQ(status["scan_plot"], nlohmann::json::array({0, 0, 0, 0}));
  auto shot = arena::testing::take_screenshot(display_->name(), window_);
  ASSERT_GT(shot.width, 0);
  EXPECT_EQ(scan_dot_pixels(shot, nullptr), 0);
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

// How far down the window's right edge the top right panel reaches: the first row of the
// screenshot's second column from the right that is not the panel's dark grey; -1 for none.
int panel_end(const arena::testing::Screenshot& shot) {
  for (int y = 0; y < shot.height; ++y) {
    const std::uint8_t* p = shot.rgb.data() + 3 * (static_cast<std::size_t>(y) * shot.width +
                                                   static_cast<std::size_t>(shot.width - 2));
    if (std::abs(p[0] - 31) > 8 || std::abs(p[1] - 31) > 8 || std::abs(p[2] - 31) > 8) return y;
  }
  return -1;
}

// A crowd of 150 robots: the panel counts them rather than listing them down past the window's
// edge, and the one followed gets its panel in full, within the window too.
TEST_F(ViewerWindow, ACrowdsPanelStaysWithinTheWindow) {
  auto world = arena::testing::shipped_world_with_copies("braitenberg_scout.xml", "scout2",
                                                         "count=150 region=-3,-3,3,3");
  auto arena = start(world, {"--duration", "0.2", "--speed", "max", "--hold", "--quiet"});
  auto status = wait_for([](const nlohmann::json& status) { return status["ended"] == true; });
  auto within = [](const nlohmann::json& status) {
    const auto& rect = status["top_right"]["rect"];
    int height = status["window"][1];
    EXPECT_GE(rect[1].get<int>(), 0) << status.dump();
    EXPECT_LE(rect[1].get<int>() + rect[3].get<int>(), height) << status.dump();
  };
  within(status);
  EXPECT_NE(status["top_right"]["names"].get<std::string>().find("robots\n"), std::string::npos);
  EXPECT_NE(status["top_right"]["values"].get<std::string>().find("150\n"), std::string::npos);
  auto shot = arena::testing::take_screenshot(display_->name(), window_);
  int end = panel_end(shot);
  EXPECT_GT(end, 0);
  EXPECT_LT(end, shot.height / 2);

  ASSERT_TRUE(press("Tab"));
  status = wait_for([](const nlohmann::json& status) { return status["following"] != ""; });
  status = wait_for([](const nlohmann::json& status) {
    return status["top_right"]["names"].get<std::string>().find("program") != std::string::npos;
  });
  within(status);
  EXPECT_NE(status["top_right"]["values"].get<std::string>().find("150\n"), std::string::npos);
  ASSERT_TRUE(press_closing("Escape"));
  EXPECT_EQ(arena->wait_for_exit(), 0) << read_file(output_);
}

struct StoppedDisplayCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* drawing;  // what the status says once the display is stopped
  bool interrupt;       // Ctrl-C once the display is stopped
  const char* closing;  // what arena says at its end
  friend void PrintTo(const StoppedDisplayCase& c, std::ostream* out) { *out << c.name; }
};

class ViewerOnAStoppedDisplay : public ::testing::TestWithParam<StoppedDisplayCase> {};

// An X server that stops answering (here stopped with SIGSTOP) holds every call into its window.
// The window is dropped with a line that says so, and the run goes on to its end, as an unwatched
// run would, paused or not; a Ctrl-C ends it.
TEST_P(ViewerOnAStoppedDisplay, DropsTheWindowAndTheRunGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  // Mesa's software renderer, which the sanitizers do not instrument, frees and reads memory of
  // its own that AddressSanitizer does not know when its display stops answering (in its
  // rasterising threads and in glfwDestroyWindow): the report is Mesa's, not arena's, and comes in
  // some runs only. The plain build checks this behaviour.
  GTEST_SKIP() << "Mesa's renderer on a stopped display is not sanitizer-clean";
#endif
  const StoppedDisplayCase& c = GetParam();
  arena::testing::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << display.problem();
  auto folder = fresh_directory("arena-view-test");
  auto status = folder / "status.json";
  auto output = folder / "out.txt";
  ::setenv("DISPLAY", display.name().c_str(), 1);
  ::setenv("ARENA_VIEW_STATUS", status.c_str(), 1);
  std::vector<std::string> arguments = {"view",
                                        write_temporary("two.xml", two_robot_world).string()};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  ArenaJob arena(arguments, output);
  ::unsetenv("ARENA_VIEW_STATUS");
  ::unsetenv("DISPLAY");
  ASSERT_TRUE(eventually([&] {
    nlohmann::json now = status_of(status);
    return now.is_object() && now["frames"].get<int>() >= 2 &&
           now.dump().find(c.drawing) != std::string::npos;
  })) << read_file(output);

  ASSERT_EQ(::kill(display.pid(), SIGSTOP), 0);
  if (c.interrupt) {
    // Held, the viewer draws on, up to 60 frames a second: within half a second one is stuck.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(-arena.pid(), SIGINT);
  }
  int exit_code = arena.wait_for_exit(std::chrono::seconds(60));
  ::kill(display.pid(), SIGCONT);
  std::string text = read_file(output);
  EXPECT_EQ(exit_code, 0) << text;
  // Interrupted, the run may end before any call into the window has outlasted its time.
  if (!c.interrupt) {
    EXPECT_NE(text.find("arena: the window stopped answering (display " + display.name() + ")"),
              std::string::npos)
        << text;
  }
  EXPECT_NE(text.find(c.closing), std::string::npos) << text;
  EXPECT_NE(text.find("[callback] die after "), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(ViewerWindow, ViewerOnAStoppedDisplay,
                         ::testing::Values(StoppedDisplayCase{"Paused",
                                                              {"--paused", "--duration", "1"},
                                                              "\"held\":true",
                                                              false,
                                                              "arena: 1.000 s simulated"},
                                           StoppedDisplayCase{"PausedAndInterrupted",
                                                              {"--paused"},
                                                              "\"held\":true",
                                                              true,
                                                              "arena: stopped: "}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
