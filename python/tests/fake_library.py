"""A stand-in for the Controller library, at the level of its C functions: the package's flat
layer declares and calls these as it would the real ones (through ctypes' types where it needs
addresses), so the object layer above it runs without a host. It keeps a trace of the calls, as
the real library records them, and a few steps of state that a test sets."""

import ctypes
from typing import Any, Callable, Dict, List, Optional, Tuple


class FakeFunction:
    """One C function: restype and argtypes are set by the flat layer, as on a ctypes one."""

    def __init__(self, name: str, body: Callable[..., Any]) -> None:
        self.__name__ = name
        self.body = body
        self.restype: Any = None
        self.argtypes: Any = None

    def __call__(self, *arguments: Any) -> Any:
        return self.body(*arguments)


class FakeLibrary:
    """The library's state for one robot: its name, devices (name -> tag), what each serves,
    messages, the speed unit, and after how many steps the host ends the run."""

    def __init__(self) -> None:
        self.robot_name = "scout"
        self.device_names: List[str] = []
        self.speed_unit = 1.0
        self.steps_until_end: Optional[int] = None
        self.steps = 0
        self.calls: List[Tuple[str, tuple]] = []
        self.values: Dict[Tuple[str, int], Any] = {}  # (what, tag) -> value
        self.lasers: Dict[int, Any] = {}  # tag -> ctypes float array of the current scan
        self.cameras: Dict[int, Tuple[int, int, Any]] = {}  # tag -> width, height, bytes
        self.messages: Dict[int, bytes] = {}  # tag -> this step's message
        self.emitters: Dict[int, Any] = {}
        self.poses: Dict[int, List[float]] = {}  # node address -> 7 floats
        self.pose_requests: List[Tuple[int, int]] = []  # node address, destination address
        self.on_step: List[Callable[["FakeLibrary"], None]] = []
        self._kept: List[Any] = []
        self._functions: Dict[str, FakeFunction] = {}

    # ---- what a test sets --------------------------------------------------------------------

    def add_devices(self, *names: str) -> None:
        self.device_names.extend(names)

    def tag(self, name: str) -> int:
        return self.device_names.index(name) + 1

    def set_scan(self, name: str, ranges: List[float]) -> None:
        self.lasers[self.tag(name)] = (ctypes.c_float * len(ranges))(*ranges)

    def calls_of(self, name: str) -> List[tuple]:
        return [arguments for called, arguments in self.calls if called == name]

    # ---- the C functions -----------------------------------------------------------------------

    def __getattr__(self, name: str) -> FakeFunction:
        if name.startswith("_"):
            raise AttributeError(name)
        functions = self.__dict__["_functions"]
        if name not in functions:
            body = getattr(type(self), "c_" + name, None)
            if body is None:
                def record(*arguments: Any) -> Any:
                    self.calls.append((name, arguments))
                    return 0
                functions[name] = FakeFunction(name, record)
            else:
                def bound(*arguments: Any, _body: Any = body) -> Any:
                    self.calls.append((name, arguments))
                    return _body(self, *arguments)
                functions[name] = FakeFunction(name, bound)
        return functions[name]

    def _step(self) -> bool:
        if self.steps_until_end is not None and self.steps >= self.steps_until_end:
            return False
        self.steps += 1
        for node, destination in self.pose_requests:
            pose = (ctypes.c_float * 7)(*self.poses.get(node, [0.0] * 7))
            ctypes.memmove(destination, pose, 7 * 4)
        self.pose_requests.clear()
        for hook in self.on_step:
            hook(self)
        return True

    def c_arena_step_or_end(self, ms: int) -> int:
        return 1 if self._step() else 0

    def c_robot_step(self, ms: int) -> int:
        self._step()
        return 0

    def c_robot_live(self, reset: Any) -> None:
        if reset:
            reset()

    def c_robot_run(self, run: Any) -> None:
        # The real library never returns (it exits when the host ends the run); this one does.
        while run:
            run()
            if not self._step():
                return

    def c_robot_get_device(self, name: bytes) -> int:
        text = name.decode()
        return self.tag(text) if text in self.device_names else 0

    def c_robot_get_name(self) -> bytes:
        return self.robot_name.encode()

    def c_arena_unrecorded_device_count(self) -> int:
        return len(self.device_names)

    def c_arena_unrecorded_device_name(self, index: int) -> bytes:
        return self.device_names[index].encode() if 0 <= index < len(self.device_names) else b""

    def c_arena_unrecorded_every_device_exists(self) -> int:
        return 0

    def c_arena_unrecorded_speed_unit(self) -> float:
        return self.speed_unit

    def c_distance_sensor_get_value(self, tag: int) -> int:
        return int(self.values.get(("reading", tag), 0))

    c_touch_sensor_get_value = c_distance_sensor_get_value
    c_light_sensor_get_value = c_distance_sensor_get_value

    def c_position_sensor_get_value(self, tag: int) -> float:
        return float(self.values.get(("position", tag), 0.0))

    def c_gps_get_matrix(self, tag: int) -> Any:
        matrix = self.values.get(("matrix", tag), [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1])
        floats = (ctypes.c_float * 16)(*matrix)
        self._kept.append(floats)
        return floats

    def c_arena_unrecorded_laser_ray_count(self, tag: int) -> int:
        return len(self.lasers.get(tag, []))

    def c_laser_get_ray_count(self, tag: int) -> int:
        return len(self.lasers.get(tag, []))

    def c_laser_get_ranges(self, tag: int) -> Any:
        scan = self.lasers.get(tag)
        if scan is None:
            scan = (ctypes.c_float * 1)(0.0)
            self._kept.append(scan)
        return ctypes.cast(scan, ctypes.POINTER(ctypes.c_float))

    def c_laser_get_max_range(self, tag: int) -> float:
        return 2.0

    def c_laser_get_ray_angle(self, tag: int, index: int) -> float:
        count = len(self.lasers.get(tag, []))
        return -3.141592653589793 + 2 * 3.141592653589793 * index / count if count else 0.0

    def c_camera_get_width(self, tag: int) -> int:
        return self.cameras[tag][0] if tag in self.cameras else 0

    def c_camera_get_height(self, tag: int) -> int:
        return self.cameras[tag][1] if tag in self.cameras else 0

    def c_arena_unrecorded_camera_bytes(self, tag: int) -> int:
        return len(self.cameras[tag][2]) if tag in self.cameras else 0

    def c_camera_get_image(self, tag: int) -> int:
        buffer = self.cameras[tag][2] if tag in self.cameras else ctypes.create_string_buffer(3)
        return ctypes.addressof(buffer)

    def c_arena_unrecorded_receiver_size(self, tag: int) -> int:
        return len(self.messages.get(tag, b""))

    def c_receiver_get_buffer_size(self, tag: int) -> int:
        return len(self.messages.get(tag, b""))

    def c_receiver_get_buffer(self, tag: int) -> int:
        buffer = ctypes.create_string_buffer(self.messages.get(tag, b"") + b"\0")
        self._kept.append(buffer)
        return ctypes.addressof(buffer)

    def c_emitter_get_buffer(self, tag: int) -> int:
        if tag not in self.emitters:
            self.emitters[tag] = ctypes.create_string_buffer(1024)
        return ctypes.addressof(self.emitters[tag])

    def c_emitter_send(self, tag: int, size: int) -> None:
        self.calls[-1] = ("emitter_send", (tag, size, self.emitters[tag].raw[:size]))

    def c_supervisor_node_get_from_def(self, name: bytes) -> int:
        return 0x1000 + len(self.poses) * 16

    def c_supervisor_node_was_found(self, node: int) -> int:
        return 1 if node in self.poses else 0

    def c_supervisor_field_get(self, node: int, mask: int, destination: int, ms: int) -> None:
        self.pose_requests.append((node, destination))

    def c_supervisor_field_set(self, node: int, mask: int, source: int) -> None:
        count = bin(mask & 0x7F).count("1")
        values = list((ctypes.c_float * count).from_address(source))
        self.calls[-1] = ("supervisor_field_set", (node, mask, values))

    def c_mtn_new(self, path: bytes) -> Optional[int]:
        return None

    def c_mtn_get_error(self) -> bytes:
        return b"cannot open 'walk.motion': no such file"

    def c_arena_unrecorded_pose_field_count(self, mask: int) -> int:
        return bin(mask & 0x7F).count("1")

    def c_random_draw(self) -> int:
        return 16384
