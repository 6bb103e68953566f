// The viewer's logic without a window: pausing and stepping, the pace of each speed, the keys,
// the console lines kept for a followed robot and the plot of its laser's scan.

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/view/robot_panel.h"
#include "arena/view/run_control.h"
#include "arena/view/run_pace.h"
#include "arena/view/scan_plot.h"
#include "arena/view/view_keys.h"

namespace {

using arena::view::RunControl;
using arena::view::RunPace;
using arena::view::ViewCommand;

// A run whose controllers are served every length physics steps, asked to hold between steps
// as the run loop asks: it goes on from physics step from until it is held; where it is held,
// or -1 when it is not held within limit steps.
std::int64_t run_until_held(RunControl& control, std::int64_t from, int length,
                            std::int64_t limit = 1000) {
  for (std::int64_t step = from; step < from + limit; ++step)
    if (control.hold(step % length == 0)) return step;
  return -1;
}

class ControlSteps : public ::testing::TestWithParam<int> {};

TEST_P(ControlSteps, PauseWaitsForTheNextControlStepAndAStepGoesOnByOne) {
  const int length = GetParam();
  RunControl control;
  EXPECT_EQ(run_until_held(control, 1, length), -1) << "a running run is never held";
  control.toggle_pause();
  std::int64_t paused = run_until_held(control, 1, length);
  EXPECT_EQ(paused, length) << "paused at the first boundary after physics step 1";
  EXPECT_TRUE(control.held());
  // Held, it stays held however often it is asked.
  for (int ask = 0; ask < 5; ++ask) EXPECT_TRUE(control.hold(true));

  control.step();
  EXPECT_EQ(run_until_held(control, paused, length), paused + length);
  control.step();
  control.step();  // a second press before the first step is done: two steps
  EXPECT_EQ(run_until_held(control, paused + length, length), paused + 3 * length);

  control.toggle_pause();
  EXPECT_FALSE(control.paused());
  EXPECT_EQ(run_until_held(control, paused + 3 * length, length), -1);
}

TEST_P(ControlSteps, AStepWhileRunningPausesAtTheNextControlStep) {
  const int length = GetParam();
  RunControl control;
  EXPECT_FALSE(control.hold(false));
  control.step();
  EXPECT_TRUE(control.paused());
  EXPECT_FALSE(control.held());
  EXPECT_EQ(run_until_held(control, 2 * length + 1, length), 3 * length);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ControlSteps, ::testing::Values(1, 2, 16),
                         [](const auto& info) { return "steps_of_" + std::to_string(info.param); });

TEST(RunControl, PauseAgainBeforeTheBoundaryRunsOn) {
  RunControl control;
  control.toggle_pause();
  EXPECT_FALSE(control.hold(false));
  control.toggle_pause();
  EXPECT_FALSE(control.hold(true));
  EXPECT_FALSE(control.paused());
}

TEST(RunPace, LadderGoesFromAQuarterToSixteenTimesThenUnlimited) {
  RunPace pace;
  EXPECT_EQ(pace.label(), "x1");
  std::vector<std::string> up;
  for (int press = 0; press < 6; ++press) {
    pace.faster();
    up.push_back(pace.label());
  }
  EXPECT_EQ(up, (std::vector<std::string>{"x2", "x4", "x8", "x16", "unlimited", "unlimited"}));
  EXPECT_TRUE(pace.unlimited());
  std::vector<std::string> down;
  for (int press = 0; press < 8; ++press) {
    pace.slower();
    down.push_back(pace.label());
  }
  EXPECT_EQ(down,
            (std::vector<std::string>{"x16", "x8", "x4", "x2", "x1", "x0.5", "x0.25", "x0.25"}));
  pace.real_time();
  EXPECT_EQ(pace.factor(), 1);
}

TEST(RunPace, ChoosesASpeedByItsLabel) {
  struct Case {
    const char* label;
    bool valid;
    double factor;
  };
  for (const Case& c : {Case{"x2", true, 2}, Case{"16", true, 16}, Case{"x0.25", true, 0.25},
                        Case{"0.5", true, 0.5}, Case{"max", true, 0}, Case{"x3", false, 1},
                        Case{"fast", false, 1}, Case{"", false, 1}, Case{"x", false, 1}}) {
    RunPace pace;
    EXPECT_EQ(pace.choose(c.label), c.valid) << c.label;
    EXPECT_EQ(pace.factor(), c.factor) << c.label;
  }
}

TEST(RunPace, WaitsUntilTheWallClockCatchesUpWithSimulatedTime) {
  struct Case {
    const char* speed;
    double sim, wall, wait;
  };
  // Anchored at simulated time 2 at wall time 100.
  for (const Case& c : {Case{"x1", 3, 100, 1}, Case{"x1", 3, 100.4, 0.6}, Case{"x2", 3, 100, 0.5},
                        Case{"x0.25", 2.5, 100, 2}, Case{"x16", 18, 100.5, 0.5},
                        Case{"max", 1000, 100, 0}, Case{"x1", 2, 100.1, 0}}) {
    RunPace pace;
    ASSERT_TRUE(pace.choose(c.speed));
    pace.anchor(2, 100);
    EXPECT_NEAR(pace.wait(c.sim, c.wall), c.wait, 1e-9) << c.speed << " " << c.sim;
  }
}

TEST(RunPace, ARunFarBehindTakesUpThePaceFromWhereItIs) {
  RunPace pace;
  pace.anchor(0, 100);
  // A little behind: it catches up (does not wait) and the pace holds.
  EXPECT_EQ(pace.wait(1, 101.2), 0);
  EXPECT_NEAR(pace.wait(1.5, 101.2), 0.3, 1e-9);
  // Far behind (a controller took a second): the pace counts from here.
  EXPECT_EQ(pace.wait(2, 103), 0);
  EXPECT_NEAR(pace.wait(2.5, 103), 0.5, 1e-9);
}

// Drawing a frame in software can take longer than the lag a run normally takes up: the time a
// frame took is caught up, or every frame would cost the run its length and the viewer would fall
// short of its speed.
TEST(RunPace, TheTimeAFrameTookIsCaughtUp) {
  RunPace pace;
  pace.anchor(0, 100);
  pace.allow_lag(2 * 0.4);
  // A 0.4 s frame left the run 0.4 s behind: it goes on at once and the pace still counts from
  // the anchor.
  EXPECT_EQ(pace.wait(0, 100.4), 0);
  EXPECT_EQ(pace.wait(0.3, 100.4), 0);
  EXPECT_NEAR(pace.wait(0.5, 100.4), 0.1, 1e-9);
  // Further behind than that allows, the pace counts from where the run is.
  EXPECT_EQ(pace.wait(1, 102), 0);
  EXPECT_NEAR(pace.wait(1.5, 102), 0.5, 1e-9);
  // A fast frame allows no less than the usual quarter second.
  pace.allow_lag(0.01);
  EXPECT_EQ(pace.wait(1.5, 102.7), 0);
  EXPECT_NEAR(pace.wait(1.9, 102.7), 0.2, 1e-9);
}

TEST(ViewKeys, EachKeyHasItsCommand) {
  struct Case {
    int key, mods;
    ViewCommand command;
  };
  for (const Case& c :
       {Case{GLFW_KEY_SPACE, 0, ViewCommand::pause}, Case{GLFW_KEY_RIGHT, 0, ViewCommand::step},
        Case{GLFW_KEY_BACKSPACE, 0, ViewCommand::reset},
        Case{GLFW_KEY_EQUAL, GLFW_MOD_SHIFT, ViewCommand::faster},
        Case{GLFW_KEY_KP_ADD, 0, ViewCommand::faster}, Case{GLFW_KEY_MINUS, 0, ViewCommand::slower},
        Case{GLFW_KEY_1, 0, ViewCommand::real_time},
        Case{GLFW_KEY_TAB, 0, ViewCommand::follow_next},
        Case{GLFW_KEY_TAB, GLFW_MOD_SHIFT, ViewCommand::follow_previous},
        Case{GLFW_KEY_H, 0, ViewCommand::help}, Case{GLFW_KEY_ESCAPE, 0, ViewCommand::quit},
        Case{GLFW_KEY_A, 0, ViewCommand::none}, Case{GLFW_KEY_LEFT, 0, ViewCommand::none}})
    EXPECT_EQ(arena::view::command_for_key(c.key, c.mods), c.command) << "key " << c.key;
}

TEST(ViewKeys, EveryNamedKeySaysWhatItDoes) {
  for (const auto& binding : arena::view::key_bindings())
    if (*binding.key_name) {
      EXPECT_STRNE(binding.what, "") << binding.key_name;
    }
}

TEST(RobotPanel, KeepsTheLastLinesPrintedAndWaitsForAnUnfinishedOne) {
  arena::view::RobotWatch watch;
  arena::view::add_console_text(watch, "one\ntw", 3);
  EXPECT_EQ(watch.lines, (std::deque<std::string>{"one"}));
  EXPECT_EQ(watch.partial, "tw");
  arena::view::add_console_text(watch, "o\nthree\nfour\n", 3);
  EXPECT_EQ(watch.lines, (std::deque<std::string>{"two", "three", "four"}));
  EXPECT_EQ(watch.partial, "");
  arena::view::add_console_text(watch, "\n", 3);
  EXPECT_EQ(watch.lines, (std::deque<std::string>{"three", "four", ""}));
}

// Readings too many for a line each share lines, as few to a line as fit; every one is shown and
// the head keeps its lines.
TEST(RobotPanel, FitsEveryReadingInTheLinesTheWindowHas) {
  std::vector<arena::view::PanelLine> head = {{"robot", "scout"}, {"steps", "12"}};
  std::vector<arena::view::PanelLine> readings;
  for (int k = 0; k < 16; ++k)
    readings.push_back({"ds" + std::to_string(k), std::to_string(100 + k)});
  for (int lines : {30, 18, 10, 6, 3}) {
    auto fitted = arena::view::fit_panel(head, readings, lines);
    EXPECT_LE(fitted.size(), static_cast<std::size_t>(std::max(lines, 3))) << lines;
    ASSERT_GE(fitted.size(), 3u);
    EXPECT_EQ(fitted[0].value, "scout");
    EXPECT_EQ(fitted[1].value, "12");
    std::string shown;
    for (const auto& line : fitted) shown += line.name + " " + line.value + "|";
    for (const auto& reading : readings)
      EXPECT_NE(shown.find(reading.value), std::string::npos) << lines << ": " << shown;
  }
  EXPECT_EQ(arena::view::fit_panel(head, readings, 30).size(), 18u);
  auto paired = arena::view::fit_panel(head, readings, 10);
  EXPECT_EQ(paired[2].name, "ds0 .. ds1");
  EXPECT_EQ(paired[2].value, "100  101");
}

struct ScanDotCase {
  const char* name;
  std::array<double, 3> direction;  // in the robot's frame
  std::array<double, 3> origin;
  float range;
  double right, ahead;  // the dot expected
  friend void PrintTo(const ScanDotCase& c, std::ostream* out) { *out << c.name; }
};

class ScanDots : public ::testing::TestWithParam<ScanDotCase> {};

// The robot's heading is up and its left is to the left; the laser's range (with its offset from
// the body) reaches the edge, and nothing lands beyond it.
TEST_P(ScanDots, LandWhereTheRayEnds) {
  const ScanDotCase& c = GetParam();
  auto dots = arena::view::scan_dots({c.range}, {c.direction}, c.origin, 2.0);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].right, c.right, 1e-9);
  EXPECT_NEAR(dots[0].ahead, c.ahead, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, ScanDots,
    ::testing::Values(ScanDotCase{"ahead", {1, 0, 0}, {0, 0, 0}, 1, 0, 0.5},
                      ScanDotCase{"left", {0, 1, 0}, {0, 0, 0}, 2, -1, 0},
                      ScanDotCase{"right", {0, -1, 0}, {0, 0, 0}, 0.5, 0.25, 0},
                      ScanDotCase{"behind", {-1, 0, 0}, {0, 0, 0}, 1, 0, -0.5},
                      ScanDotCase{"beyond_the_range", {1, 0, 0}, {0, 0, 0}, 5, 0, 1},
                      ScanDotCase{
                          "from_a_laser_behind_the_body", {-1, 0, 0}, {-0.5, 0, 0}, 1, 0, -0.6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScanDots, RaysWithoutARangeMakeNoDot) {
  auto dots = arena::view::scan_dots({1.0f}, {{1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 1.0);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].ahead, 1, 1e-9);
}

// The plot's square sits at the right edge below the top right panel and above the bottom right
// one, in every window size: it shrinks with the room, and is not drawn where too little is left.
TEST(ScanPlotArea, StaysWithinTheWindowBetweenThePanels) {
  for (int width : {1280, 640, 300, 200, 40})
    for (int height : {800, 400, 200, 90, 10})
      for (int panel_height : {0, 100, 300, 700}) {
        mjrRect above = panel_height > 0 && panel_height < height
                            ? mjrRect{width / 2, height - panel_height, width / 2, panel_height}
                            : mjrRect{0, 0, 0, 0};
        mjrRect below = {width - 100, 0, 100, 30};
        mjrRect area = arena::view::scan_plot_area(width, height, above, below);
        SCOPED_TRACE(::testing::Message() << width << "x" << height << " panel " << panel_height);
        if (area.width == 0) {
          // Hidden only when a square of the least side would not fit.
          int top = above.height > 0 ? above.bottom : height;
          EXPECT_TRUE(width / 4 < arena::view::scan_plot_min_side ||
                      top - 30 - 2 * arena::view::scan_plot_gap < arena::view::scan_plot_min_side);
          continue;
        }
        EXPECT_EQ(area.width, area.height);
        EXPECT_GE(area.width, arena::view::scan_plot_min_side);
        EXPECT_LE(area.width, arena::view::scan_plot_max_side);
        EXPECT_EQ(area.left + area.width, width);
        EXPECT_GE(area.bottom, below.bottom + below.height);
        EXPECT_LE(area.bottom + area.height, above.height > 0 ? above.bottom : height);
        // Every dot, even at the corners, lands inside.
        for (double right : {-1.0, 1.0})
          for (double ahead : {-1.0, 1.0}) {
            auto pixel = arena::view::dot_pixel(area, {right, ahead});
            EXPECT_GE(pixel[0], area.left);
            EXPECT_LT(pixel[0], area.left + area.width);
            EXPECT_GE(pixel[1], area.bottom);
            EXPECT_LT(pixel[1], area.bottom + area.height);
          }
      }
  EXPECT_EQ(arena::view::scan_plot_area(1280, 800, {900, 600, 380, 200}, {1180, 0, 100, 30}).width,
            arena::view::scan_plot_max_side);
}

}  // namespace
