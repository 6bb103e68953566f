// --picture: a PNG of the world from above at the end of the run, with the robot's path on the
// floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/case_names.h"
#include "support/pen_world.h"
#include "support/png_reading.h"
#include "support/script_run.h"
#include "support/world_run.h"

namespace {

using arena::testing::big_endian;
using arena::testing::png_pixels;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::two_pen_world;
using arena::testing::write_temporary;

// The pixels of a picture that arena wrote, 1024 x 1024 (each row after its filter byte).
std::vector<unsigned char> picture_pixels(const std::filesystem::path& picture) {
  std::ifstream input(picture, std::ios::binary);
  std::stringstream bytes;
  bytes << input.rdbuf();
  return png_pixels(bytes.str(), 1024, 1024);
}

// A crowd whose robots carry many sites (the scout's sixteen distance sensors, 2,400 sites for 150
// copies) is drawn whole, however it is seen: the scene holds what MuJoCo shows of the world, and
// MuJoCo never says that its geom buffer is full.
struct CrowdView {
  const char* name;
  std::string file;    // that they write
  std::string output;  // the options that draw it, with FILE for the file
  friend void PrintTo(const CrowdView& c, std::ostream* out) { *out << c.name; }
};

class CrowdViews : public ::testing::TestWithParam<CrowdView> {};

TEST_P(CrowdViews, DrawEveryGeomWithoutAWarning) {
  const CrowdView& c = GetParam();
  auto file = arena::testing::shipped_world_with_copies("braitenberg_scout.xml", "scout2",
                                                        "count=150 region=-3,-3,3,3");
  auto drawn = write_temporary(c.file, "");
  std::string options = c.output;
  options.replace(options.find("FILE"), 4, "'" + drawn.string() + "'");
  auto run = run_world(file, 0.2, false, options);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors.find("warning"), std::string::npos) << run.errors;
  EXPECT_GT(std::filesystem::file_size(drawn), 1000u);
  EXPECT_EQ(run.robot("scout2_149").empty(), false);
}

