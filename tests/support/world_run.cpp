/*
 * Runs the arena binary through the shell and gathers its exit code, output and recording into a
 * WorldRun, and writes the small worlds that tests run. run_world has arena write to files in a
 * fresh folder, reads them into memory and then removes the folder, so the result does not depend
 * on it. The world builders assemble MJCF by joining strings and finish in write_temporary, which
 * leaves its folder in place so that the returned path can be passed to run_world.
 */
#include "world_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "temporary_files.h"

namespace arena::testing {

// A record without a "robot" field counts as having an empty name, so asking for a named robot
// leaves it out.
std::vector<nlohmann::json> WorldRun::robot(const std::string& name) const {
  std::vector<nlohmann::json> lines;
  for (const auto& record : records)
    if (record.value("robot", std::string()) == name) lines.push_back(record);
  return lines;
}

std::vector<std::string> WorldRun::console_lines(const std::string& name) const {
  std::vector<std::string> lines;
  std::istringstream text(console);
  std::string line;
  // The bracket and space belong to the prefix, so asking for "BOT" does not pick up lines of
  // "BOT2".
  std::string prefix = "[" + name + "] ";
  while (std::getline(text, line))
    if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
  return lines;
}

WorldRun run_world(const std::filesystem::path& world, double duration, bool console,
                   const std::string& extra_arguments) {
  auto directory = fresh_directory("arena-world-test");
  auto record = directory / "record.jsonl";
  auto out = directory / "out.txt";
  auto err = directory / "err.txt";
  std::ostringstream command;
  // Paths are quoted, but extra_arguments is not, so the shell splits it and it can hold several
  // options.
  command << "'" << ARENA_BINARY << "' run '" << world.string() << "' --duration " << duration
          << " --record '" << record.string() << "' " << (console ? "" : "--quiet ")
          << extra_arguments << " > '" << out.string() << "' 2> '" << err.string() << "'";
  int status = std::system(command.str().c_str());
  WorldRun run;
  // std::system returns a wait status, not an exit code; -1 stands for a shell that could not be
  // started or did not exit normally.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.console = read_file(out);
  run.errors = read_file(err);
  // A recording that was never written reads as empty text and gives no records.
  run.recording = read_file(record);
  std::istringstream lines(run.recording);
  std::string line;
  // parse throws on a line that is not complete JSON.
  while (std::getline(lines, line))
    if (!line.empty()) run.records.push_back(nlohmann::json::parse(line));
  std::filesystem::remove_all(directory);
  return run;
}

std::filesystem::path shipped_world_with_copies(const std::string& name, const std::string& robot,
                                                const std::string& data) {
  std::string text = read_file(std::filesystem::path(ARENA_SOURCE_DIR) / "worlds" / name);
  // The 8 is the length of "<custom>", which the new text puts back. In a world without that tag,
  // replace throws std::out_of_range.
  text.replace(text.find("<custom>"), 8,
               "<custom>\n    <text name=\"copies:" + robot + "\" data=\"" + data + "\"/>");
  return write_temporary(name, text);
}

std::filesystem::path write_temporary(const std::string& name, const std::string& text) {
  auto file = fresh_directory("arena-world-test") / name;
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before the path is returned.
  std::ofstream(file) << text;
  return file;
}

std::filesystem::path callback_world(const std::string& head, const std::string& robot_position,
                                     const std::string& bodies) {
  // The position is spliced between the quotes of pos. The box's half-size is 0.05, so "0 0 0.05"
  // rests it on the floor. The binding's body=BOT must match the body's name.
  return write_temporary("callback.xml", "<mujoco>\n" + head + R"(
  <worldbody>
    <geom name="floor" type="plane" size="3 3 0.1"/>
    <body name="BOT" pos=")" + robot_position +
                                             R"(">
      <freejoint/>
      <geom type="box" size="0.05 0.05 0.05" mass="0.5"/>
    </body>
)" + bodies + R"(
  </worldbody>
  <custom>
    <text name="robot:callback" data="program=lifecycle_probe body=BOT"/>
  </custom>
</mujoco>
)");
}

std::filesystem::path probe_helpers_world(int robots, const std::string& behaviour,
                                          const std::string& prefix) {
  std::string texts;
  // Prefix "h" with 2 robots gives robot:h0 and robot:h1 in hhelpers.xml.
  for (int i = 0; i < robots; ++i)
    texts += "    <text name=\"robot:" + prefix + std::to_string(i) +
             "\" data=\"program=lifecycle_probe args=" + behaviour + " supervisor=true\"/>\n";
  return write_temporary(prefix + "helpers.xml", R"(<mujoco model="helpers">
  <option timestep="0.004"/>
  <worldbody><geom name="floor" type="plane" size="1 1 0.1"/></worldbody>
  <custom>
)" + texts + R"(  </custom>
</mujoco>
)");
}

}  // namespace arena::testing
