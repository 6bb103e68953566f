"""step_only: a Python controller that does nothing but step, to measure the package's cost."""
from arena_controller import *


def reset():
    pass


robot_live(reset)
while True:
    robot_step(64)
