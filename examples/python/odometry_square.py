"""odometry_square: drives a square of 0.5 m sides by its wheel encoders alone, turning left on the
spot at each corner, and dead-reckons its pose from the encoders as it goes; at each corner it
prints that pose beside the one its GPS gives. The Python port of
examples/odometry_square/odometry_square.c, written against the package's object layer
(docs/python.md); it traces call for call as the C program.

Devices: "left_encoder", "right_encoder" (position sensors on the wheels' joints, radians),
         "gps" (the robot's pose in the world, read at the start and at each corner).
World:   worlds/odometry_square.xml
Mode:    callback, one step every 16 ms.
"""
import math
from typing import List

from arena_controller import Gps, PositionSensor, Robot

# Lengths in metres, angles in radians, speeds in wheel speed units.
STEP_MS = 16
WHEEL_RADIUS = 0.02
AXLE_LENGTH = 0.084  # between the wheels' contact points
SIDE_LENGTH = 0.5
QUARTER_TURN = math.pi / 2
CORNERS = 4
CRUISE_SPEED = 60
TURN_SPEED = 20
CREEP_SPEED = 8  # the last centimetres of a side, the last degrees of a turn
CREEP_DISTANCE = 0.02
CREEP_ANGLE = 0.1

DRIVING, TURNING, DONE = range(3)

robot = Robot(time_step=STEP_MS)
left_encoder: PositionSensor
right_encoder: PositionSensor
gps: Gps

# The dead-reckoned pose, from where the GPS put the robot at the start.
x = y = heading = 0.0
last_left = last_right = 0.0  # encoder readings at the previous step

# Progress along the square: the current side or corner, and how far it has come.
phase = DRIVING
corner = 0
distance_done = turn_done = 0.0
calls = 0


def gps_heading(matrix: List[float]) -> float:
    return math.atan2(matrix[4], matrix[0])


def setup() -> None:
    global left_encoder, right_encoder, gps, phase
    left_encoder = robot.position_sensor("left_encoder")
    right_encoder = robot.position_sensor("right_encoder")
    gps = robot.gps("gps")
    left_encoder.enable(STEP_MS)
    right_encoder.enable(STEP_MS)
    gps.enable(STEP_MS)
    phase = DRIVING


def dead_reckon(left_arc: float, right_arc: float) -> None:
    """Moves the pose by what the wheels turned since the last step: each wheel's arc, their mean
    along the heading at the middle of the step, their difference over the axle as a turn."""
    global x, y, heading, distance_done, turn_done
    forward = (left_arc + right_arc) / 2
    turn = (right_arc - left_arc) / AXLE_LENGTH
    x += forward * math.cos(heading + turn / 2)
    y += forward * math.sin(heading + turn / 2)
    heading += turn
    distance_done += forward
    turn_done += turn


def print_corner() -> None:
    """Both poses as x, y (metres) and heading (radians, in [-pi, pi])."""
    matrix = gps.matrix
    error = math.hypot(x - matrix[3], y - matrix[7])
    robot.printf("corner %d: odometry %.4f %.4f %.4f gps %.4f %.4f %.4f (%.1f mm apart)\n",
                 corner, x, y, math.atan2(math.sin(heading), math.cos(heading)),
                 matrix[3], matrix[7], gps_heading(matrix), error * 1000)


def start_from_gps() -> None:
    """The first readings: where the encoders start, and where the GPS puts the robot."""
    global x, y, heading, last_left, last_right
    matrix = gps.matrix
    x = matrix[3]
    y = matrix[7]
    heading = gps_heading(matrix)
    last_left = left_encoder.value
    last_right = right_encoder.value


def control() -> int:
    global calls, last_left, last_right, phase, corner, distance_done, turn_done
    # The first call comes before the first step, when nothing has been sampled yet.
    calls += 1
    if calls == 1:
        return STEP_MS
    if calls == 2:
        start_from_gps()

    left = left_encoder.value
    right = right_encoder.value
    dead_reckon(WHEEL_RADIUS * (left - last_left), WHEEL_RADIUS * (right - last_right))
    last_left = left
    last_right = right

    left_speed = right_speed = 0
    if phase == DRIVING:
        to_go = SIDE_LENGTH - distance_done
        left_speed = right_speed = CRUISE_SPEED if to_go > CREEP_DISTANCE else CREEP_SPEED
        if to_go <= 0:
            phase = TURNING
            turn_done = 0.0
    if phase == TURNING:
        to_turn = QUARTER_TURN - turn_done
        speed = TURN_SPEED if to_turn > CREEP_ANGLE else CREEP_SPEED
        left_speed = -speed
        right_speed = speed
        if to_turn <= 0:
            corner += 1
            print_corner()
            phase = DONE if corner == CORNERS else DRIVING
            distance_done = 0.0
    if phase == DONE:
        left_speed = right_speed = 0
    robot.wheels.set_speed_units(left_speed, right_speed)
    return STEP_MS


robot.run(control, setup=setup)
