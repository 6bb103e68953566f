"""arena_controller: Python controllers for arena's robots, over the Controller library that C
programs link (libController.so.1).

Two layers share the one library:

  - the object layer: a Robot, its devices by name as objects with properties and methods
    (readings as floats, wheel speeds in rad/s, laser ranges and camera images as numpy arrays
    where numpy is importable), supervisor nodes with pose properties, an emitter's send(bytes)
    and a receiver's messages, exceptions that name the robot's device and what was wrong:

        from arena_controller import Robot
        robot = Robot()
        front = robot.distance_sensor("ds0")
        front.enable(32)
        while robot.step():
            ...

  - the flat layer (arena_controller.flat): the C operations with their C names, arguments and
    units, which trace call for call as a C program does; `from arena_controller import *` gives
    exactly these names.

See help(arena_controller.Robot) and help(arena_controller.flat), and docs/python.md.
"""

from typing import TYPE_CHECKING

from . import flat
from .flat import *  # noqa: F401,F403 - the flat layer, as `from arena_controller import *` has it
from .errors import ArenaError, DeviceNotFound
from .robot import Device, DeviceTable, Robot
from .sensors import (Accelerometer, Camera, Compass, DistanceSensor, Gps, Gyro, InertialUnit,
                      Laser, LightSensor, PositionSensor, TouchSensor)
from .actuators import Gripper, Led, Pen, Servo, Wheels
from .messages import Emitter, Message, Receiver
from .supervisor import Node, Pose
from .motions import Motion, MotionError

# `from arena_controller import *` gives the flat layer's names, as it always has; the object
# layer's are imported by name (from arena_controller import Robot). Hidden from mypy, whose 1.0
# reads no __all__ made from another module's and would then see no names at all.
if not TYPE_CHECKING:
    __all__ = list(flat.__all__)
