"""soccer_robot_a: one robot of a soccer world of two teams of three, team and role taken from the
robot's name. The Python port of programs/soccer_robot_a.

Players 1 and 2 are field players: they drive straight ahead and turn on the spot in 100-step
cycles of random length. Player 3 is the goalkeeper: it drives forwards or backwards along its
goal to stay level with the ball, inside the band -0.16 to 0.16. The robots act only on steps in
which a message is waiting.

Name:    first character the team letter ("y" for the second team, anything else the first),
         second character the player number ("1", "2" or "3"; any other stands still).
Devices: "receiver" (the field state, 80 bytes: twenty little-endian 32-bit floats).
Mode:    callback, one step every 64 ms.
"""
import struct

from arena_controller import *

STEP_MS = 64

# Wheel speeds in wheel speed units, (left, right).
STOP = (0, 0)
STRAIGHT = (100, 100)   # field player: ahead
TURN = (-40, 40)        # field player: on the spot, to the left
FORWARD = (50, 50)      # goalkeeper: towards greater coordinates
BACKWARD = (-50, -50)   # goalkeeper: towards smaller coordinates

# Field players: a cycle is 100 steps with a message, driving straight until turn_start and
# turning from then on; each new turn_start is 30 + a draw / 468, so 30 to 100.
CYCLE_LENGTH = 100
FIRST_TURN_START = 50
TURN_START_BASE = 30
TURN_START_DIVISOR = 468

# Goalkeeper: the field state is twenty floats; a robot record is three floats per player (the
# first team's records from float 0, the second team's from float 9), the ball's two floats sit
# at 18. The second float of each record is the coordinate along the goalkeeper's axis.
FIELD_STATE_SIZE = 80  # bytes
FIRST_TEAM_GOALKEEPER_FLOAT = 7
SECOND_TEAM_GOALKEEPER_FLOAT = 16
BALL_COORDINATE_FLOAT = 19
DEAD_BAND = 0.01    # ball nearer than this counts as level
BAND_LIMIT = 0.16   # the goalkeeper stays within -0.16 to 0.16

SECOND_TEAM_LETTER = b"y"

receiver = 0
team_letter = b""    # the name's first byte (empty for an empty name)
player_number = b""  # its second byte

# Set only at program start: a reset re-seeds the generator but does not restart the cycle.
cycle_step = 0
turn_start = FIRST_TURN_START


def signed_byte(byte):
    """The byte as C's signed char holds it (0 for none)."""
    if byte == b"":
        return 0
    return byte[0] - 256 if byte[0] > 127 else byte[0]


def single(value):
    """value rounded to a 32-bit float, as C's float arithmetic keeps it."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def reset():
    global receiver, team_letter, player_number
    # The name is read byte by byte, as C reads it; a name shorter than two bytes leaves the
    # missing ones empty.
    name = robot_get_name().encode("utf-8", "surrogateescape")
    team_letter = name[0:1]
    player_number = name[1:2]

    receiver = robot_get_device("receiver")
    robot_console_printf("reset done\n")

    # Robots whose two characters have the same sum draw the same cycles.
    seed = signed_byte(team_letter) + signed_byte(player_number)
    random_seed(seed % 2**32)

    receiver_enable(receiver, STEP_MS)


def field_player_step():
    global cycle_step, turn_start
    cycle_step += 1
    command = STRAIGHT if cycle_step < turn_start else TURN
    if cycle_step == CYCLE_LENGTH:
        cycle_step = 0
        turn_start = random_draw() // TURN_START_DIVISOR + TURN_START_BASE
    return command


def field_float(message, index):
    return struct.unpack_from("<f", message, 4 * index)[0]


def goalkeeper_rule(message, team):
    # A message too short to hold the floats read below gives no position: stand still.
    if len(message) < FIELD_STATE_SIZE:
        return STOP

    own = field_float(message, SECOND_TEAM_GOALKEEPER_FLOAT if team == SECOND_TEAM_LETTER
                      else FIRST_TEAM_GOALKEEPER_FLOAT)
    ball = field_float(message, BALL_COORDINATE_FLOAT)
    difference = single(ball - own)  # single precision, as the C program computes it

    # Every comparison with a NaN fails, so a NaN coordinate falls through to stop.
    if difference > DEAD_BAND and own < BAND_LIMIT:
        return FORWARD
    if difference < -DEAD_BAND and own > -BAND_LIMIT:
        return BACKWARD
    return STOP


def run():
    command = STOP
    size = receiver_get_buffer_size(receiver)
    if size != 0:
        message = receiver_get_buffer(receiver)
        if player_number in (b"1", b"2"):
            command = field_player_step()  # any message, whatever its size, is a tick
        elif player_number == b"3":
            command = goalkeeper_rule(message, team_letter)
    differential_wheels_set_speed(command[0], command[1])
    return STEP_MS


robot_live(reset)
robot_run(run)
