"""aggregation: probabilistic aggregation of a swarm. The robot wanders (drives straight, turns
now and then by a random angle, backs off and turns when its bumper touches something); when its
distance sensors see other robots near it, it stops, with a chance each step that grows with how
many of its sensors see one; once stopped it leaves with a small chance each step, and at once if
no robot is left beside it. Clusters grow where robots stop beside stopped robots. The Python port
of examples/aggregation/aggregation.c.

Arguments: JOIN (the chance per step, per sensor that sees a robot, of stopping; default 0.05),
           LEAVE (the chance per step of leaving a cluster; default 0.002),
           SEED (of the program's own random draws, mixed with the robot's name so that copies
           draw apart; default 1).
Devices: "ds0" .. "ds5" (distance sensors all around, looking over the walls at the robots'
         masts), "bumper" (a touch sensor on the ring around the robot).
World:   worlds/aggregation.xml
Mode:    callback, one step every 32 ms.
"""
import sys

from arena_controller import *

STEP_MS = 32
SENSOR_NAMES = ("ds0", "ds1", "ds2", "ds3", "ds4", "ds5")
NEIGHBOUR_READING = 500  # a mast within about 14 cm of the sensor
CRUISE_SPEED = 100
TURN_SPEED = 60
BACK_STEPS = 8
MOST_TURN_STEPS = 30  # a random turn lasts 1 .. this many steps
WANDER_TURN_CHANCE = 0.02  # per step, while wandering
DEFAULT_JOIN = 0.05
DEFAULT_LEAVE = 0.002

WANDERING, BACKING, TURNING, RESTING = range(4)

sensors = []
bumper = 0
join_chance = DEFAULT_JOIN
leave_chance = DEFAULT_LEAVE
seed = 1

state = WANDERING
steps_left = 0  # of backing or turning
turn_sign = 1


def uniform():
    """A draw in [0, 1)."""
    return random_draw() / (random_max + 1.0)


def name_hash(name):
    """FNV-1a over the name, so that every copy of the robot draws a sequence of its own."""
    value = 2166136261
    for byte in name.encode():
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def start_turn():
    global state, steps_left, turn_sign
    state = TURNING
    steps_left = 1 + random_draw() % MOST_TURN_STEPS
    turn_sign = 1 if random_draw() % 2 else -1


def reset():
    global sensors, bumper, state, steps_left, turn_sign
    sensors = []
    for name in SENSOR_NAMES:
        sensors.append(robot_get_device(name))
        distance_sensor_enable(sensors[-1], STEP_MS)
    bumper = robot_get_device("bumper")
    touch_sensor_enable(bumper, STEP_MS)
    random_seed(name_hash(robot_get_name()) ^ ((seed * 2654435761) & 0xFFFFFFFF))
    state = WANDERING
    steps_left = 0
    turn_sign = 1


def neighbours():
    return sum(1 for tag in sensors if distance_sensor_get_value(tag) > NEIGHBOUR_READING)


def run():
    global state, steps_left
    seen = neighbours()
    touched = touch_sensor_get_value(bumper) > 0
    if state == RESTING:
        if seen == 0 or uniform() < leave_chance:
            start_turn()
    elif seen > 0 and uniform() < 1 - (1 - join_chance) ** seen:
        state = RESTING
    elif touched and state != BACKING:
        state = BACKING
        steps_left = BACK_STEPS
    elif state == WANDERING and uniform() < WANDER_TURN_CHANCE:
        start_turn()
    elif state in (BACKING, TURNING):
        steps_left -= 1
        if steps_left <= 0:
            if state == BACKING:
                start_turn()
            else:
                state = WANDERING

    left = right = 0
    if state == WANDERING:
        left = right = CRUISE_SPEED
    if state == BACKING:
        left = right = -CRUISE_SPEED
    if state == TURNING:
        left = -turn_sign * TURN_SPEED
        right = turn_sign * TURN_SPEED
    differential_wheels_set_speed(left, right)
    return STEP_MS


join_chance = float(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_JOIN
leave_chance = float(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_LEAVE
seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
robot_console_printf("aggregation: join %g leave %g seed %u\n", join_chance, leave_chance, seed)
robot_live(reset)
robot_run(run)
