// soccer_robot_a: one robot of a soccer world of two teams of three, team and role taken from the
// robot's name. Players 1 and 2 are field players: they drive straight ahead and turn on the spot
// in 100-step cycles of random length. Player 3 is the goalkeeper: it drives forwards or backwards
// along its goal to stay level with the ball, inside the band -0.16 to 0.16. The robots act only
// on steps in which a message is waiting. soccer_robot_b is built from this same source.
//
// Name:    first character the team letter ("y" for the second team, anything else the first),
//          second character the player number ("1", "2" or "3"; any other stands still).
// Devices: "receiver" (the field state, 80 bytes: twenty little-endian 32-bit floats).
// Mode:    callback, one step every 64 ms.

#include <bit>
#include <cstdint>
#include <cstring>

#include "controller.h"
#include "random.h"

// The field state holds packed little-endian floats; copying them byte for byte relies on that.
static_assert(std::endian::native == std::endian::little);

static const int step_ms = 64;

// Wheel speeds in wheel speed units, left first.
struct WheelCommand {
  std::int16_t left;
  std::int16_t right;
};
static const WheelCommand stop = {0, 0};
static const WheelCommand straight = {100, 100};  // field player: ahead
static const WheelCommand turn = {-40, 40};       // field player: on the spot, to the left
static const WheelCommand forward = {50, 50};     // goalkeeper: towards greater coordinates
static const WheelCommand backward = {-50, -50};  // goalkeeper: towards smaller coordinates

// Field players: a cycle is 100 steps with a message, driving straight until turn_start and
// turning from then on; each new turn_start is 30 + a draw / 468, so 30 to 100.
static const int cycle_length = 100;
static const int first_turn_start = 50;
static const int turn_start_base = 30;
static const int turn_start_divisor = 468;

// Goalkeeper: the field state is twenty floats; a robot record is three floats per player (the
// first team's records from float 0, the second team's from float 9), the ball's two floats sit
// at 18. The second float of each record is the coordinate along the goalkeeper's axis.
static const int field_state_size = 80;  // bytes
static const int first_team_goalkeeper_float = 7;
static const int second_team_goalkeeper_float = 16;
static const int ball_coordinate_float = 19;
static const double dead_band = 0.01;   // ball nearer than this counts as level
static const double band_limit = 0.16;  // the goalkeeper stays within -0.16 to 0.16

static const char second_team_letter = 'y';

static DeviceTag receiver;
static char team_letter;
static char player_number;

// Set only at program start: a reset re-seeds the generator but does not restart the cycle.
static std::int32_t cycle_step = 0;
static std::int32_t turn_start = first_turn_start;

static void reset(void) {
  // A name shorter than two characters leaves the missing ones at 0: the second character is
  // read only when the first is not the terminator.
  const char* name = robot_get_name();
  team_letter = name[0];
  player_number = team_letter ? name[1] : 0;

  receiver = robot_get_device("receiver");
  robot_console_printf("reset done\n");

  // Robots whose two characters have the same sum draw the same cycles.
  int seed = static_cast<std::int8_t>(team_letter) + static_cast<std::int8_t>(player_number);
  random_seed(static_cast<unsigned int>(seed));

  receiver_enable(receiver, step_ms);
}

static WheelCommand field_player_step(void) {
  cycle_step++;
  WheelCommand command = cycle_step < turn_start ? straight : turn;
  if (cycle_step == cycle_length) {
    cycle_step = 0;
    turn_start = random_draw() / turn_start_divisor + turn_start_base;
  }
  return command;
}

static float field_float(const unsigned char* message, int index) {
  float value;
  std::memcpy(&value, message + sizeof value * index, sizeof value);
  return value;
}

static WheelCommand goalkeeper_rule(const unsigned char* message, int size, char team) {
  // A message too short to hold the floats read below gives no position: stand still.
  if (size < field_state_size) return stop;

  float own = field_float(message, team == second_team_letter ? second_team_goalkeeper_float
                                                              : first_team_goalkeeper_float);
  float ball = field_float(message, ball_coordinate_float);
  float difference = ball - own;  // single precision, then widened exactly for the comparisons

  // Every comparison with a NaN fails, so a NaN coordinate falls through to stop.
  if (difference > dead_band && own < band_limit) return forward;
  if (difference < -dead_band && own > -band_limit) return backward;
  return stop;
}

static int run(void) {
  WheelCommand command = stop;
  int size = receiver_get_buffer_size(receiver);
  if (size != 0) {
    const auto* message = static_cast<const unsigned char*>(receiver_get_buffer(receiver));
    if (player_number == '1' || player_number == '2')
      command = field_player_step();  // any message, whatever its size, is a tick
    else if (player_number == '3')
      command = goalkeeper_rule(message, size, team_letter);
  }
  differential_wheels_set_speed(command.left, command.right);
  return step_ms;
}

int main() {
  robot_live(reset);
  robot_run(run);
  return 0;
}