INSTANTIATE_TEST_SUITE_P(
    WorldPicture, CrowdViews,
    ::testing::Values(CrowdView{"top", "top.png", "--picture FILE"},
                      CrowdView{"side", "side.png", "--view side --picture FILE"},
                      CrowdView{"video", "crowd.mp4",
                                "--video FILE --video-size 320x240 --video-fps 10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldPicture, ShowsTheWorldFromAboveWithTheRobotsPath) {
  auto picture = write_temporary("picture.png", "");
  auto world = source_directory() / "worlds/proximity_stop.xml";
  auto run = run_world(world, 12, false, "--picture '" + picture.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;

  std::ifstream input(picture, std::ios::binary);
  std::stringstream bytes;
  bytes << input.rdbuf();
  std::string png = bytes.str();
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  std::uint32_t width = big_endian(png, 16), height = big_endian(png, 20);
  EXPECT_EQ(width, 1024u);
  EXPECT_EQ(height, 1024u);

  // The path is drawn in the robot's path colour, a strong blue: the robot drove straight along
  // y = 0, so one row holds a long run of it, far longer than the robot (also blue) is wide.
  auto raw = png_pixels(png, width, height);
  ASSERT_EQ(raw.size(), height * (1 + 3 * width));
  int longest = 0;
  for (std::uint32_t row = 0; row < height; ++row) {
    int blue = 0;
    for (std::uint32_t column = 0; column < width; ++column) {
      const unsigned char* rgb = raw.data() + row * (1 + 3 * width) + 1 + 3 * column;
      if (rgb[2] > 150 && rgb[0] < 80 && rgb[1] < 140) ++blue;
    }
    longest = std::max(longest, blue);
  }
  EXPECT_GT(longest, 300);
}

TEST(WorldPicture, EachPenDrawsItsTrailInItsOwnInkAndWidth) {
  auto picture = write_temporary("pens.png", "");
  auto run = run_world(write_temporary("pens.xml", two_pen_world), 4, false,
                       "--picture '" + picture.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto raw = picture_pixels(picture);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));

  // Both trails run along x: the rows that hold a long run of an ink are the trail's width.
  auto rows_of = [&raw](auto is_ink) {
    int rows = 0;
    for (std::uint32_t row = 0; row < 1024; ++row) {
      int count = 0;
      for (std::uint32_t column = 0; column < 1024; ++column)
        if (is_ink(raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column)) ++count;
      if (count > 200) ++rows;
    }
    return rows;
  };
  int red = rows_of([](const unsigned char* rgb) { return rgb[0] > 150 && rgb[1] < 80; });
  int green = rows_of([](const unsigned char* rgb) { return rgb[1] > 150 && rgb[0] < 80; });
  EXPECT_GT(green, 3);
  EXPECT_GT(red, 2 * green);
}

// A blue tower 1 m tall at the origin and a red wall 0.8 m long along y at x = 0.3, seen from a
// camera on the x axis that looks back along -x.
const char* tower_world = R"(<mujoco>
  <worldbody>
    <light directional="true" pos="0 0 3" dir="0 0 -1"/>
    <geom name="floor" type="plane" size="1 1 0.1" rgba="0.9 0.9 0.9 1"/>
    <geom name="tower" type="box" pos="0 0 0.5" size="0.05 0.05 0.5" rgba="0.1 0.1 0.9 1"/>
    <geom name="wall" type="box" pos="0.3 0 0.05" size="0.05 0.4 0.05" rgba="0.9 0.1 0.1 1"/>
    <camera name="along_x" pos="4 0 0.5" xyaxes="0 1 0 0 0 1" fovy="30"/>
  </worldbody>
  <custom>
    <text name="robot:watch" data="program=world_probe supervisor=true"/>
  </custom>
</mujoco>
)";

// How many rows and columns of the picture hold a pixel of a colour.
struct Extent {
  int rows = 0;
  int columns = 0;
};

template <typename IsColour>
Extent extent(const std::vector<unsigned char>& raw, IsColour is_colour) {
  std::vector<bool> rows(1024), columns(1024);
  for (std::uint32_t row = 0; row < 1024; ++row)
    for (std::uint32_t column = 0; column < 1024; ++column)
      if (is_colour(raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column))
        rows[row] = columns[column] = true;
  Extent found;
  for (int k = 0; k < 1024; ++k) found.rows += rows[k], found.columns += columns[k];
  return found;
}

struct ViewCase {
  const char* view;
  bool tower_tall;  // the tower shows far taller than wide
  bool wall_long;   // the wall shows far longer one way than the other: rows, or columns
  bool wall_wide;   // ...and that way is across the picture
  friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.view; }
};

class WorldPictureView : public ::testing::TestWithParam<ViewCase> {};

// From above the tower is a small square and the wall runs up the picture (y); from the side the
// tower stands tall and the wall is seen end on; through the camera on the x axis the tower
// stands tall and the wall runs across the picture.
TEST_P(WorldPictureView, ShowsTheWorldFromWhereTheViewLooks) {
  const ViewCase& c = GetParam();
  auto picture = write_temporary(std::string(c.view) + ".png", "");
  auto run = run_world(write_temporary("tower.xml", tower_world), 0.1, false,
                       "--picture '" + picture.string() + "' --view " + c.view);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto raw = picture_pixels(picture);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));

  // Lit from above or from aside, each keeps its colour's hue.
  Extent tower = extent(
      raw, [](const unsigned char* rgb) { return rgb[2] > rgb[0] + 60 && rgb[2] > rgb[1] + 60; });
  Extent wall = extent(
      raw, [](const unsigned char* rgb) { return rgb[0] > rgb[1] + 60 && rgb[0] > rgb[2] + 60; });
  ASSERT_GT(tower.rows, 5) << c.view;
  ASSERT_GT(wall.rows, 5) << c.view;
  EXPECT_EQ(tower.rows > 3 * tower.columns, c.tower_tall)
      << c.view << ": tower " << tower.rows << " x " << tower.columns;
  bool long_wall = wall.rows > 3 * wall.columns || wall.columns > 3 * wall.rows;
  EXPECT_EQ(long_wall, c.wall_long) << c.view << ": wall " << wall.rows << " x " << wall.columns;
  if (c.wall_long) {
    EXPECT_EQ(wall.columns > wall.rows, c.wall_wide)
        << c.view << ": wall " << wall.rows << " x " << wall.columns;
  }
}

