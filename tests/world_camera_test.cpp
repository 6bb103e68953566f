// Cameras in the physics world (tests/worlds/cameras.xml, watched by tests/programs/camera_probe):
// a camera facing a red box sees red at its centre and one facing away does not; images have the
// declared size from the start and are black until the first sample; a camera that is never
// enabled renders nothing; --camera-dir saves each image as a PNG; two runs give the same images;
// bad bindings and an unusable camera folder are refused before anything starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "arena/world/outputs/camera_files.h"
#include "support/png_reading.h"
#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::big_endian;
using arena::testing::png_pixels;
using arena::testing::run_world;
using arena::testing::source_directory;
using arena::testing::world_variant;
using arena::testing::WorldRun;

// Eight steps of 64 ms: front takes an image at every step, back at every other.
constexpr double duration = 0.5;

std::filesystem::path camera_world() {
  return source_directory() / "tests" / "worlds" / "cameras.xml";
}

// One line of the probe: "STEP NAME WIDTH HEIGHT RED GREEN BLUE LIT".
struct CameraLine {
  int step = -1;
  std::string name;
  int width = 0, height = 0;
  int red = 0, green = 0, blue = 0;
  int lit = 0;  // pixels that are not black
};

std::vector<CameraLine> camera_lines(const WorldRun& run) {
  std::vector<CameraLine> lines;
  for (const std::string& text : run.console_lines("watcher")) {
    CameraLine line;
    std::istringstream in(text);
    in >> line.step >> line.name >> line.width >> line.height >> line.red >> line.green >>
        line.blue >> line.lit;
    EXPECT_FALSE(in.fail()) << text;
    lines.push_back(line);
  }
  return lines;
}

bool mostly_red(const CameraLine& line) {
  return line.red > 120 && line.red > 2 * line.green && line.red > 2 * line.blue;
}

std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  std::stringstream bytes;
  bytes << input.rdbuf();
  return bytes.str();
}

// Every file below folder, by its path relative to it, with its bytes.
std::map<std::string, std::string> files_below(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), folder).string()] = read_bytes(entry.path());
  return files;
}

// Where --camera-dir puts an image of the watcher's camera, relative to the folder.
std::string image_path(const std::string& camera, int ms) {
  char file[32];
  std::snprintf(file, sizeof file, "%08d.png", ms);
  return "watcher/" + camera + "/" + file;
}

struct CameraRun {
  WorldRun run;
  std::map<std::string, std::string> images;  // --camera-dir's files
};

CameraRun run_cameras() {
  auto folder = arena::testing::fresh_directory("arena-camera-test") / "images";
  CameraRun result;
  result.run = run_world(camera_world(), duration, true, "--camera-dir '" + folder.string() + "'");
  if (std::filesystem::is_directory(folder)) result.images = files_below(folder);
  return result;
}

const CameraRun& camera_run() {
  static const CameraRun run = run_cameras();
  return run;
}

TEST(Camera, FacingTheRedBoxItSeesRedAtTheCentreAndFacingAwayItDoesNot) {
  const WorldRun& run = camera_run().run;
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  int front_images = 0, back_images = 0;
  for (const CameraLine& line : camera_lines(run)) {
    if (line.step < 1 || line.lit == 0) continue;
    if (line.name == "front") {
      ++front_images;
      EXPECT_TRUE(mostly_red(line)) << "step " << line.step << ": centre " << line.red << " "
                                    << line.green << " " << line.blue;
    }
    if (line.name == "back") {
      ++back_images;
      EXPECT_FALSE(mostly_red(line)) << "step " << line.step;
      // It sees the grey wall.
      EXPECT_GT(line.red, 40) << "step " << line.step;
      EXPECT_NEAR(line.red, line.green, 20) << "step " << line.step;
    }
  }
  EXPECT_GE(front_images, 7);
  EXPECT_GE(back_images, 7);
}

TEST(Camera, ImagesHaveTheDeclaredSizeFromTheStartAndAreBlackBeforeTheFirstSample) {
  const WorldRun& run = camera_run().run;
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  std::map<std::string, std::pair<int, int>> declared = {
      {"front", {80, 60}}, {"back", {40, 30}}, {"spare", {16, 16}}, {"missing", {0, 0}}};
  int lines_seen = 0;
  for (const CameraLine& line : camera_lines(run)) {
    ++lines_seen;
    ASSERT_TRUE(declared.count(line.name)) << line.name;
    EXPECT_EQ(std::make_pair(line.width, line.height), declared[line.name])
        << line.name << " at step " << line.step;
    // Nothing is sampled before the first step; a camera never enabled, and a tag 0, stay black.
    if (line.step == 0 || line.name == "spare" || line.name == "missing")
      EXPECT_EQ(line.lit, 0) << line.name << " at step " << line.step;
    else
      EXPECT_GT(line.lit, 0) << line.name << " at step " << line.step;
  }
  EXPECT_GE(lines_seen, 4 * 8);
}

