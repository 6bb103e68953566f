// What a controller may send or hold, held by the host: a controller beyond a limit stops alone,
// reported with its robot and what it did, and the other robots run on; a step's state carries
// only the nodes that the controller looked up or asked the pose of in its last step.

#include <gtest/gtest.h>

#include "arena/world/world.h"
#include "support/script_run.h"
#include "support/world_run.h"
#include "support/world_variant.h"

namespace {

using arena::testing::json;
using arena::testing::run_world;

// The probes world with robot A a world_probe named name_a (a supervisor) and robot B the program
// program_b named name_b, whose emitter sends on channel 3, where A's receiver listens.
std::filesystem::path probes_world(const std::string& name_a, const std::string& name_b,
                                   const std::string& program_b) {
  return arena::testing::probes_world(name_a + "-" + name_b + ".xml",
                                      {{"NAME_A", name_a},
                                       {"PROGRAM_A", "world_probe"},
                                       {"EXTRA_A", "supervisor=true"},
                                       {"NAME_B", name_b},
                                       {"PROGRAM_B", program_b},
                                       {"EXTRA_B", ""},
                                       {"CHANNEL_B", "3"},
                                       {"RANGE_B", "-1"}});
}

struct SentMessage {
  const char* name;
  std::size_t bytes;
  bool refused;
  friend void PrintTo(const SentMessage& c, std::ostream* out) { *out << c.name; }
};

class EmittedMessages : public ::testing::TestWithParam<SentMessage> {};

// A controller that writes its own frames may name any size; the host holds a message to the
// library's 1024 bytes, so that no receiver's step state grows past a link frame.
TEST_P(EmittedMessages, BeyondTheLargestMessageStopTheSenderAlone) {
  const SentMessage& c = GetParam();
  std::string sender = "sender_" + std::to_string(c.bytes);
  // A frame of 64 MiB takes its time on a busy machine: the step allowance is generous.
  auto run = run_world(probes_world("listener", sender, "oversize_probe"), 0.5, false,
                       "--step-timeout 120");
  // The listener runs to the end whatever the sender does: a line each 64 ms step.
  auto heard = run.robot("listener");
  EXPECT_EQ(heard.size(), 7u) << run.errors.substr(0, 2000);
  bool delivered = false;
  for (const json& line : heard)
    for (const json& message : line.value("received", json::array()))
      delivered = delivered || message["size"] == c.bytes;
  EXPECT_EQ(delivered, !c.refused) << run.errors.substr(0, 2000);
  EXPECT_EQ(run.exit_code, c.refused ? 1 : 0) << run.errors.substr(0, 2000);
  if (c.refused) {
    EXPECT_NE(run.errors.find("robot '" + sender + "' (program oversize_probe) sent a message of " +
                              std::to_string(c.bytes) + " bytes"),
              std::string::npos)
        << run.errors.substr(0, 2000);
    EXPECT_NE(run.errors.find("more than the 1024 a message may hold"), std::string::npos)
        << run.errors.substr(0, 2000);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EmittedMessages,
                         ::testing::Values(SentMessage{"the_largest_message", 1024, false},
                                           SentMessage{"one_byte_more", 1025, true},
                                           // As large as the sender's own frame allows: served to
                                           // the listener, it would not fit the listener's.
                                           SentMessage{"nearly_a_whole_frame", (64u << 20) - 32,
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Chatter {
  const char* name;
  int sends;  // per control step
  bool dropped;
  friend void PrintTo(const Chatter& c, std::ostream* out) { *out << c.name; }
};

class EmitterBursts : public ::testing::TestWithParam<Chatter> {};

// An emitter sends at most 32 messages in one control step; the rest are dropped and said once.
TEST_P(EmitterBursts, SendAtMost32MessagesAStep) {
  const Chatter& c = GetParam();
  std::string chatter = "chatter_" + std::to_string(c.sends);
  auto run = run_world(probes_world("listener", chatter, "world_probe"), 0.3);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  auto lines = run.robot(chatter);
  ASSERT_GE(lines.size(), 2u);
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].value("sent", json::array()).size(), std::min(c.sends, 32)) << i;
  std::string notice = "robot '" + chatter +
                       "': emitter 'emitter' sends at most 32 messages in one control step: the "
                       "others are dropped";
  auto said = run.errors.find(notice);
  EXPECT_EQ(said != std::string::npos, c.dropped) << run.errors;
  if (c.dropped) {
    EXPECT_EQ(run.errors.find(notice, said + 1), std::string::npos) << "said once";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EmitterBursts,
                         ::testing::Values(Chatter{"as_many_as_a_step_holds", 32, false},
                                           Chatter{"more_than_a_step_holds", 500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// node_hoarder looks up 20000 handles a step: past 65536 it is stopped (the step that goes beyond
// is not taken), the other robot runs on, and until then every handle is found and the pose it
// asks for arrives.
TEST(NodeHandles, AControllerThatHoardsThemIsStoppedAloneInAWorld) {
  auto run = run_world(probes_world("node_hoarder", "listener", "world_probe"), 0.5, true);
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_NE(run.errors.find("robot 'node_hoarder' (program world_probe) looked up more than 65536 "
                            "nodes"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.console_lines("listener").size(), 7u) << run.errors;
  auto lines = run.console_lines("node_hoarder");
  EXPECT_EQ(lines, (std::vector<std::string>{"1 0.5", "1 0.5"})) << run.errors;
}

TEST(NodeHandles, AControllerThatHoardsThemIsStoppedInAScript) {
  auto run = arena::testing::run_script({{"program", "world_probe"},
                                         {"robot_name", "node_hoarder"},
                                         {"steps", 10},
                                         {"nodes", {{"B", {0.5, 0, 0, 0, 0, 1, 0}}}}});
  EXPECT_EQ(run.exit_code, 1) << run.console;
  EXPECT_NE(run.console.find("controller 'node_hoarder' (program world_probe) looked up more than "
                             "65536 nodes"),
            std::string::npos)
      << run.console;
  EXPECT_EQ(run.console_texts(), (std::vector<std::string>{"1 0.5\n", "1 0.5\n"}));
}

// What each step's state carries for a supervisor: the nodes looked up during its last step, and
// those it asked the pose of; nothing for nodes it merely holds.
TEST(NodeStates, AStepCarriesOnlyTheNodesLookedUpOrAskedForInTheLastStep) {
  using arena::link::Call;
  using arena::link::Operation;
  auto lookup = [](const std::string& name, std::int64_t node) {
    Call call;
    call.operation = Operation::supervisor_node_get_from_def;
    call.arguments = {name};
    call.result = node;
    return call;
  };
  auto pose_of = [](std::int64_t node) {
    Call call;
    call.operation = Operation::supervisor_field_get;
    call.arguments = {node, std::int64_t{0x7F}, std::int64_t{64}};
    return call;
  };
  struct Step {
    std::vector<Call> calls;
    std::vector<std::uint32_t> served;  // node numbers the next state carries
  };
  const std::vector<Step> steps = {
      {{lookup("B", 1), lookup("BOX", 2), lookup("NONE", 3)}, {1, 2, 3}},
      {{}, {}},
      {{pose_of(2)}, {2}},
      {{lookup("B", 4), pose_of(1), pose_of(1)}, {1, 4}},
      {{}, {}},
  };
  auto world_file = arena::world::load_world(probes_world("watcher", "listener", "world_probe"));
  arena::world::World world(std::move(world_file), [](int, const std::string&) {});
  world.state_for(0);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    world.apply(0, steps[i].calls);
    arena::link::StepState state = world.state_for(0);
    std::vector<std::uint32_t> served;
    for (const arena::link::NodeState& node : state.nodes) served.push_back(node.node);
    EXPECT_EQ(served, steps[i].served) << "after step " << i + 1;
  }
}

}  // namespace
