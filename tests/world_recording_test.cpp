// The recording holds valid JSON on every line, whatever bytes the world's names hold.

#include <gtest/gtest.h>

#include "support/world_run.h"

namespace {

using arena::testing::run_world;
using arena::testing::write_temporary;

// A robot named "b\xe9t" (Latin-1, not UTF-8) that starts pressed against a box named "caf\xe9".
const std::string latin1_world =
    "<mujoco>\n"
    "  <worldbody>\n"
    "    <geom name=\"floor\" type=\"plane\" size=\"1 1 0.1\"/>\n"
    "    <geom name=\"caf\xe9\" type=\"box\" pos=\"0.05 0 0.03\" "
    "size=\"0.03 0.03 0.03\"/>\n"
    "    <body name=\"BOT\" pos=\"0 0 0.03\">\n"
    "      <freejoint/>\n"
    "      <geom type=\"box\" size=\"0.03 0.03 0.03\" mass=\"0.1\"/>\n"
    "    </body>\n"
    "  </worldbody>\n"
    "  <custom>\n"
    "    <text name=\"robot:b\xe9t\" data=\"program=proximity_stop "
    "body=BOT\"/>\n"
    "  </custom>\n"
    "</mujoco>\n";

TEST(WorldRecording, NamesThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  auto run = run_world(write_temporary("latin1.xml", latin1_world), 0.5);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  const std::string replaced_robot = "b\xef\xbf\xbdt";  // U+FFFD for the byte 0xe9
  auto robot = run.robot(replaced_robot);
  ASSERT_EQ(robot.size(), run.records.size());
  ASSERT_FALSE(robot.empty());
  EXPECT_EQ(robot.front()["contacts"], nlohmann::json::array({"caf\xef\xbf\xbd"}));
}

}  // namespace
