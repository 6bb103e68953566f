// The library's motions: reading the motion format, its errors, and playing by interpolation.
//
// Each test writes motion files into a folder of its own and runs motion_probe there; the probe
// loads the file named by its robot name and plays it while its "play" sensor reads nonzero.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/script_run.h"

namespace {

using arena::testing::json;
using arena::testing::run_script;
using arena::testing::ScriptRun;

// A folder in the system's temporary directory that lives as long as the object. Pass it by
// reference: a copy would hold the same path, and the destructor of either one would remove the
// folder for both.
struct MotionFolder {
  std::filesystem::path path;

  MotionFolder() {
    // Shared by all folders of the process, so two folders never get the same number. The process
    // id in the name keeps test processes that run side by side apart; the counter alone would
    // start at 0 in each of them.
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("arena-motions-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
  }
  // Runs on an early return from a failed ASSERT too, so a failing test also removes its files.
  ~MotionFolder() { std::filesystem::remove_all(path); }

  // Binary mode keeps "\r", "\r\n" and a byte order mark as given, which the line end tests depend
  // on. The temporary stream is closed at the end of the statement, so the file is complete before
  // the probe starts.
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
  }
};

// Runs the probe on the motion file `name` in the folder; play[k] nonzero plays it during step k.
ScriptRun run_probe(const MotionFolder& folder, const std::string& name, int steps,
                    std::vector<int> play = {0}, const json& devices = nullptr) {
  // The robot name doubles as the path to load. A relative name such as "wave.mtn" is found
  // through "cwd"; an absolute one such as "/dev/zero" ignores the folder.
  json scenario = {{"program", "motion_probe"},
                   {"robot_name", name},
                   {"steps", steps},
                   {"cwd", folder.path.string()},
                   {"readings", {{"play", play}}}};
  // Null stands for "not given": the key is then left out of the scenario instead of being sent as
  // null.
  if (!devices.is_null()) scenario["devices"] = devices;
  return run_script(scenario);
}

// The positions that the library commanded during one step, one list per joint tag in order.
std::vector<float> commanded(const ScriptRun& run, int step) {
  std::vector<float> positions;
  // Argument 0 is the joint's tag and is dropped here; argument 1 is the position. Reading it as
  // float rounds it as a literal like 0.1f is rounded, so tests can compare with ==. An empty
  // result means that nothing was commanded during the step.
  for (const json& record : run.step_calls(step))
    if (record["call"] == "servo_set_position") positions.push_back(record["args"][1].get<float>());
  return positions;
}

// What mtn_is_over answered during each step, the probe's last question of the step.
std::vector<int> over_by_step(const ScriptRun& run, int steps) {
  // Steps run from 0 to `steps` inclusive, hence one extra entry. A step without an answer keeps
  // -1, which matches no expected value.
  std::vector<int> over(steps + 1, -1);
  // A later answer in the same step overwrites an earlier one, so the last stays. at() throws on a
  // step beyond the run instead of writing outside the vector.
  for (const json& record : run.calls("mtn_is_over")) over.at(record["step"]) = record["ret"];
  return over;
}

TEST(MotionFormat, ReadableFileLoadsWithItsJointsAndKeyframes) {
  MotionFolder folder;
  // One file with the freedoms of the format: both "\r\n" and "\n" line ends, empty lines, tabs
  // and repeated spaces, indented and trailing comments, and numbers written as +1.5, 1e-1 and .5.
  // The two joints lines add up to one list, shoulder, elbow, wrist, which sets the order of the
  // positions in each frame.
  folder.write("wave.mtn",
               "# wave: lifts the arm and lowers it again\r\n"
               "\n"
               "joints shoulder   elbow\t# the arm\n"
               "joints wrist\n"
               "   # time   shoulder elbow wrist\n"
               "frame 0      0.0   +1.5   -0.25   # start\r\n"
               "frame\t64    1e-1   2     .5\n"
               "\n");
  // A step is 64 ms, so with the play in step 0 the keyframes at 0 and 64 fall exactly on steps 0
  // and 1.
  auto run = run_probe(folder, "wave.mtn", 2, {1, 0});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_TRUE(run.console_texts().empty()) << run.console;

  // The calls up to the first mtn_is_over, in order. Joints are looked up while the motion loads,
  // in file order, and the question comes before the first play.
  std::vector<std::string> expected = {
      "robot_live()",
      "robot_get_device(play)",
      "robot_get_name()",
      "mtn_new(wave.mtn)",
      "robot_get_device(shoulder)",
      "robot_get_device(elbow)",
      "robot_get_device(wrist)",
      "mtn_is_over(1)",
  };
  auto texts = run.call_texts();
  // Must stop the test when there are too few calls, because the range below would otherwise reach
  // past the end of `texts`.
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);