TEST(Camera, EveryImageIsSavedAtItsTimeAndANeverEnabledCameraRendersNothing) {
  const CameraRun& result = camera_run();
  ASSERT_EQ(result.run.exit_code, 0) << result.run.errors;
  std::vector<std::string> expected;
  // front every 64 ms from the first step on; back every 128 ms.
  for (int ms = 64; ms <= 448; ms += 64) {
    expected.push_back(image_path("front", ms));
    if ((ms - 64) % 128 == 0) expected.push_back(image_path("back", ms));
  }
  std::vector<std::string> found;
  for (const auto& [name, bytes] : result.images) found.push_back(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);

  // Each file is a PNG of the camera's size; front's centre is red.
  for (const auto& [name, png] : result.images) {
    ASSERT_GT(png.size(), 33u) << name;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
    bool front = name.find("front") != std::string::npos;
    std::uint32_t width = big_endian(png, 16), height = big_endian(png, 20);
    EXPECT_EQ(width, front ? 80u : 40u) << name;
    EXPECT_EQ(height, front ? 60u : 30u) << name;
    std::vector<unsigned char> raw = png_pixels(png, width, height);
    ASSERT_EQ(raw.size(), height * (1 + 3 * width)) << name;
    const unsigned char* centre = raw.data() + (height / 2) * (1 + 3 * width) + 1 + 3 * (width / 2);
    CameraLine line;
    line.red = centre[0], line.green = centre[1], line.blue = centre[2];
    EXPECT_EQ(mostly_red(line), front) << name;
  }
}

TEST(Camera, TwoRunsGiveTheSameRecordingConsoleAndImages) {
  const CameraRun& first = camera_run();
  CameraRun second = run_cameras();
  ASSERT_EQ(second.run.exit_code, 0) << second.run.errors;
  EXPECT_EQ(first.run.recording, second.run.recording);
  EXPECT_EQ(first.run.console, second.run.console);
  ASSERT_EQ(first.images.size(), second.images.size());
  for (const auto& [name, bytes] : first.images)
    EXPECT_TRUE(second.images.count(name) && second.images.at(name) == bytes) << name;
}

TEST(Camera, SavingTheImagesChangesNothingElse) {
  // The recording and the console are the same whether or not the images are saved.
  WorldRun unsaved = run_world(camera_world(), duration, true);
  ASSERT_EQ(unsaved.exit_code, 0) << unsaved.errors;
  EXPECT_EQ(unsaved.recording, camera_run().run.recording);
  EXPECT_EQ(unsaved.console, camera_run().run.console);
}

TEST(Camera, AVideoRenderedAlongsideChangesNoImage) {
  // The video and the cameras draw in OpenGL contexts of their own, in turn.
  auto folder = arena::testing::fresh_directory("arena-camera-video");
  auto images = folder / "images";
  WorldRun run = run_world(camera_world(), duration, true,
                           "--video '" + (folder / "run.mp4").string() +
                               "' --video-size 160x120 --camera-dir '" + images.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_GT(std::filesystem::file_size(folder / "run.mp4"), 0u);
  EXPECT_EQ(files_below(images), camera_run().images);
}

struct BadBinding {
  const char* name;
  const char* from;
  const char* to;
  const char* problem;  // what the one line of error says
  friend void PrintTo(const BadBinding& c, std::ostream* out) { *out << c.name; }
};

class CameraBinding : public ::testing::TestWithParam<BadBinding> {};

TEST_P(CameraBinding, IsRefusedNamingTheBindingAndTheProblem) {
  const BadBinding& c = GetParam();
  auto world = world_variant(camera_world(), std::string(c.name) + ".xml", {{c.from, c.to}});
  WorldRun run = run_world(world, duration);
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find("device:watcher:"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(c.problem), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

const char* const front_binding = "camera=front_eye width=80 height=60";

INSTANTIATE_TEST_SUITE_P(
    Bindings, CameraBinding,
    ::testing::Values(
        BadBinding{"no_camera_key", front_binding, "width=80 height=60", "missing key 'camera'"},
        BadBinding{"missing_camera", front_binding, "camera=nowhere width=80 height=60",
                   "no camera named 'nowhere'"},
        BadBinding{"no_width", front_binding, "camera=front_eye height=60", "missing key 'width'"},
        BadBinding{"no_height", front_binding, "camera=front_eye width=80", "missing key 'height'"},
        BadBinding{"zero_width", front_binding, "camera=front_eye width=0 height=60",
                   "key 'width': 0 pixels; expected a whole number from 1 to 4096"},
        BadBinding{"negative_height", front_binding, "camera=front_eye width=80 height=-60",
                   "key 'height': -60 pixels"},
        BadBinding{"huge_width", front_binding, "camera=front_eye width=4097 height=60",
                   "key 'width': 4097 pixels; expected a whole number from 1 to 4096"},
        BadBinding{"fractional_height", front_binding, "camera=front_eye width=80 height=2.5",
                   "key 'height': expected a whole number"},
        BadBinding{"text_width", front_binding, "camera=front_eye width=wide height=60",
                   "key 'width': 'wide' is not a decimal number"},
        BadBinding{"unknown_key", front_binding, "camera=front_eye width=80 height=60 depth=3",
                   "unknown key 'depth'"},
        BadBinding{"too_many_pixels", "camera=back_eye width=40 height=30",
                   "camera=back_eye width=4096 height=4096",
                   "its cameras together hold 16782016 pixels, more than the 16777216"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraFolder, ThatCannotBeMadeIsRefusedBeforeTheRun) {
  auto file = arena::testing::write_temporary("not_a_folder", "text");
  WorldRun run = run_world(camera_world(), duration, true, "--camera-dir '" + file.string() + "'");
  EXPECT_EQ(run.exit_code, 2) << run.errors;
  EXPECT_NE(run.errors.find("cannot make the camera folder " + file.string()), std::string::npos)
      << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_TRUE(run.console.empty()) << "no controller should have started";
}

TEST(CameraFolder, NamesAreMadeSafeAsTraceFilesAreAndTimesSortInOrder) {
  EXPECT_EQ(arena::world::camera_file_path("d", "watcher", "front", 64),
            "d/watcher/front/00000064.png");
  EXPECT_EQ(arena::world::camera_file_path("d", "..", "a/b", 123456789),
            "d/%2E%2E/a%2Fb/123456789.png");
}

}  // namespace
