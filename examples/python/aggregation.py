"""aggregation: probabilistic aggregation of a swarm. The robot wanders (drives straight, turns
now and then by a random angle, backs off and turns when its bumper touches something); when its
distance sensors see other robots near it, it stops, with a chance each step that grows with how
many of its sensors see one; once stopped it leaves with a small chance each step, and at once if
no robot is left beside it. Clusters grow where robots stop beside stopped robots. The Python port
of examples/aggregation/aggregation.c, written against the package's object layer
(docs/python.md); it traces call for call as the C program.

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
from typing import List

from arena_controller import DistanceSensor, Robot, TouchSensor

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

robot = Robot(time_step=STEP_MS)
sensors: List[DistanceSensor] = []
bumper: TouchSensor
join_chance = DEFAULT_JOIN
leave_chance = DEFAULT_LEAVE
seed = 1

state = WANDERING
steps_left = 0  # of backing or turning
turn_sign = 1


def name_hash(name: str) -> int:
    """FNV-1a over the name, so that every copy of the robot draws a sequence of its own."""
    value = 2166136261
    for byte in name.encode():
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def start_turn() -> None:
    global state, steps_left, turn_sign
    state = TURNING
    steps_left = 1 + robot.random_draw() % MOST_TURN_STEPS
    turn_sign = 1 if robot.random_draw() % 2 else -1


def setup() -> None:
    global sensors, bumper, state, steps_left, turn_sign
    sensors = []
    for name in SENSOR_NAMES:
        sensors.append(robot.distance_sensor(name))
        sensors[-1].enable(STEP_MS)
    bumper = robot.touch_sensor("bumper")
    bumper.enable(STEP_MS)
    robot.random_seed(name_hash(robot.name) ^ ((seed * 2654435761) & 0xFFFFFFFF))
    state = WANDERING
    steps_left = 0
    turn_sign = 1


def neighbours() -> int:
    return sum(1 for sensor in sensors if sensor.value > NEIGHBOUR_READING)


def control() -> int:
    global state, steps_left
    seen = neighbours()
    touched = bumper.touched
    if state == RESTING:
        if seen == 0 or robot.uniform() < leave_chance:
            start_turn()
    elif seen > 0 and robot.uniform() < 1 - (1 - join_chance) ** seen:
        state = RESTING
    elif touched and state != BACKING:
        state = BACKING
        steps_left = BACK_STEPS
    elif state == WANDERING and robot.uniform() < WANDER_TURN_CHANCE:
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
    robot.wheels.set_speed_units(left, right)
    return STEP_MS


join_chance = float(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_JOIN
leave_chance = float(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_LEAVE
seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
robot.printf("aggregation: join %g leave %g seed %u\n", join_chance, leave_chance, seed)
robot.run(control, setup=setup)
