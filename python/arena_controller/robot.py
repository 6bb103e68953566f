"""The robot: its name and time step, the step that says whether the run goes on, the loop of
callbacks, and its devices by name."""

from typing import Callable, Iterator, List, Mapping, Optional, Type, TypeVar

from . import flat
from ._device import Device, c_function, milliseconds, on_controller_thread
from .actuators import Gripper, Led, Pen, Servo, Wheels
from .errors import DeviceNotFound
from .messages import Emitter, Receiver
from .motions import Motion
from .sensors import (Accelerometer, Camera, Compass, DistanceSensor, Gps, Gyro, InertialUnit,
                      Laser, LightSensor, PositionSensor, TouchSensor)
from .supervisor import Node

__all__ = ["Robot", "DeviceTable", "Device"]

D = TypeVar("D", bound=Device)

_device_count = c_function("arena_unrecorded_device_count")
_device_name = c_function("arena_unrecorded_device_name")
_every_device_exists = c_function("arena_unrecorded_every_device_exists")


def _known_devices() -> List[str]:
    """The device names that the host told of (no call that the trace shows)."""
    on_controller_thread("Robot.devices")
    return [_device_name(i).decode("utf-8", "surrogateescape") for i in range(_device_count())]


class DeviceTable(Mapping[str, Device]):
    """The robot's devices by name: robot.devices["ds0"] is a Device (of no particular kind: the
    host names devices, not their kinds); `"ds0" in robot.devices`, len() and iteration read the
    names the host told of without a call that the trace shows."""

    def __init__(self, robot: "Robot") -> None:
        self._robot = robot

    def __getitem__(self, name: str) -> Device:
        return self._robot._find(Device, name)

    def __contains__(self, name: object) -> bool:
        if not isinstance(name, str):
            return False
        return bool(_every_device_exists()) or name in _known_devices()

    def __iter__(self) -> Iterator[str]:
        return iter(_known_devices())

    def __len__(self) -> int:
        return len(_known_devices())


