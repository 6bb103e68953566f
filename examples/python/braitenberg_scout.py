"""braitenberg_scout: steers by a Braitenberg rule over sixteen distance sensors, and backs up and
spins when it has been stuck for eleven steps. The Python port of programs/braitenberg_scout.

Devices: "ds0" .. "ds15" (distance sensors), looked up only on the robot named exactly "scout2".
Mode:    callback, one step every 64 ms.

Each wheel's speed starts at 10 and adds reading i x weight / 1000 for each sensor i in turn,
truncated toward zero after every term: a positive speed keeps losing fractions, while a negative
term's fraction costs a whole unit (10 - 0.5 gives 9). The states print as they drive:
"BRAITENBERG" (the rule), "BACKWARD" (five steps), "TURN" (four steps).
"""
from arena_controller import *

# Speeds are in wheel speed units; readings in sensor units.
STEP_MS = 64
SENSOR_COUNT = 16
SCOUT_NAME = "scout2"  # the only robot whose sensors are looked up
BASE_SPEED = 10
WEIGHT_DIVISOR = 1000.0
STALL_SPEED = 1              # both speeds within -1..1 count as a stalled step
STALL_STEPS_TO_ESCAPE = 10   # more stalled steps in a row than this: escape
BACKWARD_STEPS = 5
BACKWARD_SPEED = -10         # both wheels
TURN_STEPS = 4
TURN_LEFT_SPEED = -5         # spin in place: left wheel back, right wheel forward
TURN_RIGHT_SPEED = 5

# Row 0 weighs the readings for the left wheel, row 1 for the right; column i is sensor i.
# The rows are not mirror images of each other.
BRAITENBERG_WEIGHTS = [
    [1, 2, 3, 3, 4, 4, 4, 2, 2, 2, 2, -5, -5, -5, -5, -10],
    [-15, -10, -5, -5, -5, 2, 2, 2, 2, 4, 4, 4, 4, 3, 2, 1],
]

BRAITENBERG = 0
BACKWARD = 1
TURN = 2

sensor_tags = [0] * SENSOR_COUNT
scout_state = BRAITENBERG
# In BRAITENBERG the number of stalled steps in a row; in BACKWARD and TURN the steps left there.
state_counter = 0


def int16(value):
    """value as C keeps it in a 16-bit signed integer: truncated toward zero, then wrapped."""
    return (int(value) + 32768) % 65536 - 32768


def reset():
    name = robot_get_name()
    # Any other name, "Scout2" or "scout2 " too, gets no lookups: its tags stay as they were.
    if name == SCOUT_NAME:
        for i in range(SENSOR_COUNT):
            sensor_tags[i] = robot_get_device("ds%d" % i)
    robot_console_printf("reset: robot name is %s\n", name)
    for i in range(SENSOR_COUNT):
        distance_sensor_enable(sensor_tags[i], STEP_MS)


def braitenberg_speed(weights, readings):
    """One wheel's speed from one row of weights, truncated toward zero after each term."""
    speed = BASE_SPEED
    for i in range(SENSOR_COUNT):
        speed = int16(speed + readings[i] * weights[i] / WEIGHT_DIVISOR)
    return speed


def run():
    global scout_state, state_counter
    left = right = 0

    if scout_state == BRAITENBERG:
        # Readings are held signed: one above 32767 counts as that value minus 65536.
        readings = [int16(distance_sensor_get_value(tag)) for tag in sensor_tags]
        left = braitenberg_speed(BRAITENBERG_WEIGHTS[0], readings)
        right = braitenberg_speed(BRAITENBERG_WEIGHTS[1], readings)
        robot_console_printf("BRAITENBERG: %d %d\n", left, right)

        # The step that detects the stall still drives with its own speeds.
        stalled = -STALL_SPEED <= left <= STALL_SPEED and -STALL_SPEED <= right <= STALL_SPEED
        state_counter = state_counter + 1 if stalled else 0
        if state_counter > STALL_STEPS_TO_ESCAPE:
            scout_state = BACKWARD
            state_counter = BACKWARD_STEPS
    elif scout_state == BACKWARD:
        left = BACKWARD_SPEED
        right = BACKWARD_SPEED
        state_counter -= 1
        if state_counter == 0:
            scout_state = TURN
            state_counter = TURN_STEPS
        robot_console_printf("BACKWARD: %d %d\n", left, right)
    elif scout_state == TURN:
        left = TURN_LEFT_SPEED
        right = TURN_RIGHT_SPEED
        state_counter -= 1
        if state_counter == 0:
            scout_state = BRAITENBERG  # the stall count starts again from 0
        robot_console_printf("TURN: %d %d\n", left, right)

    differential_wheels_set_speed(left, right)
    return STEP_MS


robot_live(reset)
robot_run(run)
