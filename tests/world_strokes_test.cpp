// Paths and trails painted over a rendered frame: where they land, what hides them, their ink; and
// the progress line a run shows on a terminal.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arena/world/outputs/progress_line.h"
#include "arena/world/render/stroke_painter.h"

namespace {

using arena::world::FrameProjection;
using arena::world::StrokePainter;

constexpr int side = 100;  // pixels of the test frame, each way

// A camera 2 m above the origin looking straight down, x to the right and y up, seeing 1 m across
// at the floor: a pixel is 1 cm there.
mjvGLCamera camera_above() {
  mjvGLCamera camera{};
  camera.pos[2] = 2;
  camera.forward[2] = -1;
  camera.up[1] = 1;
  camera.frustum_near = 0.1f;
  camera.frustum_far = 10;
  camera.frustum_bottom = -0.025f;  // 0.05 across at the near plane: 1 m at 2 m
  camera.frustum_top = 0.025f;
  return camera;
}

// The depth buffer's value for something depth metres along the view.
float stored_depth(double depth, double near, double far) {
  double normalized = (far + near) / (far - near) - 2 * far * near / ((far - near) * depth);
  return static_cast<float>((normalized + 1) / 2);
}

struct Frame {
  std::vector<unsigned char> rgb = std::vector<unsigned char>(side * side * 3, 200);
  std::vector<float> depth = std::vector<float>(side * side, stored_depth(2, 0.1, 10));
  const unsigned char* at(int column, int row) const { return &rgb[3 * (row * side + column)]; }
};

TEST(FrameProjection, PlacesPointsAsTheCameraSeesThem) {
  FrameProjection projection(camera_above(), side, side);
  auto middle = projection.project(0, 0, 0);
  EXPECT_NEAR(middle.x, 50, 1e-6);
  EXPECT_NEAR(middle.y, 50, 1e-6);
  EXPECT_NEAR(middle.depth, 2, 1e-6);
  auto corner = projection.project(0.25, -0.25, 0);
  EXPECT_NEAR(corner.x, 75, 1e-4);
  EXPECT_NEAR(corner.y, 25, 1e-4);
  EXPECT_NEAR(projection.pixels_per_metre(2), 100, 1e-4);
  EXPECT_NEAR(projection.depth_of(stored_depth(1.5, 0.1, 10)), 1.5, 1e-4);
  EXPECT_NEAR(projection.depth_on_level(50, 50, 0.5), 1.5, 1e-3);
  EXPECT_LE(projection.project(0, 0, 3).depth, 0);  // behind the camera
}

TEST(StrokePainter, PaintsAStrokeInItsInkAndWidthWhereNothingStandsInFront) {
  Frame frame;
  // A box 10 cm tall stands on the floor over x in [0.1, 0.2].
  for (int row = 0; row < side; ++row)
    for (int column = 60; column < 70; ++column)
      frame.depth[row * side + column] = stored_depth(1.9, 0.1, 10);
  StrokePainter painter(frame.rgb, frame.depth, side, side);
  painter.look_through(FrameProjection(camera_above(), side, side));
  // Along y = 0 from x = -0.3 to 0.3, 6 cm wide, in red.
  std::array<float, 4> red = {1, 0, 0, 1};
  painter.stroke({{-0.3f, 0, red}, {0.3f, 0, red}}, 0.06, 0.003);

  const unsigned char* inside = frame.at(30, 50);
  EXPECT_EQ(inside[0], 255);
  EXPECT_EQ(inside[1], 0);
  EXPECT_EQ(frame.at(30, 52)[0], 255);  // 2 cm off the line: within its half width
  EXPECT_EQ(frame.at(30, 56)[1], 200);  // 6 cm off: the floor
  EXPECT_EQ(frame.at(10, 50)[1], 200);  // beyond its end
  EXPECT_EQ(frame.at(65, 50)[1], 200);  // the box hides it
  EXPECT_EQ(frame.at(75, 50)[0], 255);  // and past the box it shows again
}

TEST(StrokePainter, EachStretchTakesItsEndsInkAndLevel) {
  Frame frame;
  StrokePainter painter(frame.rgb, frame.depth, side, side);
  painter.look_through(FrameProjection(camera_above(), side, side));
  std::array<float, 4> green = {0, 1, 0, 1}, none = {1, 0, 0, 0}, half_blue = {0, 0, 1, 0.5f};
  painter.stroke({{-0.4f, 0, green},
                  {-0.2f, 0, green},
                  {0.0f, 0, none},
                  {0.2f, 0, half_blue},
                  {0.4f, 0, half_blue}},
                 0.04, 0.003);
  EXPECT_EQ(frame.at(20, 50)[1], 255);  // green
  EXPECT_EQ(frame.at(40, 50)[0], 200);  // no ink: the floor
  EXPECT_EQ(frame.at(40, 50)[1], 200);
  EXPECT_NEAR(frame.at(70, 50)[0], 100, 1);  // blue at half level over grey
  EXPECT_NEAR(frame.at(70, 50)[2], 228, 1);
}

TEST(StrokePainter, TheScenesLightBrightensTheInk) {
  Frame frame;
  StrokePainter painter(frame.rgb, frame.depth, side, side);
  painter.look_through(FrameProjection(camera_above(), side, side));
  painter.light_with({1.5f, 1.5f, 1.5f});
  std::array<float, 4> ink = {0.4f, 0.8f, 0.1f, 1};
  painter.stroke({{-0.3f, 0, ink}, {0.3f, 0, ink}}, 0.04, 0.003);
  EXPECT_EQ(frame.at(50, 50)[0], 153);  // 0.6
  EXPECT_EQ(frame.at(50, 50)[1], 255);  // 1.2, as bright as it goes
  EXPECT_EQ(frame.at(50, 50)[2], 38);   // 0.15
}

struct ProgressCase {
  double simulated;
  std::optional<double> duration;
  double wall;
  long frames;
  const char* line;
  friend void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.line; }
};

class ProgressLine : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressLine, ShowsTheTotalAndTheTimeLeft) {
  const ProgressCase& c = GetParam();
  EXPECT_EQ(arena::world::progress_line(c.simulated, c.duration, c.wall, c.frames), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    ProgressLine, ProgressLine,
    ::testing::Values(
        ProgressCase{30, 180.0, 1.5, -1,
                     "arena: 30.0 of 180.0 s simulated, 20.0 times real time, about 8 s left"},
        ProgressCase{60, 3600.0, 30, 120,
                     "arena: 60.0 of 3600.0 s simulated, 2.0 times real time, 120 frames, about "
                     "29 min 30 s left"},
        ProgressCase{10, 100000.0, 10, -1,
                     "arena: 10.0 of 100000.0 s simulated, 1.0 times real time, about 27 h 46 min "
                     "left"},
        ProgressCase{42, std::nullopt, 2, -1, "arena: 42.0 s simulated, 21.0 times real time"}),
    [](const auto& info) {
      const ProgressCase& c = info.param;
      return "simulated_" + std::to_string(static_cast<long>(c.simulated)) +
             (c.duration ? "_of_" + std::to_string(static_cast<long>(*c.duration))
                         : "_no_duration");
    });

}  // namespace