class Robot:
    """The robot that this controller drives.

        robot = Robot()                       # no call yet: finding devices is the first
        ds = robot.distance_sensor("ds0")     # DeviceNotFound if the robot has none of the name
        ds.enable(robot.time_step)
        while robot.step():                   # False once the host has ended the run
            if ds.value > 500:
                robot.wheels.set_speed(-2.0, 2.0)   # rad/s

    time_step is the program's own basic step in milliseconds: what step() and a run callback
    that returns None take. Every method is one or a few calls of the flat layer, so a program
    traces as its C twin does; calls from a thread other than the controller's raise
    RuntimeError, as the flat layer's do."""

    def __init__(self, time_step: int = 32) -> None:
        self.time_step = milliseconds("Robot", time_step)
        self.devices = DeviceTable(self)
        self.wheels = Wheels(self)  #: the wheel pair (rad/s, or the C API's speed units)
        self._ended = False

    def __repr__(self) -> str:
        return f"<Robot time_step={self.time_step}>"

    # ---- the robot -----------------------------------------------------------------------------

    @property
    def name(self) -> str:
        """The robot's name in the world (one robot_get_name call)."""
        return flat.robot_get_name()

    def step(self, ms: Optional[int] = None) -> bool:
        """Returns once the simulation has advanced ms milliseconds (time_step by default): True
        while the run goes on, False once the host has ended it. By then the on_end function has
        run and the controller's last calls have gone; the program may tidy up and return (arena
        waits for it a few seconds), and further steps return False at once."""
        on_controller_thread("Robot.step")
        going_on = flat._step_or_end(self.time_step if ms is None else ms)
        if not going_on:
            self._ended = True
        return going_on

    @property
    def ended(self) -> bool:
        """Whether a step has found the run ended."""
        return self._ended

    def run(self, control: Callable[[], Optional[int]],
            setup: Optional[Callable[[], None]] = None) -> None:
        """Calls control again and again, stepping the simulation by what each call returns (the
        milliseconds to its next call; None for time_step), as the library's robot_run does:
        control is first called before the first step. setup, if given, runs first (the
        library's robot_live: a C program's reset function). Never returns: when the host ends
        the run, the on_end function runs and the process exits. An exception in either ends the
        controller with its traceback."""
        time_step = self.time_step

        def each_step() -> int:
            ms = control()
            return time_step if ms is None else ms

        if setup is not None:
            flat.robot_live(setup)
        flat.robot_run(each_step)

    def on_end(self, function: Callable[[], None]) -> None:
        """Registers the function that runs when the host ends the controller (robot_die)."""
        flat.robot_die(function)

    def print(self, *values: object, sep: str = " ") -> None:
        """Shows the values, as print() joins them, on the simulator console (one line)."""
        flat.robot_console_print(sep.join(str(value) for value in values) + "\n")

    def printf(self, format: str, *arguments: object) -> None:
        """Shows C's printf format applied to arguments (robot_console_printf)."""
        flat.robot_console_printf(format, *arguments)

    # ---- devices -------------------------------------------------------------------------------

    def _find(self, kind: Type[D], name: str) -> D:
        if not isinstance(name, str):
            raise TypeError(f"a device's name must be a str, not {type(name).__name__}")
        tag = flat.robot_get_device(name)
        if tag == 0:
            raise DeviceNotFound(self.name, name, _known_devices(),
                                 bool(_every_device_exists()))
        return kind(self, name, tag)

    def distance_sensor(self, name: str) -> DistanceSensor:
        """The distance sensor of that name."""
        return self._find(DistanceSensor, name)

    def light_sensor(self, name: str) -> LightSensor:
        """The light sensor of that name."""
        return self._find(LightSensor, name)

    def touch_sensor(self, name: str) -> TouchSensor:
        """The touch sensor (bumper) of that name."""
        return self._find(TouchSensor, name)

    def position_sensor(self, name: str) -> PositionSensor:
        """The position sensor (a joint's encoder) of that name."""
        return self._find(PositionSensor, name)

    def gps(self, name: str) -> Gps:
        """The GPS of that name."""
        return self._find(Gps, name)

    def camera(self, name: str) -> Camera:
        """The camera of that name."""
        return self._find(Camera, name)

    def laser(self, name: str) -> Laser:
        """The laser scanner of that name."""
        return self._find(Laser, name)

    def inertial_unit(self, name: str) -> InertialUnit:
        """The inertial unit of that name."""
        return self._find(InertialUnit, name)

    def accelerometer(self, name: str) -> Accelerometer:
        """The accelerometer of that name."""
        return self._find(Accelerometer, name)

    def gyro(self, name: str) -> Gyro:
        """The gyro of that name."""
        return self._find(Gyro, name)

    def compass(self, name: str) -> Compass:
        """The compass of that name."""
        return self._find(Compass, name)

    def led(self, name: str) -> Led:
        """The LED of that name."""
        return self._find(Led, name)

    def servo(self, name: str) -> Servo:
        """The servo of that name."""
        return self._find(Servo, name)

    def gripper(self, name: str) -> Gripper:
        """The gripper of that name."""
        return self._find(Gripper, name)

    def pen(self, name: str) -> Pen:
        """The pen of that name."""
        return self._find(Pen, name)

    def emitter(self, name: str) -> Emitter:
        """The emitter of that name."""
        return self._find(Emitter, name)

    def receiver(self, name: str) -> Receiver:
        """The receiver of that name."""
        return self._find(Receiver, name)

    # ---- supervisor, motions, random numbers ---------------------------------------------------

    def node(self, def_name: str) -> Node:
        """The scene node of that DEF name (a supervisor's); whether it exists is known after the
        next step (Node.found)."""
        return Node(def_name)

    def motion(self, path: str) -> Motion:
        """The motion read from the file at path; MotionError says why when it cannot be."""
        return Motion(path)

    def random_seed(self, seed: int) -> None:
        """Restarts the library's random sequence (framework/random.h) from seed."""
        flat.random_seed(seed)

    def random_draw(self) -> int:
        """The library's next random integer, 0 .. flat.random_max."""
        return flat.random_draw()

    def uniform(self) -> float:
        """The library's next draw as a float in [0, 1)."""
        return flat.random_draw() / (flat.random_max + 1.0)


