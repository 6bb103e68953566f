"""laser_wall_follower: follows the wall on its right at a set distance, with a laser scanner.
The Python port of examples/laser_wall_follower, written against the package's object layer
(docs/python.md); it traces call for call as the C program.

Devices: "laser" (a laser scanner, 360 rays around the whole circle, up to 2 m).
World:   worlds/laser_wall_follower.xml
Mode:    callback, one step every 32 ms; the laser scans every 96 ms.

Each step it finds the nearest point that the scan shows on the right half of the robot (from
straight behind, round the right, to straight ahead). Alongside a wall at the set distance that
point lies straight to the right (-90 degrees) at that distance; the robot steers to put it there:

  turn = DISTANCE_GAIN * (WANTED - nearest) + BEARING_GAIN * (bearing + 90 degrees)

Too close turns it left, too far right; a wall that lies ahead of the right turns it left, so a
wall ahead at a corner turns it in time, and a wall that falls away behind brings it round.
"""
from typing import List

from arena_controller import Laser, Robot

# Distances in metres, angles in radians, speeds in wheel speed units (the C program's).
STEP_MS = 32
SCAN_MS = 96
WANTED_DISTANCE = 0.25
DISTANCE_GAIN = 300.0   # speed units per metre off the wanted distance
BEARING_GAIN = 60.0     # speed units per radian off straight to the right
CRUISE_SPEED = 100.0
MAX_TURN = 80.0
PI = 3.14159265358979323846
MAX_RAYS = 4096         # the most rays a world's laser may have, as the C program's table

robot = Robot(time_step=STEP_MS)
laser: Laser
ray_angles: List[float] = []  # the rays' directions, radians about the laser's z axis


def setup() -> None:
    global laser, ray_angles
    laser = robot.laser("laser")
    laser.enable(SCAN_MS)
    # The rays point the same way all run long: read their directions once.
    count = min(laser.ray_count, MAX_RAYS)
    ray_angles = [laser.ray_angle(i) for i in range(count)]


def control() -> int:
    ranges = laser.ranges.tolist()  # this step's scan, as Python floats

    # The nearest point on the right half, and where it lies.
    nearest = laser.max_range
    bearing = -PI / 2
    for i, angle in enumerate(ray_angles):
        if angle > 0 or ranges[i] >= nearest:
            continue
        nearest = ranges[i]
        bearing = angle

    turn = DISTANCE_GAIN * (WANTED_DISTANCE - nearest) + BEARING_GAIN * (bearing + PI / 2)
    turn = max(-MAX_TURN, min(MAX_TURN, turn))
    # Slow down while turning hard, so the turn is tight.
    forward = CRUISE_SPEED * (1 - 0.5 * abs(turn) / MAX_TURN)
    robot.wheels.set_speed_units(int(forward - turn), int(forward + turn))
    return STEP_MS


robot.run(control, setup=setup)
