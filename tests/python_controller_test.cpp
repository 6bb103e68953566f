// Python controllers: the arena_controller package over the Controller library, run by arena as
// any program is. Bad calls raise TypeError or ValueError naming the operation and never reach the
// library; an exception ends the controller with its traceback and a report naming its type; the
// Python ports of the C++ programs give byte-identical traces and recordings.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/script_run.h"
#include "support/temporary_files.h"
#include "support/world_run.h"

namespace arena::testing {
namespace {

namespace fs = std::filesystem;

// A sanitizer build's Controller library needs the sanitizers' runtime loaded first, which an
// uninstrumented python3 does not do: that build leaves Python controllers out.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizer_build = true;
#else
constexpr bool sanitizer_build = false;
#endif
#define SKIP_IN_SANITIZER_BUILD() \
  if (sanitizer_build) GTEST_SKIP() << "python3 cannot load a sanitizer build's library"

struct BadCall {
  std::string expression;  // Python, with the package's names imported
  std::string error;       // TypeError or ValueError
  std::string operation;   // named in the message
};

// Each is a call that C would not compile (or a value it would cut): it must raise before the
// library is called.
const std::vector<BadCall> bad_calls = {
    {"robot_get_device(5)", "TypeError", "robot_get_device"},
    {"robot_get_device('ds\\0')", "ValueError", "robot_get_device"},
    {"robot_get_device('\\udc80')", "ValueError", "robot_get_device"},
    {"robot_get_device()", "TypeError", "robot_get_device"},
    {"robot_get_device('a', 'b')", "TypeError", "robot_get_device"},
    {"distance_sensor_enable('ds0', 64)", "TypeError", "distance_sensor_enable"},
    {"distance_sensor_enable(1)", "TypeError", "distance_sensor_enable"},
    {"distance_sensor_enable(256, 64)", "ValueError", "distance_sensor_enable"},
    {"distance_sensor_enable(1, 2.5)", "TypeError", "distance_sensor_enable"},
    {"distance_sensor_get_value(None)", "TypeError", "distance_sensor_get_value"},
    {"light_sensor_get_value(-1)", "ValueError", "light_sensor_get_value"},
    {"camera_get_image('camera')", "TypeError", "camera_get_image"},
    {"gps_get_matrix(1, 2)", "TypeError", "gps_get_matrix"},
    {"differential_wheels_set_speed(1.5, 2)", "TypeError", "differential_wheels_set_speed"},
    {"differential_wheels_set_speed(40000, 0)", "ValueError", "differential_wheels_set_speed"},
    {"servo_set_position(1, '0.5')", "TypeError", "servo_set_position"},
    {"pen_set_ink_color(1, 1, 0, 0)", "TypeError", "pen_set_ink_color"},
    {"led_set(1, 'on')", "TypeError", "led_set"},
    {"robot_console_printf('%d')", "TypeError", "robot_console_printf"},
    {"robot_console_printf(42)", "TypeError", "robot_console_printf"},
    {"robot_console_print(b'\\xff\\0')", "ValueError", "robot_console_print"},
    {"robot_console_print(['text'])", "TypeError", "robot_console_print"},
    {"robot_live(5)", "TypeError", "robot_live"},
    {"robot_die('die')", "TypeError", "robot_die"},
    {"robot_step('64')", "TypeError", "robot_step"},
    {"robot_step(2**40)", "ValueError", "robot_step"},
    {"emitter_send(1, None)", "TypeError", "emitter_send"},
    {"receiver_get_buffer(b'receiver')", "TypeError", "receiver_get_buffer"},
    {"supervisor_node_get_from_def(7)", "TypeError", "supervisor_node_get_from_def"},
    {"supervisor_node_was_found(12345)", "TypeError", "supervisor_node_was_found"},
    {"supervisor_field_get(None, 127, [0.0] * 7, 64)", "TypeError", "supervisor_field_get"},
    {"supervisor_field_get(None, 127, bytes(28), 64)", "TypeError", "supervisor_field_get"},
    {"supervisor_field_get(None, 127, array('f', [0.0] * 3), 64)", "ValueError",
     "supervisor_field_get"},
    {"supervisor_field_get(None, 127, array('d', [0.0] * 7), 64)", "TypeError",
     "supervisor_field_get"},
    {"supervisor_field_set(None, 127, [1.0] * 6)", "ValueError", "supervisor_field_set"},
    {"supervisor_field_set(None, 127, ['a'] * 7)", "TypeError", "supervisor_field_set"},
    {"supervisor_field_set(None, 127, 3.0)", "TypeError", "supervisor_field_set"},
    {"mtn_new(None)", "TypeError", "mtn_new"},
    {"mtn_play('walk')", "TypeError", "mtn_play"},
    {"mtn_is_over(0)", "TypeError", "mtn_is_over"},
    {"random_seed(-1)", "ValueError", "random_seed"},
    {"laser_get_ranges('laser')", "TypeError", "laser_get_ranges"},
    {"laser_enable(1)", "TypeError", "laser_enable"},
    {"gyro_get_values('gyro')", "TypeError", "gyro_get_values"},
    {"compass_enable(1, 0.5)", "TypeError", "compass_enable"},
    {"position_sensor_get_value(300)", "ValueError", "position_sensor_get_value"},
    {"laser_get_ray_angle(1, 0.5)", "TypeError", "laser_get_ray_angle"},
    {"laser_get_ray_angle(1, 2**40)", "ValueError", "laser_get_ray_angle"},
    {"laser_get_ray_angle(1)", "TypeError", "laser_get_ray_angle"},
};

// Where C has defined behaviour, Python does the same: tag 0, a device of another kind, nothing
// received.
const std::vector<std::string> defined_calls = {
    "distance_sensor_get_value(0) == 0",
    "camera_get_image(0) == b''",
    "camera_get_width(0) == 0",
    "receiver_get_buffer(0) == b''",
    "receiver_get_buffer_size(0) == 0",
    "gps_get_matrix(0) == [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]",
    "len(emitter_get_buffer(0)) == emitter_buffer_size",
    "len(robot_get_formated_string()) == formated_string_size",
    "servo_get_position(0) == 0.0",
    "mtn_is_over(None) == 1",
    "mtn_new('no such file.mtn') is None and mtn_get_error() != ''",
    "supervisor_node_was_found(None) == 0",
    "camera_get_image(robot_get_device('ds0')) == b''",
    // No image to hold, known before numpy is needed (this Python need not have it).
    "camera_get_image_array(0) is None",
    "camera_get_image_array(robot_get_device('ds0')) is None",
    "len(laser_get_ranges(0)) == 0 and laser_get_ray_count(0) == 0",
    "laser_get_max_range(0) == 0.0 and len(laser_get_ranges(robot_get_device('ds0'))) == 0",
    "laser_get_ray_angle(0, 3) == 0.0 and laser_get_ray_angle(robot_get_device('ds0'), 0) == 0.0",
    "position_sensor_get_value(0) == 0.0",
    "inertial_unit_get_roll_pitch_yaw(0) == [0.0, 0.0, 0.0]",
    "accelerometer_get_values(0) == [0.0, 0.0, 0.0]",
    "gyro_get_values(robot_get_device('ds0')) == [0.0, 0.0, 0.0]",
    "compass_get_values(0) == [0.0, 0.0, 0.0]",
    // What the scenario serves, as C's float and doubles.
    "position_sensor_get_value(robot_get_device('encoder')) == 12.5",
    "inertial_unit_get_roll_pitch_yaw(robot_get_device('imu')) == [0.25, -0.5, 3.0]",
};

std::string python_text(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += (c == '\\' || c == '\'') ? std::string("\\") + c : std::string(1, c);
  return quoted + "'";
}

// A program that makes each call of the table in turn and prints how it ended, then steps once.
fs::path calls_program() {
  std::string program =
      "from array import array\n"
      "from arena_controller import *\n"
      "bad_calls = [\n";
  for (const BadCall& call : bad_calls) program += "    " + python_text(call.expression) + ",\n";
  program += "]\ndefined_calls = [\n";
  for (const std::string& call : defined_calls) program += "    " + python_text(call) + ",\n";
  program +=
      "]\n"
      "for i, call in enumerate(bad_calls):\n"
      "    try:\n"
      "        eval(call)\n"
      "        robot_console_print('bad %d: no error' % i)\n"
      "    except (TypeError, ValueError) as error:\n"
      "        robot_console_print('bad %d: %s: %s' % (i, type(error).__name__,\n"
      "                                               str(error).replace('\\0', '?')))\n"
      "for i, call in enumerate(defined_calls):\n"
      "    robot_console_print('defined %d: %s' % (i, eval(call)))\n"
      "while True:\n"
      "    robot_step(8)\n";
  return write_temporary("calls.py", program);
}

TEST(PythonController, BadCallsRaiseNamingTheOperationAndDefinedCallsBehaveAsInC) {
  SKIP_IN_SANITIZER_BUILD();
  json scenario = {{"program", calls_program().string()},
                   {"robot_name", "probe"},
                   {"steps", 1},
                   {"devices", {"ds0", "encoder", "imu"}},
                   {"positions", {{"encoder", 12.5}}},
                   {"vectors", {{"imu", {0.25, -0.5, 3.0}}}}};
  ScriptRun run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended") << run.console;
  std::vector<std::string> printed = run.console_texts();
  ASSERT_EQ(printed.size(), bad_calls.size() + defined_calls.size()) << run.console;
  for (std::size_t i = 0; i < bad_calls.size(); ++i) {
    SCOPED_TRACE(bad_calls[i].expression);
    std::string expected_start = "bad " + std::to_string(i) + ": " + bad_calls[i].error + ": ";
    EXPECT_EQ(printed[i].rfind(expected_start, 0), 0u) << printed[i];
    EXPECT_NE(printed[i].find(bad_calls[i].operation), std::string::npos) << printed[i];
  }
  for (std::size_t i = 0; i < defined_calls.size(); ++i)
    EXPECT_EQ(printed[bad_calls.size() + i], "defined " + std::to_string(i) + ": True")
        << defined_calls[i];
  // A refused call never reached the library: the trace holds only the calls that C could make.
  for (const json& call : run.calls())
    EXPECT_NE(call["call"], "differential_wheels_set_speed") << call.dump();
}

// What C's robot_console_printf shows for a format: vsnprintf into the library's 1024 bytes.
std::string c_printf(const char* format, ...) {
  char buffer[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return buffer;
}

struct PrintfCase {
  std::string call;   // the arguments of robot_console_printf, in Python
  std::string shown;  // what C shows for the same call
};

// Fields far wider or more precise than the 1023 characters that can show: C cuts them as it
// formats, and so must Python, without first making the whole field.
TEST(PythonController, PrintfShowsWhatCShowsWithoutMakingFieldsBeyondTheCut) {
  SKIP_IN_SANITIZER_BUILD();
  const std::vector<PrintfCase> cases = {
      {"'%200000000d', 1", c_printf("%200000000d", 1)},
      {"'%-200000000d|', 1", c_printf("%-200000000d|", 1)},
      {"'%0200000000d', -5", c_printf("%0200000000d", -5)},
      {"'%.200000000d', 42", c_printf("%.200000000d", 42)},
      {"'%*d', 200000000, 7", c_printf("%*d", 200000000, 7)},
      {"'%*d|', -200000000, 7", c_printf("%*d|", -200000000, 7)},
      {"'%.200000000f', 1 / 3", c_printf("%.2000000f", 1.0 / 3)},
      {"'ab%.*fcd', 200000000, 2.5", c_printf("ab%.*fcd", 2000000, 2.5)},
      {"'%#.200000000g', 0.1", c_printf("%#.2000000g", 0.1)},
      {"'%s%200000000s', 'x' * 1000, 'y'",
       c_printf("%s%200000000s", std::string(1000, 'x').c_str(), "y")},
      {"'%5d|%-4s|%.3f|%+.3e|% d', 42, 'ab', 3.14159, 12345.678, 5",
       c_printf("%5d|%-4s|%.3f|%+.3e|% d", 42, "ab", 3.14159, 12345.678, 5)},
      {"'%*.*d|%.*d|%ld %hhd %zu', 10, 5, 42, -3, 7, 5, 6, 7",
       c_printf("%*.*d|%.*d|%ld %hhd %zu", 10, 5, 42, -3, 7, 5L, 6, std::size_t{7})},
  };
  // The Python widths and precisions above are those the C ones would be but for the C test's
  // own memory: glibc makes a float's digits in full (2,000,000 digits and 200,000,000 show the
  // same first 1023 characters, as no digit is rounded past a double's exact expansion).
  std::string program =
      "import resource\n"
      "from arena_controller import *\n"
      "# Room for the package's own work, not for a 200 MB field.\n"
      "with open('/proc/self/status') as status:\n"
      "    size = next(int(line.split()[1]) for line in status if line.startswith('VmSize'))\n"
      "resource.setrlimit(resource.RLIMIT_AS, (size * 1024 + (64 << 20), "
      "resource.RLIM_INFINITY))\n";
  for (const PrintfCase& c : cases) program += "robot_console_printf(" + c.call + ")\n";
  program += "while True:\n    robot_step(8)\n";
  ScriptRun run =
      run_script({{"program", write_temporary("printf.py", program).string()}, {"steps", 1}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> printed = run.console_texts();
  ASSERT_EQ(printed.size(), cases.size()) << run.console;
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(printed[i], cases[i].shown) << cases[i].call;
}

// A laser's ranges reach Python as a read-only sequence of the library's floats: this step's scan,
// each step's own, traced as C traces them.
TEST(PythonController, ReadsALasersRangesAsAViewOfEachStepsScan) {
  SKIP_IN_SANITIZER_BUILD();
  auto program =
      write_temporary("laser_reader.py",
                      "from arena_controller import *\n"
                      "def read_only(ranges):\n"
                      "    try:\n"
                      "        ranges[0] = 9.0\n"
                      "    except TypeError:\n"
                      "        return ranges[0] != 9.0\n"
                      "    return False\n"
                      "laser = robot_get_device('laser')\n"
                      "laser_enable(laser, 32)\n"
                      "robot_console_print(' '.join('%g' % laser_get_ray_angle(laser, i)\n"
                      "                             for i in range(-1, 4)))\n"
                      "for _ in range(2):\n"
                      "    robot_step(32)\n"
                      "    ranges = laser_get_ranges(laser)\n"
                      "    robot_console_print('%d %s %s' % (laser_get_ray_count(laser),\n"
                      "        read_only(ranges), ' '.join('%g' % r for r in ranges)))\n"
                      "while True:\n"
                      "    robot_step(32)\n");
  json scenario = {{"program", program.string()},
                   {"steps", 3},
                   {"devices", {"laser"}},
                   {"ranges", {{"laser", {{1, 2, 3}, {0.5, 0.25, 4}, {7, 8, 9}}}}},
                   {"fields_of_view", {{"laser", 2}}}};
  ScriptRun run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  // The rays' angles, as C gives them: 0 outside the three rays.
  EXPECT_EQ(run.console_texts(),
            (std::vector<std::string>{"0 -1 0 1 0", "3 True 0.5 0.25 4", "3 True 7 8 9"}));
  auto traced = run.calls("laser_get_ranges");
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[1]["ranges"], json({7, 8, 9}));
}

// A laser's ranges are the library's floats of one step, which it replaces at the next: kept past
// that step, any use raises RuntimeError instead of reading them; within the step they read, and a
// slice is a copy of its own.
struct KeptRanges {
  std::string name;
  std::string program;  // after `laser` is enabled; prints outcome(...) once
  std::string printed;  // the start of what it prints
  friend void PrintTo(const KeptRanges& c, std::ostream* out) { *out << c.name; }
};

const std::string passed_scan =
    "RuntimeError: laser_get_ranges: these ranges of laser 1 are the scan of a step that has "
    "passed (";

const std::vector<KeptRanges> kept_ranges = {
    {"indexed_after_a_step",
     "robot_step(32)\nkept = laser_get_ranges(laser)\nrobot_step(32)\n"
     "print_outcome(lambda: kept[0])\n",
     passed_scan + "1 step ago)"},
    {"listed_after_a_step",
     "robot_step(32)\nkept = laser_get_ranges(laser)\nrobot_step(32)\n"
     "print_outcome(lambda: list(kept))\n",
     passed_scan + "1 step ago)"},
    {"measured_after_two_steps",
     "kept = laser_get_ranges(laser)\nrobot_step(32)\nrobot_step(32)\n"
     "print_outcome(lambda: len(kept))\n",
     passed_scan + "2 steps ago)"},
    {"kept_into_the_next_run_call",
     "calls = 0\n"
     "def run():\n"
     "    global kept, calls\n"
     "    calls += 1\n"
     "    if calls == 2:\n"
     "        kept = laser_get_ranges(laser)\n"
     "    if calls == 3:\n"
     "        print_outcome(lambda: kept[-1])\n"
     "    return 32\n"
     "robot_run(run)\n",
     passed_scan + "1 step ago)"},
    {"read_within_its_step", "robot_step(32)\nprint_outcome(lambda: laser_get_ranges(laser)[-1])\n",
     "read 4.0"},
    {"read_in_reset_and_the_first_run_call",
     "def reset():\n"
     "    global kept\n"
     "    kept = laser_get_ranges(laser)\n"
     "def run():\n"
     "    print_outcome(lambda: list(kept))\n"
     "    return 32\n"
     "robot_live(reset)\n"
     "robot_run(run)\n",
     "read [1.0, 2.0, 3.0]"},
    {"sliced_then_kept",
     "part = laser_get_ranges(laser)[1:]\nrobot_step(32)\nprint_outcome(lambda: part)\n",
     "read [2.0, 3.0]"},
};

class PythonLaserRanges : public ::testing::TestWithParam<KeptRanges> {};

TEST_P(PythonLaserRanges, RaiseWhenKeptPastTheirStep) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path program = write_temporary(GetParam().name + ".py",
                                     "from arena_controller import *\n"
                                     "printed = False\n"
                                     "def print_outcome(use):\n"
                                     "    global printed\n"
                                     "    if printed:\n"
                                     "        return\n"
                                     "    printed = True\n"
                                     "    try:\n"
                                     "        robot_console_print('read %s' % (use(),))\n"
                                     "    except RuntimeError as error:\n"
                                     "        robot_console_print('RuntimeError: %s' % error)\n"
                                     "laser = robot_get_device('laser')\n"
                                     "laser_enable(laser, 32)\n" +
                                         GetParam().program +
                                         "while True:\n"
                                         "    robot_step(32)\n");
  ScriptRun run = run_script({{"program", program.string()},
                              {"steps", 4},
                              {"devices", {"laser"}},
                              {"ranges", {{"laser", {{1, 2, 3}, {0.5, 0.25, 4}, {7, 8, 9}}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  std::vector<std::string> printed = run.console_texts();
  ASSERT_EQ(printed.size(), 1u) << run.console;
  EXPECT_EQ(printed[0].rfind(GetParam().printed, 0), 0u) << printed[0];
}

INSTANTIATE_TEST_SUITE_P(Uses, PythonLaserRanges, ::testing::ValuesIn(kept_ranges),
                         [](const auto& info) { return info.param.name; });

// The library serves one thread, the controller's: a second thread that calls it while the
// controller steps is refused with RuntimeError before the call reaches the library, and the
// controller runs on as if the other thread had never called.
struct ThreadCall {
  std::string name;
  std::string call;       // Python, made by the other thread again and again
  std::string operation;  // named in the refusal
  friend void PrintTo(const ThreadCall& c, std::ostream* out) { *out << c.name; }
};

const std::vector<ThreadCall> thread_calls = {
    {"set_speed", "differential_wheels_set_speed(5, 5)", "differential_wheels_set_speed"},
    {"reading", "distance_sensor_get_value(ds)", "distance_sensor_get_value"},
    {"console", "robot_console_print('from the helper')", "robot_console_print"},
    {"printf", "robot_console_printf('%d', 7)", "robot_console_printf"},
    {"step", "robot_step(8)", "robot_step"},
};

class PythonThreads : public ::testing::TestWithParam<ThreadCall> {};

TEST_P(PythonThreads, RefuseCallsFromAThreadThatIsNotTheControllers) {
  SKIP_IN_SANITIZER_BUILD();
  constexpr int steps = 150;
  fs::path program = write_temporary("threads_" + GetParam().name + ".py",
                                     "import threading\n"
                                     "from arena_controller import *\n"
                                     "ds = robot_get_device('ds0')\n"
                                     "distance_sensor_enable(ds, 8)\n"
                                     "refusals = []\n"
                                     "stepping = threading.Event()\n"
                                     "finished = threading.Event()\n"
                                     "def helper():\n"
                                     "    stepping.wait()\n"
                                     "    while True:\n"
                                     "        try:\n"
                                     "            " +
                                         GetParam().call +
                                         "\n"
                                         "        except RuntimeError as error:\n"
                                         "            refusals.append(str(error))\n"
                                         "            return\n"
                                         "        if finished.is_set():\n"
                                         "            return\n"
                                         "thread = threading.Thread(target=helper, name='helper')\n"
                                         "thread.start()\n"
                                         "stepping.set()\n"
                                         "for i in range(" +
                                         std::to_string(steps) +
                                         "):\n"
                                         "    robot_step(8)\n"
                                         "    differential_wheels_set_speed(i, -i)\n"
                                         "finished.set()\n"
                                         "thread.join()\n"
                                         "robot_console_print('refused: %d' % len(refusals))\n"
                                         "for refusal in refusals:\n"
                                         "    robot_console_print(refusal)\n"
                                         "while True:\n"
                                         "    robot_step(8)\n");
  ScriptRun run = run_script({{"program", program.string()},
                              {"steps", steps + 5},
                              {"devices", {"ds0"}},
                              {"readings", {{"ds0", {100}}}}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended") << run.console;
  std::vector<std::string> printed = run.console_texts();
  ASSERT_EQ(printed.size(), 2u) << run.console;
  EXPECT_EQ(printed[0], "refused: 1");
  EXPECT_EQ(printed[1].rfind(GetParam().operation + ": called from thread 'helper'", 0), 0u)
      << printed[1];
  EXPECT_NE(printed[1].find("the controller's thread, 'MainThread'"), std::string::npos)
      << printed[1];
  // The trace holds the controller's own calls, in its order, and none of the other thread's.
  std::vector<json> speeds = run.calls("differential_wheels_set_speed");
  ASSERT_EQ(speeds.size(), static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) EXPECT_EQ(speeds[i]["args"], json::array({i, -i}));
}

INSTANTIATE_TEST_SUITE_P(Calls, PythonThreads, ::testing::ValuesIn(thread_calls),
                         [](const auto& info) { return info.param.name; });

// A refusal that the other thread does not catch ends that thread, as Python shows it (with the
// program's frames only), and the controller runs on to its end.
TEST(PythonController, AnUncaughtRefusalEndsOnlyTheThreadThatCalled) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path program = write_temporary("uncaught_refusal.py",
                                     "import threading\n"
                                     "from arena_controller import *\n"
                                     "robot_step(8)\n"
                                     "def helper():\n"
                                     "    differential_wheels_set_speed(5, 5)\n"
                                     "thread = threading.Thread(target=helper, name='helper')\n"
                                     "thread.start()\n"
                                     "thread.join()\n"
                                     "robot_console_print('joined')\n"
                                     "while True:\n"
                                     "    robot_step(8)\n");
  ScriptRun run = run_script({{"program", program.string()}, {"steps", 3}});
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.end()["end"], "ended") << run.console;
  EXPECT_EQ(run.console_texts(), std::vector<std::string>{"joined"});
  EXPECT_TRUE(run.calls("differential_wheels_set_speed").empty());
  EXPECT_NE(run.console.find("Exception in thread helper:"), std::string::npos) << run.console;
  EXPECT_NE(run.console.find("    differential_wheels_set_speed(5, 5)\n"), std::string::npos)
      << run.console;
  EXPECT_NE(run.console.find("RuntimeError: differential_wheels_set_speed: called from thread "
                             "'helper'"),
            std::string::npos)
      << run.console;
  EXPECT_EQ(run.console.find("/arena_controller/"), std::string::npos) << run.console;
  EXPECT_EQ(run.console.find("arena_controller: uncaught"), std::string::npos) << run.console;
}

struct FailingProgram {
  std::string name;
  std::string source;
  std::string exception;
  int steps_before;   // robot_step calls the trace shows before the failure
  std::string shown;  // the program's own line that the traceback shows last
  // How Python shows it: a traceback, or (for a program that does not compile) the line alone.
  std::string header = "Traceback (most recent call last):";
  friend void PrintTo(const FailingProgram& c, std::ostream* out) { *out << c.name; }
};

const std::vector<FailingProgram> failing_programs = {
    {"in_run",
     "from arena_controller import *\n"
     "steps = 0\n"
     "def run():\n"
     "    global steps\n"
     "    steps += 1\n"
     "    if steps == 3:\n"
     "        print('about to fail')\n"
     "        return 1 // 0\n"
     "    robot_console_print('step %d' % steps)\n"
     "    return 16\n"
     "robot_live(None)\n"
     "robot_run(run)\n",
     "ZeroDivisionError", 2, "return 1 // 0"},
    {"in_loop",
     "from arena_controller import *\n"
     "robot_step(16)\n"
     "robot_console_print('looking up')\n"
     "{}['missing']\n",
     "KeyError", 1, "{}['missing']"},
    {"bad_result",
     "from arena_controller import *\n"
     "robot_run(lambda: 'sixteen')\n",
     "TypeError", 0, "robot_run(lambda: 'sixteen')"},
    {"bad_argument",
     "from arena_controller import *\n"
     "robot_step(16)\n"
     "robot_step('16')\n",
     "TypeError", 1, "robot_step('16')"},
    {"in_die_function",
     "from arena_controller import *\n"
     "def die():\n"
     "    raise LookupError('at the end')\n"
     "robot_die(die)\n"
     "while True:\n"
     "    robot_step(16)\n",
     "LookupError", 11, "raise LookupError('at the end')"},
    {"before_the_import",
     "import no_such_module_of_arena\n"
     "from arena_controller import *\n",
     "ModuleNotFoundError", 0, "import no_such_module_of_arena"},
    {"syntax_error",
     "from arena_controller import *\n"
     "def run(:\n"
     "    return 16\n",
     "SyntaxError", 0, "def run(:", "SyntaxError: "},
};

class PythonFailure : public ::testing::TestWithParam<FailingProgram> {};

TEST_P(PythonFailure, ShowsTheTracebackAndNamesTheExceptionInTheReport) {
  SKIP_IN_SANITIZER_BUILD();
  const FailingProgram& program = GetParam();
  fs::path file = write_temporary(program.name + ".py", program.source);
  ScriptRun run =
      run_script({{"program", file.string()}, {"robot_name", "failing"}, {"steps", 10}});
  EXPECT_EQ(run.exit_code, 1) << run.console;
  EXPECT_NE(run.console.find(program.header), std::string::npos) << run.console;
  EXPECT_NE(run.console.find("raised " + program.exception), std::string::npos) << run.console;
  // The traceback is the program's: its line shows, the package's own frames (and those of the
  // runpy that starts it) do not.
  EXPECT_NE(run.console.find("    " + program.shown + "\n"), std::string::npos) << run.console;
  EXPECT_EQ(run.console.find("/arena_controller/"), std::string::npos) << run.console;
  EXPECT_EQ(run.console.find("runpy"), std::string::npos) << run.console;
  EXPECT_EQ(run.calls("robot_step").size(), static_cast<std::size_t>(program.steps_before))
      << run.console;
  // What the program did before it failed reached the host.
  EXPECT_EQ(run.end()["end"], "exited") << run.console;
}

INSTANTIATE_TEST_SUITE_P(Programs, PythonFailure, ::testing::ValuesIn(failing_programs),
                         [](const auto& info) { return info.param.name; });

// The project that `arena new controller pyrobot --lang python` writes, in a fresh folder; empty
// when arena failed.
fs::path new_python_project(const std::string& prefix) {
  fs::path folder = fresh_directory(prefix) / "pyrobot";
  std::string command = std::string("'") + ARENA_BINARY +
                        "' new controller pyrobot --lang python --dir '" + folder.string() +
                        "' > /dev/null";
  return std::system(command.c_str()) == 0 ? folder : fs::path();
}

TEST(PythonController, NewPythonProjectRunsInItsWorldWithPrefixedConsoleLines) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path folder = new_python_project("arena-python-new");
  ASSERT_FALSE(folder.empty());
  EXPECT_FALSE(fs::exists(folder / "CMakeLists.txt"));
  WorldRun run = run_world(folder / "pyrobot.xml", 1.1, /*console=*/true);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> lines = run.console_lines("robot");
  ASSERT_EQ(lines.size(), 2u) << run.console << run.errors;
  EXPECT_EQ(lines[0], "step 0: front 0");
  EXPECT_EQ(lines[1].rfind("step 32: front ", 0), 0u) << lines[1];
  ScriptRun scripted = run_script_file(folder / "pyrobot.json");
  EXPECT_EQ(scripted.exit_code, 0) << scripted.console;
  EXPECT_EQ(scripted.end()["end"], "ended") << scripted.console;
  // Straight on while nothing is near, then turning once the wall is close.
  std::vector<json> speeds = scripted.calls("differential_wheels_set_speed");
  ASSERT_GE(speeds.size(), 6u) << scripted.console;
  EXPECT_EQ(speeds.front()["args"], json::array({20, 20}));
  EXPECT_EQ(speeds.back()["args"], json::array({-20, 20}));

  // In a world too, an exception ends the controller with its traceback and a report naming it.
  std::ofstream(folder / "pyrobot.py") << "from arena_controller import *\n"
                                          "def run():\n"
                                          "    return int('not a number')\n"
                                          "robot_run(run)\n";
  WorldRun failed = run_world(folder / "pyrobot.xml", 0.5, /*console=*/true);
  EXPECT_EQ(failed.exit_code, 1) << failed.errors;
  EXPECT_NE(failed.errors.find("Traceback (most recent call last):"), std::string::npos)
      << failed.errors;
  EXPECT_NE(failed.errors.find("raised ValueError"), std::string::npos) << failed.errors;
}

// How a Python controller ended, said in Python's terms in a world: the report, and the end in its
// robot's recording, which the picture's and the viewer's labels read ("raised KeyError at step
// 3, ...").
struct WorldEnd {
  std::string name;
  std::string source;
  std::string reported;  // in arena's report of the controller's end
  std::string how;       // the recording's end
  int step;              // of the robot's control steps, where it ended
};

const std::vector<WorldEnd> world_ends = {
    {"raised_in_run",
     "from arena_controller import *\n"
     "steps = 0\n"
     "def run():\n"
     "    global steps\n"
     "    steps += 1\n"
     "    if steps == 4:\n"
     "        {}['missing']\n"
     "    return 32\n"
     "robot_run(run)\n",
     "raised KeyError (exit status 1)", "raised KeyError", 3},
    {"syntax_error", "from arena_controller import *\ndef run(:\n",
     "raised SyntaxError (exit status 1)", "raised SyntaxError", 0},
    {"ended_before_its_first_step", "print('nothing to do')\n",
     "exited by itself with exit status 0 before its first step (it never called robot_step or "
     "robot_run: a Python program that ends before its first step, or cannot import "
     "arena_controller; what it wrote on standard error says which)",
     "exited", 0},
};

void PrintTo(const WorldEnd& c, std::ostream* out) {
  *out << c.name;
}

class PythonWorldEnd : public ::testing::TestWithParam<WorldEnd> {};

TEST_P(PythonWorldEnd, IsReportedAndRecordedInPythonsTerms) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path folder = new_python_project("arena-python-end");
  ASSERT_FALSE(folder.empty());
  std::ofstream(folder / "pyrobot.py") << GetParam().source;
  WorldRun run = run_world(folder / "pyrobot.xml", 0.5, /*console=*/true);
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_NE(run.errors.find("robot 'robot' (program ./pyrobot.py) " + GetParam().reported),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.errors.find("linked with the Controller library"), std::string::npos) << run.errors;
  std::vector<json> lines = run.robot("robot");
  ASSERT_FALSE(lines.empty());
  ASSERT_TRUE(lines.back().contains("end")) << lines.back();
  EXPECT_EQ(lines.back()["end"]["how"], GetParam().how) << lines.back();
  EXPECT_EQ(lines.back()["end"]["step"], GetParam().step) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Programs, PythonWorldEnd, ::testing::ValuesIn(world_ends),
                         [](const auto& info) { return info.param.name; });

// Started by hand, without arena, a Python program is told that it needs arena under its own
// name, not its interpreter's, whether run as a script or through the package.
struct ByHand {
  std::string name;
  std::string arguments;  // to the interpreter, before the program
};

void PrintTo(const ByHand& c, std::ostream* out) {
  *out << c.name;
}

class PythonByHand : public ::testing::TestWithParam<ByHand> {};

TEST_P(PythonByHand, NamesTheProgramNotTheInterpreter) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path program = write_temporary("by_hand.py",
                                     "from arena_controller import *\n"
                                     "robot_step(32)\n");
  const char* interpreter = std::getenv("ARENA_PYTHON");
  fs::path errors = program.parent_path() / (GetParam().name + ".txt");
  std::string command =
      "env -u ARENA_LINK_FD PYTHONPATH='" + (source_directory() / "python").string() +
      "' ARENA_CONTROLLER_LIBRARY='" ARENA_CONTROLLER_LIBRARY_FILE "' '" +
      std::string(interpreter ? interpreter : "python3") + "' " + GetParam().arguments + " '" +
      program.string() + "' 2> '" + errors.string() + "'";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(read_file(errors),
            "by_hand.py: this is a controller program: it must be started by arena (arena script "
            "or arena run)\n");
}

INSTANTIATE_TEST_SUITE_P(Starts, PythonByHand,
                         ::testing::Values(ByHand{"as_a_script", ""},
                                           ByHand{"through_the_package", "-m arena_controller"}),
                         [](const auto& info) { return info.param.name; });

// Where a Python program may lie: found by name in a --programs folder as NAME.py or
// NAME/NAME.py, and an executable script with a "#!" line, by name as any program.
struct Layout {
  std::string name;
  std::string file;  // under the folder
  bool executable;
  friend void PrintTo(const Layout& c, std::ostream* out) { *out << c.name; }
};

const std::vector<Layout> layouts = {
    {"beside", "walker.py", false},
    {"own_folder", "walker/walker.py", false},
    {"shebang", "walker", true},
};

class PythonLookup : public ::testing::TestWithParam<Layout> {};

TEST_P(PythonLookup, FindsAndRunsTheProgram) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path folder = fresh_directory("arena-python-lookup");
  fs::path file = folder / GetParam().file;
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "#!/usr/bin/env python3\n"
                         "from arena_controller import *\n"
                         "robot_console_print('walking')\n"
                         "while True:\n"
                         "    robot_step(32)\n";
  if (GetParam().executable) fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
  fs::path scenario = write_temporary(GetParam().name + ".json",
                                      R"({"program": "walker", "robot_name": "w", "steps": 2})");
  ScriptRun run = run_script_file(scenario, "--programs '" + folder.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(), std::vector<std::string>{"walking"}) << run.console;
  EXPECT_EQ(run.end()["end"], "ended") << run.console;
}

INSTANTIATE_TEST_SUITE_P(Layouts, PythonLookup, ::testing::ValuesIn(layouts),
                         [](const auto& info) { return info.param.name; });

// The C++ programs (and the C example) and their Python ports in examples/python: the same trace,
// byte for byte, on the program's scenario, and the same recording and console in its world.
struct Port {
  std::string program;
  std::string world;
  friend void PrintTo(const Port& c, std::ostream* out) { *out << c.program; }
};

const std::vector<Port> ports = {
    {"braitenberg_scout", "braitenberg_scout"},
    {"soccer_robot_a", "soccer"},
    {"judo_supervisor", "judo"},
    {"laser_wall_follower", "laser_wall_follower"},
    {"odometry_square", "odometry_square"},
    {"aggregation", "aggregation"},
};

class PythonPort : public ::testing::TestWithParam<Port> {};

fs::path python_examples() {
  return source_directory() / "examples" / "python";
}

TEST_P(PythonPort, TracesTheSameAsTheCppProgram) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path scenario = source_directory() / "scenarios" / (GetParam().program + ".json");
  ScriptRun cpp = run_script_file(scenario);
  ScriptRun python = run_script_file(scenario, "--programs '" + python_examples().string() + "'");
  ASSERT_EQ(cpp.exit_code, 0) << cpp.console;
  ASSERT_EQ(python.exit_code, 0) << python.console;
  ASSERT_GT(cpp.calls().size(), 10u);
  ASSERT_EQ(python.records.size(), cpp.records.size()) << python.console;
  for (std::size_t i = 0; i < cpp.records.size(); ++i)
    ASSERT_EQ(python.records[i].dump(), cpp.records[i].dump()) << "trace line " << i + 1;
  EXPECT_EQ(python.console, cpp.console);
  // The port is what ran: without its interpreter it cannot start.
  const char* interpreter = std::getenv("ARENA_PYTHON");
  std::string chosen = interpreter ? interpreter : "";
  ::setenv("ARENA_PYTHON", "no-such-python", 1);
  ScriptRun without_python =
      run_script_file(scenario, "--programs '" + python_examples().string() + "'");
  if (interpreter)
    ::setenv("ARENA_PYTHON", chosen.c_str(), 1);
  else
    ::unsetenv("ARENA_PYTHON");
  EXPECT_EQ(without_python.exit_code, 2);
  EXPECT_NE(without_python.console.find("no Python interpreter"), std::string::npos)
      << without_python.console;
}

TEST_P(PythonPort, RecordsTheSameRunInItsWorld) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path world = source_directory() / "worlds" / (GetParam().world + ".xml");
  WorldRun cpp = run_world(world, 1.5, /*console=*/true);
  WorldRun python =
      run_world(world, 1.5, /*console=*/true, "--programs '" + python_examples().string() + "'");
  ASSERT_EQ(cpp.exit_code, 0) << cpp.errors;
  ASSERT_EQ(python.exit_code, 0) << python.errors;
  ASSERT_FALSE(cpp.recording.empty());
  EXPECT_TRUE(python.recording == cpp.recording);
  EXPECT_EQ(python.console, cpp.console);
}

INSTANTIATE_TEST_SUITE_P(Programs, PythonPort, ::testing::ValuesIn(ports),
                         [](const auto& info) { return info.param.program; });

}  // namespace
}  // namespace arena::testing
