// Python controllers: the arena_controller package over the Controller library, run by arena as
// any program is. Bad calls raise TypeError or ValueError naming the operation and never reach the
// library; an exception ends the controller with its traceback and a report naming its type; the
// Python ports of the C++ programs give byte-identical traces and recordings.

#include <gtest/gtest.h>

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
    "len(laser_get_ranges(0)) == 0 and laser_get_ray_count(0) == 0",
    "laser_get_max_range(0) == 0.0 and len(laser_get_ranges(robot_get_device('ds0'))) == 0",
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

// A laser's ranges reach Python as a read-only view of the library's floats: this step's scan,
// each step's own, traced as C traces them.
TEST(PythonController, ReadsALasersRangesAsAViewOfEachStepsScan) {
  SKIP_IN_SANITIZER_BUILD();
  auto program =
      write_temporary("laser_reader.py",
                      "from arena_controller import *\n"
                      "laser = robot_get_device('laser')\n"
                      "laser_enable(laser, 32)\n"
                      "for _ in range(2):\n"
                      "    robot_step(32)\n"
                      "    ranges = laser_get_ranges(laser)\n"
                      "    robot_console_print('%d %s %s' % (laser_get_ray_count(laser),\n"
                      "        ranges.readonly, ' '.join('%g' % r for r in ranges)))\n"
                      "while True:\n"
                      "    robot_step(32)\n");
  json scenario = {{"program", program.string()},
                   {"steps", 3},
                   {"devices", {"laser"}},
                   {"ranges", {{"laser", {{1, 2, 3}, {0.5, 0.25, 4}, {7, 8, 9}}}}}};
  ScriptRun run = run_script(scenario);
  ASSERT_EQ(run.exit_code, 0) << run.console;
  EXPECT_EQ(run.console_texts(), (std::vector<std::string>{"3 True 0.5 0.25 4", "3 True 7 8 9"}));
  auto traced = run.calls("laser_get_ranges");
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[1]["ranges"], json({7, 8, 9}));
}

struct FailingProgram {
  std::string name;
  std::string source;
  std::string exception;
  int steps_before;  // robot_step calls the trace shows before the failure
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
     "ZeroDivisionError", 2},
    {"in_loop",
     "from arena_controller import *\n"
     "robot_step(16)\n"
     "robot_console_print('looking up')\n"
     "{}['missing']\n",
     "KeyError", 1},
    {"bad_result",
     "from arena_controller import *\n"
     "robot_run(lambda: 'sixteen')\n",
     "TypeError", 0},
};

class PythonFailure : public ::testing::TestWithParam<FailingProgram> {};

TEST_P(PythonFailure, ShowsTheTracebackAndNamesTheExceptionInTheReport) {
  SKIP_IN_SANITIZER_BUILD();
  const FailingProgram& program = GetParam();
  fs::path file = write_temporary(program.name + ".py", program.source);
  ScriptRun run =
      run_script({{"program", file.string()}, {"robot_name", "failing"}, {"steps", 10}});
  EXPECT_EQ(run.exit_code, 1) << run.console;
  EXPECT_NE(run.console.find("Traceback (most recent call last):"), std::string::npos)
      << run.console;
  EXPECT_NE(run.console.find("raised " + program.exception), std::string::npos) << run.console;
  EXPECT_EQ(run.calls("robot_step").size(), static_cast<std::size_t>(program.steps_before))
      << run.console;
  // What the program did before it failed reached the host.
  EXPECT_EQ(run.end()["end"], "exited") << run.console;
}

INSTANTIATE_TEST_SUITE_P(Programs, PythonFailure, ::testing::ValuesIn(failing_programs),
                         [](const auto& info) { return info.param.name; });

TEST(PythonController, NewPythonProjectRunsInItsWorldWithPrefixedConsoleLines) {
  SKIP_IN_SANITIZER_BUILD();
  fs::path folder = fresh_directory("arena-python-new") / "pyrobot";
  std::string command = std::string("'") + ARENA_BINARY +
                        "' new controller pyrobot --lang python --dir '" + folder.string() +
                        "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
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

// Where a Python program may lie: found by name in a --programs folder as NAME.py or
// NAME/NAME.py, and an executable script with a "#!" line, by name as any program.
struct Layout {
  std::string name;
  std::string file;  // under the folder
  bool executable;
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
};

const std::vector<Port> ports = {
    {"braitenberg_scout", "braitenberg_scout"},
    {"soccer_robot_a", "soccer"},
    {"judo_supervisor", "judo"},
    {"laser_wall_follower", "laser_wall_follower"},
    {"odometry_square", "odometry_square"},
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
