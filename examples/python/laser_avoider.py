"""laser_avoider: wanders a room and turns away from whatever its laser scan shows ahead, written
against the object layer of arena_controller (docs/python.md).

Devices: "laser" (a laser scanner, 360 rays around the whole circle, up to 2 m).
World:   laser_avoider.xml, beside it
Mode:    a loop of Robot.step, one step every 32 ms, that ends when the run does.

Each step it looks at the rays within 60 degrees of straight ahead. While the nearest point
there is farther than CLEAR, it drives straight on; nearer, it slows and turns towards the side
(left or right of ahead) whose nearest point is farther, turning on the spot once it is closer
than TOO_CLOSE.
"""
import math

from arena_controller import Robot

STEP_MS = 32
CRUISE = 10.0      # rad/s of each wheel: 20 cm/s on wheels of 2 cm radius
CLEAR = 0.35       # metres: nothing nearer ahead, straight on
TOO_CLOSE = 0.15   # metres: turn on the spot
HALF_CONE = math.radians(60)

robot = Robot(time_step=STEP_MS)
laser = robot.laser("laser")
laser.enable(STEP_MS)
angles = laser.ray_angles
ahead = [i for i, angle in enumerate(angles) if abs(angle) <= HALF_CONE]
left_side = [i for i in ahead if angles[i] > 0]
right_side = [i for i in ahead if angles[i] <= 0]
max_range = laser.max_range
steps = 0

while robot.step():
    steps += 1
    ranges = laser.ranges  # a numpy array where numpy is importable, else an array('f')
    nearest = min((ranges[i] for i in ahead), default=max_range)
    if nearest >= CLEAR:
        robot.wheels.set_speed(CRUISE, CRUISE)
        continue
    left_room = min((ranges[i] for i in left_side), default=max_range)
    right_room = min((ranges[i] for i in right_side), default=max_range)
    turn = 1.0 if left_room > right_room else -1.0  # +1 turns left
    forward = 0.0 if nearest < TOO_CLOSE else CRUISE * (nearest - TOO_CLOSE) / (CLEAR - TOO_CLOSE)
    robot.wheels.set_speed(forward - turn * CRUISE / 2, forward + turn * CRUISE / 2)

# The run has ended: step() said so, after the last calls had gone.
print(f"laser_avoider: {steps} steps", flush=True)
