"""What every device object shares: its robot's name, its own name and tag, and the check that a
call comes from the controller's thread (the flat layer's, which the library needs)."""

import threading
from typing import Any, Callable, Protocol, Union

from . import flat

_get_ident = threading.get_ident
_c = flat._c


def on_controller_thread(what: str) -> None:
    """Raises RuntimeError unless called from the controller's thread (the first to call the
    library), as every call of the flat layer does."""
    if _get_ident() != flat._controller_ident:
        flat._refuse_other_threads(what)


def c_function(name: str) -> Callable[..., Any]:
    """The library's function of that name, as the flat layer declared it."""
    return _c[name]


def milliseconds(what: Union[str, Callable[[], str]], ms: object) -> int:
    """ms, checked to be a whole number of milliseconds; what names the call in the message
    (a function that makes the name, so that a device's robot is named only when it is needed:
    reading the name is a call that the trace would show)."""
    if isinstance(ms, bool) or not isinstance(ms, int):
        name = what if isinstance(what, str) else what()
        raise TypeError(f"{name}: ms must be an int of milliseconds, not {type(ms).__name__}")
    if not 0 <= ms <= 2**31 - 1:
        name = what if isinstance(what, str) else what()
        raise ValueError(f"{name}: ms {ms} is outside 0 .. {2**31 - 1}")
    return ms


def number(what: Union[str, Callable[[], str]], value: object) -> float:
    """value as a float, if it is a number; what names it in the message (or makes its name)."""
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        name = what if isinstance(what, str) else what()
        raise TypeError(f"{name} must be a number, not {type(value).__name__}")
    return float(value)


class Named(Protocol):
    """What a device knows of its robot: the name, read (one robot_get_name call) only for a
    message, so that finding a device traces as the C program's robot_get_device alone."""

    @property
    def name(self) -> str: ...


class Device:
    """A device of the robot, found by name: Robot.distance_sensor("ds0") and the like give the
    classes of each kind, Robot.devices["ds0"] a Device of no particular kind."""
    __slots__ = ("robot", "name", "tag")
    kind = "device"

    def __init__(self, robot: Named, name: str, tag: int) -> None:
        self.robot = robot  #: the Robot that has the device
        self.name = name    #: the device's name in the world
        self.tag = tag      #: the flat layer's DeviceTag, for its functions

    def __repr__(self) -> str:
        return f"<{type(self).__name__} '{self.name}' of robot '{self.robot.name}'>"

    def _what(self, member: str) -> str:
        return f"{self.kind} '{self.name}' of robot '{self.robot.name}': {member}"


class SampledDevice(Device):
    """A device that the host samples at a period that the program enables."""
    __slots__ = ()
    _enable_name = ""

    def enable(self, ms: int) -> None:
        """Samples the device every ms milliseconds of simulated time (0 stops it where the
        device allows)."""
        on_controller_thread(self._enable_name)
        c_function(self._enable_name)(self.tag, milliseconds(lambda: self._what("enable"), ms))