INSTANTIATE_TEST_SUITE_P(WorldPicture, WorldPictureView,
                         ::testing::Values(ViewCase{"top", false, true, false},
                                           ViewCase{"side", true, false, false},
                                           ViewCase{"along_x", true, true, true}),
                         [](const auto& info) { return std::string(info.param.view); });

TEST(WorldPicture, AViewTheWorldLacksIsRefusedBeforeTheRun) {
  auto picture = write_temporary("nowhere.png", "");
  auto run = run_world(write_temporary("tower.xml", tower_world), 1, false,
                       "--picture '" + picture.string() + "' --view nowhere");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("no view named 'nowhere'"), std::string::npos) << run.errors;
  // One line, and no closing line: the run never started.
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

// A world may name the view its pictures are seen from (a humanoid from the side, a mat from a
// camera above it); --view still chooses another, and a view the world lacks is refused as one
// given with --view is.
TEST(WorldPicture, TheViewAWorldNamesIsItsPicturesDefault) {
  auto named = [](const std::string& view) {
    std::string text = tower_world;
    text.replace(text.find("<custom>"), 8, "<custom><text name=\"view\" data=\"" + view + "\"/>");
    return write_temporary("tower_" + view + ".xml", text);
  };
  auto picture_of = [](const std::filesystem::path& world, const std::string& options) {
    auto picture = write_temporary("seen.png", "");
    auto run = run_world(world, 0.1, false, "--picture '" + picture.string() + "' " + options);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    return picture_pixels(picture);
  };
  auto plain = write_temporary("tower.xml", tower_world);
  auto along_x = picture_of(plain, "--view along_x");
  auto top = picture_of(plain, "");
  ASSERT_FALSE(along_x.empty());
  ASSERT_NE(along_x, top);
  EXPECT_EQ(picture_of(named("along_x"), ""), along_x);
  EXPECT_EQ(picture_of(named("along_x"), "--view top"), top);

  auto picture = write_temporary("nowhere.png", "");
  auto run = run_world(named("nowhere"), 0.1, false, "--picture '" + picture.string() + "'");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("no view named 'nowhere'"), std::string::npos) << run.errors;
}

// A world of robots standing still on a plain grey mat, each a box of its own named r1, r2, ...
// The picture frames the mat whatever the robots' number, and its corners are plain.
std::string standing_robots_world(int robots) {
  std::string bodies, bindings;
  for (int k = 1; k <= robots; ++k) {
    std::string name = "r" + std::to_string(k);
    bodies += "    <body name=\"" + name + "\" pos=\"" + std::to_string(0.3 * k - 0.6) +
              " 0 0.03\"><geom type=\"box\" size=\"0.03 0.03 0.03\"/></body>\n";
    bindings +=
        "    <text name=\"robot:" + name + "\" data=\"program=world_probe body=" + name + "\"/>\n";
  }
  return R"(<mujoco>
  <worldbody>
    <light directional="true" pos="0 0 3" dir="0 0 -1"/>
    <geom name="floor" type="plane" size="20 20 0.1" rgba="0.8 0.8 0.8 1"/>
    <geom name="mat" type="box" size="0.8 0.8 0.001" rgba="0.8 0.8 0.8 1"/>
)" + bodies +
         R"(  </worldbody>
  <custom>
)" + bindings +
         R"(  </custom>
</mujoco>
)";
}

