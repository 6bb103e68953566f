"""Actuators: the wheels in rad/s (the robot's speed unit applied) or in the C API's integer
units, LEDs, servos, grippers and pens."""

from typing import Tuple

from . import flat
from ._device import Device, Named, SampledDevice, c_function, number, on_controller_thread

__all__ = ["Wheels", "Led", "Servo", "Gripper", "Pen"]

_set_speed = c_function("differential_wheels_set_speed")
_speed_unit = c_function("arena_unrecorded_speed_unit")
_UNITS = (-32768, 32767)


class Wheels:
    """The robot's pair of driven wheels (differential_wheels_set_speed, which has no device).

    set_speed takes each wheel's rotation in rad/s and sends the nearest whole number of the
    robot's speed units (speed_unit rad/s each, the world's speed_unit for the robot); the trace
    shows those units. set_speed_units sends units as they are."""
    __slots__ = ("robot",)

    def __init__(self, robot: Named) -> None:
        self.robot = robot

    def __repr__(self) -> str:
        return f"<Wheels of robot '{self.robot.name}'>"

    @property
    def speed_unit(self) -> float:
        """Radians per second of wheel rotation per speed unit (1 in a scenario, which names
        none)."""
        on_controller_thread("Wheels.speed_unit")
        return float(_speed_unit())

    def set_speed(self, left: float, right: float) -> None:
        """Turns the left and right wheels at left and right rad/s (positive drives forward)."""
        unit = self.speed_unit
        units = []
        for side, speed in (("left", left), ("right", right)):
            value = round(number(lambda: f"wheels of robot '{self.robot.name}': the {side} speed",
                                 speed) / unit)
            if not _UNITS[0] <= value <= _UNITS[1]:
                raise ValueError(
                    f"wheels of robot '{self.robot.name}': the {side} speed {speed} rad/s is {value} "
                    f"speed units of {unit} rad/s, outside {_UNITS[0]} .. {_UNITS[1]}")
            units.append(value)
        _set_speed(units[0], units[1])

    def set_speed_units(self, left: int, right: int) -> None:
        """Sets the wheels' speeds in the robot's speed units, -32768 .. 32767, as the C call."""
        flat.differential_wheels_set_speed(left, right)

    def stop(self) -> None:
        """Both wheels at rest."""
        flat.differential_wheels_set_speed(0, 0)


class Led(Device):
    """An LED: on or off."""
    __slots__ = ()
    kind = "led"

    def set(self, state: int) -> None:
        """0 off, 1 on (as led_set)."""
        flat.led_set(self.tag, int(state))

    def on(self) -> None:
        """Switches it on."""
        flat.led_set(self.tag, 1)

    def off(self) -> None:
        """Switches it off."""
        flat.led_set(self.tag, 0)


class Servo(SampledDevice):
    """A servo: driven to a position (radians, or metres for a linear servo)."""
    __slots__ = ()
    kind = "servo"
    _enable_name = "servo_enable_position"

    def set_position(self, position: float) -> None:
        """Drives the servo to position."""
        flat.servo_set_position(self.tag, number(lambda: self._what("the position"), position))

    @property
    def position(self) -> float:
        """The measured position, sampled at the period enable set (0 before the first)."""
        return float(flat.servo_get_position(self.tag))


class Gripper(SampledDevice):
    """A gripper: fingers opened to a width in metres (0.058 fully open, 0 closed). enable
    samples its position; enable_resistivity what it holds."""
    __slots__ = ()
    kind = "gripper"
    _enable_name = "gripper_enable_position"

    def enable_resistivity(self, ms: int) -> None:
        """Samples the resistivity of what it holds every ms milliseconds."""
        flat.gripper_enable_resistivity(self.tag, ms)

    def set_position(self, opening: float) -> None:
        """Drives the fingers to an opening of opening metres."""
        flat.gripper_set_position(self.tag, number(lambda: self._what("the opening"), opening))

    @property
    def position(self) -> float:
        """The measured opening in metres (0 before the first sample)."""
        return float(flat.gripper_get_position(self.tag))

    @property
    def resistivity(self) -> float:
        """Ohm metres of what both fingers hold; 0 while nothing that declares one is held."""
        return float(flat.gripper_get_resistivity(self.tag))


class Pen(Device):
    """A pen that draws on the floor."""
    __slots__ = ()
    kind = "pen"

    def set_ink(self, color: Tuple[float, float, float], level: float = 1.0) -> None:
        """Writes in color (red, green, blue from 0 to 1), with ink level level (0: pen up)."""
        red, green, blue = color
        flat.pen_set_ink_color(self.tag, red, green, blue, level)

    def up(self) -> None:
        """Stops drawing (ink level 0)."""
        flat.pen_set_ink_color(self.tag, 0.0, 0.0, 0.0, 0.0)