  auto made = run.calls("mtn_new");
  EXPECT_EQ(made.at(0)["ret"], 1);
  auto lookups = run.calls("robot_get_device");
  ASSERT_EQ(lookups.size(), 4u);
  // Lookup 0 is the program's own, for "play", and took tag 1. The three joints follow with tags
  // 2, 3 and 4, marked internal because the library made these calls.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(lookups[i]["internal"], true);
    EXPECT_EQ(lookups[i]["ret"], i + 1);
  }
  // A call made by the program itself lacks the key altogether; it is not there with the value
  // false.
  EXPECT_FALSE(lookups[0].contains("internal"));
  EXPECT_EQ(run.calls("mtn_is_over").at(0)["ret"], 1);  // before the first play

  EXPECT_EQ(commanded(run, 0), (std::vector<float>{0.0f, 1.5f, -0.25f}));
  EXPECT_EQ(commanded(run, 1), (std::vector<float>{0.1f, 2.0f, 0.5f}));
  // Step 2 is at 128 ms, past the last keyframe at 64, so the motion is over and commands nothing.
  EXPECT_TRUE(commanded(run, 2).empty());
}

// A motion text that must be refused, with the error expected for it. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores and must be unique in its
// table.
struct ErrorCase {
  const char* name;
  std::string text;
  // Starts with the line number, as in "3: bad time", or with a space when the problem belongs to
  // the whole file, as in " no frame".
  std::string message;  // after "bad.mtn:"
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// reports instead of the bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class MotionFormatErrors : public ::testing::TestWithParam<ErrorCase> {};

// The error must appear twice with the same words: as the answer of mtn_get_error, and as the
// single console text, where "error: " stands in front and a newline behind. The probe still has
// to end with exit code 0, so a motion that fails to load does not end the program.
TEST_P(MotionFormatErrors, LoadFailsAndTheErrorNamesFileLineAndProblem) {
  const ErrorCase& c = GetParam();
  MotionFolder folder;
  folder.write("bad.mtn", c.text);
  auto run = run_probe(folder, "bad.mtn", 1, {1});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::string message = "bad.mtn:" + c.message;
  EXPECT_EQ(run.calls("mtn_new").at(0)["ret"], 0);
  EXPECT_EQ(run.calls("mtn_get_error").at(0)["ret"], message);
  EXPECT_EQ(run.console_texts(), std::vector<std::string>{"error: " + message + "\n"});
  // Without a motion nothing plays, nothing is commanded, and the calls show motion 0.
  EXPECT_TRUE(run.calls("servo_set_position").empty());
  // These loops check the calls that were made and pass if there were none; they do not prove that
  // an operation was called.
  for (const char* operation : {"mtn_play", "mtn_is_over", "mtn_delete"})
    for (const json& call : run.calls(operation)) EXPECT_EQ(call["args"], json::array({0}));
  // No motion counts as over, so a program that waits for the end of its motion does not wait
  // forever.
  for (const json& answer : run.calls("mtn_is_over")) EXPECT_EQ(answer["ret"], 1);
}

const char* two_joints = "joints a b\n";

INSTANTIATE_TEST_SUITE_P(
    Table, MotionFormatErrors,
    ::testing::Values(
        ErrorCase{"unknown_keyword", std::string(two_joints) + "frame 0 1 2\nfram 64 1 2\n",
                  "3: unknown keyword \"fram\": a line is \"joints NAME...\", "
                  "\"frame TIME POSITION...\" or a # comment"},
        ErrorCase{"keyword_in_capitals", "# motion\nJOINTS a\n",
                  "2: unknown keyword \"JOINTS\": a line is \"joints NAME...\", "
                  "\"frame TIME POSITION...\" or a # comment"},
        ErrorCase{"fractional_time", std::string(two_joints) + "frame 0 1 2\nframe 12.5 1 2\n",
                  "3: bad time \"12.5\": expected whole milliseconds, 0 or more"},
        ErrorCase{"negative_time", std::string(two_joints) + "\nframe -64 1 2\n",
                  "3: bad time \"-64\": expected whole milliseconds, 0 or more"},
        ErrorCase{"time_too_large", std::string(two_joints) + "frame 2147483648 1 2\n",
                  "2: bad time \"2147483648\": expected whole milliseconds, 0 or more"},
        ErrorCase{"bad_position", std::string(two_joints) + "frame 0 1 2\nframe 64 1 0.5x\n",
                  "3: bad position \"0.5x\" for joint \"b\": expected a decimal number"},
        ErrorCase{"position_not_a_number", std::string(two_joints) + "frame 0 nan 2\n",
                  "2: bad position \"nan\" for joint \"a\": expected a decimal number"},
        ErrorCase{"position_infinite", std::string(two_joints) + "frame 0 1 1e999\n",
                  "2: bad position \"1e999\" for joint \"b\": expected a decimal number"},
        ErrorCase{"too_few_positions", std::string(two_joints) + "frame 0 1 2\nframe 64 1\n",
                  "3: frame has 1 position, expected 2 (one per joint)"},
        ErrorCase{"too_many_positions", std::string(two_joints) + "frame 0 1 2 3 # three\n",
                  "2: frame has 3 positions, expected 2 (one per joint)"},
        ErrorCase{"frame_without_time", std::string(two_joints) + "frame # nothing\n",
                  "2: frame without a time"},
        ErrorCase{"time_repeated",
                  std::string(two_joints) + "frame 0 1 2\nframe 64 1 2\n"
                                            "frame 64 3 4\n",
                  "4: frame time 64 is not after the previous frame's 64"},
        ErrorCase{"time_going_back", std::string(two_joints) + "frame 128 1 2\nframe 64 1 2\n",
                  "3: frame time 64 is not after the previous frame's 128"},
        ErrorCase{"frame_before_joints", "frame 0 1\njoints a\n",
                  "1: frame before any joints line"},
        ErrorCase{"joints_after_frame", "joints a\nframe 0 1\njoints b\n",
                  "3: joints line after the first frame (line 2): name every joint before the "
                  "frames"},
        ErrorCase{"joints_without_name", "joints # none\n", "1: joints line without a joint name"},
        ErrorCase{"joint_named_twice", "joints a b\njoints a\n", "2: joint \"a\" is named twice"},
        ErrorCase{"no_frame", "joints a b\n# frames to come\n",
                  " no frame: a motion needs at least one"},
        ErrorCase{"empty_file", "", " no joints line: the motion names no joint"},
        // Every kind of line end counts one line; a byte order mark is not part of a keyword.
        ErrorCase{"line_numbers_with_cr_line_ends", "joints a b\rframe 0 1 2\r\rfram",
                  "4: unknown keyword \"fram\": a line is \"joints NAME...\", "
                  "\"frame TIME POSITION...\" or a # comment"},
        ErrorCase{"line_numbers_with_mixed_line_ends", "joints a\r\n\r\nframe 0 1\rframe 0 2\n",
                  "4: frame time 0 is not after the previous frame's 0"},
        ErrorCase{"byte_order_mark_then_an_error", "\xEF\xBB\xBFjoints a\nfram 0 1\n",
                  "2: unknown keyword \"fram\": a line is \"joints NAME...\", "
                  "\"frame TIME POSITION...\" or a # comment"},
        ErrorCase{"byte_order_mark_only_at_the_start",
                  "joints a\n\xEF\xBB\xBF"
                  "frame 0 1\n",
                  "2: unknown keyword \"\xEF\xBB\xBF"
                  "frame\": a line is \"joints NAME...\", "
                  "\"frame TIME POSITION...\" or a # comment"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MotionFormat, MissingFileNamesTheFileAndTheReason) {
  MotionFolder folder;
  auto run = run_probe(folder, "missing.mtn", 1);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.calls("mtn_new").at(0)["ret"], 0);
  // The file could not be read, so no line number follows the name; the reason is the system's
  // text for a file that does not exist.
  EXPECT_EQ(run.calls("mtn_get_error").at(0)["ret"],
            "missing.mtn: cannot be opened: No such file or directory");
}

// The same motion in each way of ending lines that editors use, with and without a byte order mark.
struct LineEndCase {
  const char* name;
  std::string start;     // in front of the first line
  std::string line_end;  // after every line
};

void PrintTo(const LineEndCase& c, std::ostream* out) {
  *out << c.name;
}

class MotionLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(MotionLineEnds, LoadTheSameMotion) {
  const LineEndCase& c = GetParam();
  MotionFolder folder;
  const std::string& end = c.line_end;
  // The first line is a comment on purpose: if a lone "\r" did not end it, the comment would
  // swallow the rest of the file and no joint would be found. The doubled `end` makes an empty
  // line, and the last frame ends in a comment as well.
  folder.write("motion.mtn", c.start + "# two joints" + end + "joints a b" + end + end +
                                 "frame 0 1 2" + end + "frame 64 3 4 # last" + end);
  auto run = run_probe(folder, "motion.mtn", 2, {1, 0});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  ASSERT_EQ(run.calls("mtn_new").at(0)["ret"], 1) << run.console;
  EXPECT_EQ(commanded(run, 0), (std::vector<float>{1, 2}));
  EXPECT_EQ(commanded(run, 1), (std::vector<float>{3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Table, MotionLineEnds,
                         ::testing::Values(LineEndCase{"lf", "", "\n"},
                                           LineEndCase{"cr_lf", "", "\r\n"},
                                           LineEndCase{"cr", "", "\r"},
                                           LineEndCase{"byte_order_mark_lf", "\xEF\xBB\xBF", "\n"},
                                           LineEndCase{"byte_order_mark_cr", "\xEF\xBB\xBF", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths that name no regular file, or one too large to be a motion, are refused before reading:
// a pipe without a writer would block the program, a device like /dev/zero never ends.
struct NotAMotionFileCase {
  const char* name;
  // Called inside the test, since the folder does not exist yet when the table is built. The path
  // may be relative to the folder or absolute.
  std::function<std::string(const MotionFolder&)> make;  // makes the file; gives its path
  std::string message;                                   // after the path and ": "
};

void PrintTo(const NotAMotionFileCase& c, std::ostream* out) {
  *out << c.name;
}

class NotAMotionFile : public ::testing::TestWithParam<NotAMotionFileCase> {};

TEST_P(NotAMotionFile, IsRefusedWithWhatItIs) {
  const NotAMotionFileCase& c = GetParam();
  MotionFolder folder;
  // The error must begin with the path exactly as the probe was given it, so the same string
  // serves for the run and for the expected message.
  std::string path = c.make(folder);
  auto run = run_probe(folder, path, 1);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.calls("mtn_new").at(0)["ret"], 0);
  EXPECT_EQ(run.calls("mtn_get_error").at(0)["ret"], path + ": " + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotAMotionFile,
    ::testing::Values(
        NotAMotionFileCase{"folder",
                           [](const MotionFolder& folder) {
                             // Named like a motion file, so only its kind can be the reason for
                             // the refusal.
                             std::filesystem::create_directory(folder.path / "walk.mtn");
                             return std::string("walk.mtn");
                           },
                           "is a directory, not a regular file"},
        NotAMotionFileCase{"pipe_without_a_writer",
                           [](const MotionFolder& folder) {
                             // EXPECT and not ASSERT: a failed ASSERT returns without a value,
                             // which does not compile in a lambda that returns a string.
                             EXPECT_EQ(::mkfifo((folder.path / "walk.mtn").c_str(), 0600), 0);
                             return std::string("walk.mtn");
                           },
                           "is a pipe, not a regular file"},
        NotAMotionFileCase{"endless_device",
                           [](const MotionFolder&) { return std::string("/dev/zero"); },
                           "is a device, not a regular file"},
        NotAMotionFileCase{"larger_than_16_mib",
                           [](const MotionFolder& folder) {
                             // Starts as a valid motion, so the size alone is left as the reason
                             // to refuse it.
                             folder.write("huge.mtn", "joints a\nframe 0 1\n");
                             // Growing the file fills it with zero bytes up to 16 * 1048576 + 1 =
                             // 16777217, a single byte above the limit.
                             std::filesystem::resize_file(folder.path / "huge.mtn",
                                                          (16u << 20) + 1);
                             return std::string("huge.mtn");
                           },
                           "is 16777217 bytes, larger than the 16777216 bytes a motion file may "
                           "have"}),
    [](const auto& info) { return std::string(info.param.name); });

// `positions` and `over` need the same length, one entry for each step from 0 to the last, because
// the test takes the number of steps from `positions` alone.
struct PlayCase {
  const char* name;
  std::string text;
  // May be shorter than the run. The lists that play end in 0, so that the motion is not started
  // again in the steps after the list.
  std::vector<int> play;                      // play[k] nonzero: mtn_play during step k
  // An empty inner list means that no joint was commanded in that step, which is the case before a
  // first play and once the motion is over.
  std::vector<std::vector<float>> positions;  // commanded during steps 0, 1, ...
  std::vector<int> over;                      // mtn_is_over during steps 0, 1, ...
};

void PrintTo(const PlayCase& c, std::ostream* out) {
  *out << c.name;
}

class MotionPlaying : public ::testing::TestWithParam<PlayCase> {};

TEST_P(MotionPlaying, JointsFollowTheKeyframesInSimulatedTime) {
  const PlayCase& c = GetParam();
  MotionFolder folder;
  folder.write("motion.mtn", c.text);
  // Step 0 has an entry of its own, so 8 entries make a run of 7 steps.
  int steps = static_cast<int>(c.positions.size()) - 1;
  auto run = run_probe(folder, "motion.mtn", steps, c.play);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  ASSERT_EQ(run.calls("mtn_new").at(0)["ret"], 1) << run.console;
  // Compares floats exactly, so a new case needs positions that interpolation gives without a
  // rounding difference, such as quarters and halves.
  for (int step = 0; step <= steps; ++step)
    EXPECT_EQ(commanded(run, step), c.positions[step]) << "step " << step;
  EXPECT_EQ(over_by_step(run, steps), c.over);
  // The program only plays the motion; the library commands the servos, so each command carries
  // the internal mark.
  for (const json& command : run.calls("servo_set_position")) EXPECT_EQ(command["internal"], true);
}

// A step's play time is 64 ms times the steps since the last play, and positions between two
// keyframes are linear in it. In "last_keyframe_between_steps" step 1 gives 64 / 100 = 0.64, and
// step 2, at 128, is already over. In "first_keyframe_later" step 3 is at 192, halfway from 128 to
// 256, so 2 becomes 3. In "restart_while_playing" the play in step 2 sets the time back to 0, so
// 256 is reached in step 6 and the motion is over in step 7. At exactly the last keyframe's time a
// motion is still playing.
INSTANTIATE_TEST_SUITE_P(
    Table, MotionPlaying,
    ::testing::Values(
        // Times 0, 64, ..., 320: a quarter of the way per step up to 256, then the short last
        // segment in one step; over once the play time (384) has passed the last keyframe.
        PlayCase{"between_keyframes",
                 "joints a b\nframe 0 0 4\nframe 256 1 0\nframe 320 3 0\n",
                 {1, 0},
                 {{0, 4}, {0.25f, 3}, {0.5f, 2}, {0.75f, 1}, {1, 0}, {3, 0}, {}, {}},
                 {0, 0, 0, 0, 0, 0, 1, 1}},
        // The last keyframe falls between steps: its time is never commanded exactly.
        PlayCase{"last_keyframe_between_steps",
                 "joints a\nframe 0 0\nframe 100 1\n",
                 {1, 0},
                 {{0}, {0.64f}, {}, {}},
                 {0, 0, 1, 1}},
        // Before its first keyframe a motion holds that keyframe's positions.
        PlayCase{"first_keyframe_later",
                 "joints a\nframe 128 2\nframe 256 4\n",
                 {1, 0},
                 {{2}, {2}, {2}, {3}, {4}, {}},
                 {0, 0, 0, 0, 0, 1}},
        PlayCase{"single_keyframe", "joints a\nframe 0 7\n", {1, 0}, {{7}, {}, {}}, {0, 1, 1}},
        // Playing again while it plays starts it over from its beginning.
        PlayCase{"restart_while_playing",
                 "joints a\nframe 0 0\nframe 256 1\n",
                 {1, 0, 1, 0},
                 {{0}, {0.25f}, {0}, {0.25f}, {0.5f}, {0.75f}, {1}, {}},
                 {0, 0, 0, 0, 0, 0, 0, 1}},
        // A play after the last one was over runs the whole motion again.
        PlayCase{"play_again_after_over",
                 "joints a\nframe 0 0\nframe 128 1\n",
                 {1, 0, 0, 0, 0, 1, 0},
                 {{0}, {0.5f}, {1}, {}, {}, {0}, {0.5f}, {1}, {}},
                 {0, 0, 0, 1, 1, 0, 0, 0, 1}},
        PlayCase{
            "never_played", "joints a\nframe 0 0\nframe 64 1\n", {0}, {{}, {}, {}}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MotionFormat, JointTheRobotLacksIsLookedUpButNotCommanded) {
  MotionFolder folder;
  folder.write("motion.mtn", "joints a b c\nframe 0 1 2 3\n");
  // The robot has "play", "a" and "c" but no "b". The motion's only keyframe is at 0, so each
  // joint found is commanded once, in step 0.
  auto run = run_probe(folder, "motion.mtn", 1, {1, 0}, json::array({"play", "a", "c"}));
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> lookups;
  for (const json& record : run.calls("robot_get_device"))
    lookups.push_back(arena::testing::call_text(record) + " -> " + record["ret"].dump());
  // A device that is not there answers 0 and uses up no tag, so c gets 3 although it is the fourth
  // lookup.
  EXPECT_EQ(lookups,
            (std::vector<std::string>{"robot_get_device(play) -> 1", "robot_get_device(a) -> 2",
                                      "robot_get_device(b) -> 0", "robot_get_device(c) -> 3"}));
  std::vector<std::string> commands;
  for (const json& record : run.calls("servo_set_position"))
    commands.push_back(arena::testing::call_text(record));
  // Joint b's position is skipped together with the joint: c still gets 3.0 from its own column
  // and not b's 2.0.
  EXPECT_EQ(commands,
            (std::vector<std::string>{"servo_set_position(2, 1.0)", "servo_set_position(3, 3.0)"}));
}

TEST(MotionFormat, TraceShowsTheMotionNumberUntilItIsDeleted) {
  MotionFolder folder;
  folder.write("motion.mtn", "joints a\nframe 0 0\nframe 64 1\n");
  auto run = run_probe(folder, "motion.mtn", 2, {1, 0});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.calls("mtn_play").at(0)["args"], json::array({1}));
  auto deletes = run.calls("mtn_delete");
  // Exactly one delete, checked with ASSERT because the lines below read its first element.
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0]["args"], json::array({1}));
  // The delete belongs to the final step of the run, so the motion keeps its number through all
  // steps before it.
  EXPECT_EQ(deletes[0]["step"], 2);
  // The die function asks once more through the reference it gave back: no motion any more.
  auto last = run.calls().back();
  EXPECT_EQ(arena::testing::call_text(last), "mtn_is_over(0)");
  EXPECT_EQ(last["ret"], 1);
  // Whole records are compared, step included, so only the final question is left out. An earlier
  // answer that showed motion 0 would differ from it in its step and fail the check below.
  for (const json& answer : run.calls("mtn_is_over"))
    if (answer != last) {
      EXPECT_EQ(answer["args"], json::array({1}));
    }
}

}  // namespace