// The picture of standing robots (standing_robots_world) after 0.2 s: the brightness (red +
// green + blue) of each pixel, by row and column; empty when no 1024 x 1024 picture was made.
std::vector<std::vector<int>> standing_robots_brightness(int robots) {
  auto picture = write_temporary("legend.png", "");
  auto world = write_temporary("legend.xml", standing_robots_world(robots));
  auto run = run_world(world, 0.2, false, "--picture '" + picture.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  auto raw = picture_pixels(picture);
  if (raw.size() != 1024u * (1 + 3 * 1024)) {
    ADD_FAILURE() << picture << " is not a 1024 x 1024 picture";
    return {};
  }
  std::vector<std::vector<int>> brightness(1024, std::vector<int>(1024));
  for (int row = 0; row < 1024; ++row)
    for (int column = 0; column < 1024; ++column) {
      const unsigned char* rgb = raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column;
      brightness[row][column] = rgb[0] + rgb[1] + rgb[2];
    }
  return brightness;
}

// The most rows, from top up to bottom, in one of the columns from first up to last, clearly
// darker than the plain floor at the top (between the time's box and the legend's, which may run
// the picture's height). In a column of a box's outer margin no text lightens any of its rows.
int darkest_column_rows(const std::vector<std::vector<int>>& brightness, int first, int last,
                        int top, int bottom) {
  if (brightness.empty()) return 0;
  const int plain = brightness[0][640];
  int tallest = 0;
  for (int column = first; column < last; ++column) {
    int rows = 0;
    for (int row = top; row < bottom; ++row) rows += brightness[row][column] < plain - 60;
    tallest = std::max(tallest, rows);
  }
  return tallest;
}

// The height in pixels of the legend's box in the picture's top right corner.
int legend_box_height(int robots) {
  return darkest_column_rows(standing_robots_brightness(robots), 960, 1024, 0, 512);
}

TEST(WorldPicture, TheLegendsBoxFitsItsLines) {
  // A robot a line: the box of three lines is two lines taller than the box of one, which holds
  // that one line and a margin smaller than a line, and no empty line below it.
  int one = legend_box_height(1), three = legend_box_height(3);
  double line = (three - one) / 2.0;
  ASSERT_GT(line, 10) << "boxes of " << one << " and " << three << " pixels";
  EXPECT_LT(one, 1.9 * line) << "a box of " << one << " pixels for one line of " << line;
}

// The most rows of a legend's box in any corner a legend may take (top right, bottom right,
// bottom left; the time holds the top left).
int legend_rows_anywhere(int robots) {
  auto brightness = standing_robots_brightness(robots);
  return std::max(darkest_column_rows(brightness, 960, 1024, 0, 1024),
                  darkest_column_rows(brightness, 0, 64, 512, 1024));
}

// Thirty names would fill the picture's side over the robots: a legend of more than a few robots
// counts them on one line.
TEST(WorldPicture, TheLegendOfManyRobotsCountsThemOnOneLine) {
  int one = legend_rows_anywhere(1), two = legend_rows_anywhere(2);
  ASSERT_GT(two - one, 10) << "boxes of " << one << " and " << two << " pixels";
  int many = legend_rows_anywhere(30);
  EXPECT_GT(many, one / 2) << "no legend";
  EXPECT_LT(many, (one + two) / 2) << "a box of " << many << " pixels: more than one line";
  // A few are still named, a line each.
  EXPECT_GT(legend_rows_anywhere(8), one + 6 * (two - one));
}

// The longest run of the path's strong blue in one row of the proximity robot's picture after
// 12 s: it drives straight along y = 0 for the first seconds (a run of some 640 pixels), then
// stands at the wall; the robot itself, also blue, is some 70 pixels wide.
struct PathsCase {
  const char* name;
  const char* option;
  int shortest, longest;  // the run's bounds, pixels
  friend void PrintTo(const PathsCase& c, std::ostream* out) { *out << c.name; }
};

class WorldPicturePaths : public ::testing::TestWithParam<PathsCase> {};

TEST_P(WorldPicturePaths, DrawThePartOfEachPathAsked) {
  const PathsCase& c = GetParam();
  auto picture = write_temporary("paths.png", "");
  auto run = run_world(source_directory() / "worlds/proximity_stop.xml", 12, false,
                       "--picture '" + picture.string() + "' " + c.option);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  auto raw = picture_pixels(picture);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));
  int longest = 0;
  for (int row = 0; row < 1024; ++row) {
    int blue = 0;
    for (int column = 0; column < 1024; ++column) {
      const unsigned char* rgb = raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column;
      blue += rgb[2] > 150 && rgb[0] < 80 && rgb[1] < 140;
    }
    longest = std::max(longest, blue);
  }
  EXPECT_GE(longest, c.shortest);
  EXPECT_LE(longest, c.longest);
}

INSTANTIATE_TEST_SUITE_P(WorldPicture, WorldPicturePaths,
                         ::testing::Values(PathsCase{"all_by_default", "", 500, 1024},
                                           PathsCase{"all", "--paths all", 500, 1024},
                                           // Only the robot's own blue.
                                           PathsCase{"none", "--paths none", 0, 100},
                                           // The last 4 s: the end of the drive, then standing.
                                           PathsCase{"last_four_seconds", "--paths last:4", 150,
                                                     400}),
                         arena::testing::case_name);

TEST(WorldPicture, PathsOtherThanAllNoneOrLastSecondsAreRefused) {
  for (const char* paths : {"some", "last:0", "last:-3", "last:", "last:2s"}) {
    auto run = run_world(source_directory() / "worlds/proximity_stop.xml", 0.1, false,
                         std::string("--paths ") + paths);
    EXPECT_EQ(run.exit_code, 2) << paths;
    EXPECT_NE(run.errors.find(std::string("--paths: '") + paths + "'"), std::string::npos)
        << run.errors;
  }
}

// How many rows, of the picture's top or bottom 128, are clearly darker than the plain mat in one
// of its last columns at the most: the legend's box, where it stands.
int dark_rows_at_right(const std::vector<unsigned char>& raw, bool top) {
  auto brightness = [&raw](int row, int column) {
    const unsigned char* rgb = raw.data() + row * (1 + 3 * 1024) + 1 + 3 * column;
    return rgb[0] + rgb[1] + rgb[2];
  };
  const int plain = brightness(512, 1023);
  int tallest = 0;
  for (int column = 1000; column < 1024; ++column) {
    int rows = 0;
    for (int row = top ? 0 : 896; row < (top ? 128 : 1024); ++row)
      rows += brightness(row, column) < plain - 60;
    tallest = std::max(tallest, rows);
  }
  return tallest;
}

// Robots standing in the mat's north-east corner, where the legend stands by default: it goes to
// the south-east corner, which none covers.
TEST(WorldPicture, TheLegendCoversNoRobot) {
  auto picture_of = [](const std::string& world) {
    auto picture = write_temporary("legend.png", "");
    auto run = run_world(write_temporary("legend.xml", world), 0.2, false,
                         "--picture '" + picture.string() + "'");
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    return picture_pixels(picture);
  };
  std::string apart = standing_robots_world(1);
  std::string north_east = apart;
  const std::string at = R"(pos=")" + std::to_string(0.3 - 0.6) + R"( 0 0.03")";
  ASSERT_NE(north_east.find(at), std::string::npos);
  north_east.replace(north_east.find(at), at.size(), R"(pos="0.77 0.77 0.03")");
  auto raw = picture_of(apart);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));
  EXPECT_GT(dark_rows_at_right(raw, true), 20);
  EXPECT_LT(dark_rows_at_right(raw, false), 5);
  raw = picture_of(north_east);
  ASSERT_EQ(raw.size(), 1024u * (1 + 3 * 1024));
  EXPECT_LT(dark_rows_at_right(raw, true), 5);
  EXPECT_GT(dark_rows_at_right(raw, false), 20);
}

TEST(WorldPicture, AnUnwritablePictureIsReported) {
  auto run = run_world(source_directory() / "worlds/proximity_stop.xml", 1, false,
                       "--picture /nonexistent/folder/picture.png");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(run.records.empty());  // found out before the run
  EXPECT_NE(run.errors.find("cannot write the picture to /nonexistent/folder/picture.png"),
            std::string::npos)
      << run.errors;
}

// A picture is a PNG whatever its name; a name that says otherwise is pointed out, once.
struct PictureName {
  const char* name;
  bool said;
  friend void PrintTo(const PictureName& c, std::ostream* out) { *out << c.name; }
};

class WorldPictureName : public ::testing::TestWithParam<PictureName> {};

TEST_P(WorldPictureName, IsWrittenAsPngAndAnOtherExtensionIsSaidOnce) {
  auto picture = write_temporary(GetParam().name, "");
  auto run = run_world(source_directory() / "worlds/proximity_stop.xml", 1, false,
                       "--picture '" + picture.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::ifstream input(picture, std::ios::binary);
  std::stringstream bytes;
  bytes << input.rdbuf();
  EXPECT_EQ(bytes.str().substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::string notice =
      "arena: the picture '" + picture.string() + "' is written as PNG whatever its extension\n";
  std::size_t said = 0;
  for (auto at = run.errors.find(notice); at != std::string::npos;
       at = run.errors.find(notice, at + 1))
    ++said;
  EXPECT_EQ(said, GetParam().said ? 1u : 0u) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(WorldPicture, WorldPictureName,
                         ::testing::Values(PictureName{"end.jpg", true}, PictureName{"end", true},
                                           PictureName{"end.png", false},
                                           PictureName{"end.PNG", false}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
