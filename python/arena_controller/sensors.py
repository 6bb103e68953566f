"""Sensors: readings as floats, in the units of the C functions they call (see controller.h),
each property read one call of the library, as the C function's, so a program traces as its C
twin. Laser ranges and camera images are numpy arrays where numpy is importable, else an
array.array of floats and bytes."""

import array
from typing import Any, List, Tuple

from . import flat
from ._device import SampledDevice, c_function, on_controller_thread

try:
    import numpy
    HAVE_NUMPY = True
except ImportError:  # a Python without numpy: plain sequences
    numpy = None  # type: ignore[assignment]
    HAVE_NUMPY = False

__all__ = ["DistanceSensor", "LightSensor", "TouchSensor", "Gps", "Camera", "Laser",
           "PositionSensor", "InertialUnit", "Accelerometer", "Gyro", "Compass", "HAVE_NUMPY",
           "Ranges", "Image"]

#: What Laser.ranges gives: a numpy array of float32 where numpy is importable, else array('f').
Ranges = Any
#: What Camera.image gives: a numpy array (height, width, 3) of uint8, else bytes.
Image = Any

Vector = Tuple[float, float, float]

class _Reading(SampledDevice):
    """A device whose reading is one number a step, read by one call of the library."""
    __slots__ = ()
    _read: Any = None   # the library's getter (a ctypes function: no method binding)
    _value_call = ""    # what a refusal on another thread names

    @property
    def value(self) -> float:
        """This step's reading, in the units the class names (0 before the first sample)."""
        on_controller_thread(self._value_call)
        return float(self._read(self.tag))


class DistanceSensor(_Reading):
    """A distance sensor: value, 0 to 65535, larger when nearer (the world's response curve)."""
    __slots__ = ()
    kind = "distance sensor"
    _enable_name = "distance_sensor_enable"
    _read = c_function("distance_sensor_get_value")
    _value_call = "DistanceSensor.value"


class LightSensor(_Reading):
    """A light sensor: value, 0 to 65535."""
    __slots__ = ()
    kind = "light sensor"
    _enable_name = "light_sensor_enable"
    _read = c_function("light_sensor_get_value")
    _value_call = "LightSensor.value"


class TouchSensor(_Reading):
    """A touch sensor (a bumper): value nonzero, and touched, while something presses it."""
    __slots__ = ()
    kind = "touch sensor"
    _enable_name = "touch_sensor_enable"
    _read = c_function("touch_sensor_get_value")
    _value_call = "TouchSensor.value"

    @property
    def touched(self) -> bool:
        """Whether something touches it this step."""
        return self.value > 0


class PositionSensor(_Reading):
    """A joint's encoder: value in radians (metres for a slide) from the model's reference pose,
    accumulated over whole turns."""
    __slots__ = ()
    kind = "position sensor"
    _enable_name = "position_sensor_enable"
    _read = c_function("position_sensor_get_value")
    _value_call = "PositionSensor.value"


class Gps(SampledDevice):
    """A GPS: the device's pose in the world."""
    __slots__ = ()
    kind = "gps"
    _enable_name = "gps_enable"

    @property
    def matrix(self) -> List[float]:
        """The pose as a 4 x 4 row-major homogeneous matrix: 16 floats (the identity before the
        first sample)."""
        return list(flat.gps_get_matrix(self.tag))

    @property
    def position(self) -> Vector:
        """x, y, z in metres in the world (one read of the matrix)."""
        m = flat.gps_get_matrix(self.tag)
        return (m[3], m[7], m[11])


class Camera(SampledDevice):
    """A camera: an image of height x width pixels of red, green and blue bytes."""
    __slots__ = ()
    kind = "camera"
    _enable_name = "camera_enable"

    @property
    def width(self) -> int:
        """Pixels across, known from the start."""
        return flat.camera_get_width(self.tag)

    @property
    def height(self) -> int:
        """Pixels down, known from the start."""
        return flat.camera_get_height(self.tag)

    @property
    def image(self) -> Image:
        """The latest image (black before the first sample), row by row from the top: a numpy
        array of shape (height, width, 3) and dtype uint8 where numpy is importable, else the
        bytes in that order. A copy: it stays as it is after the next step."""
        width = flat.camera_get_width(self.tag)
        height = flat.camera_get_height(self.tag)
        pixels = flat.camera_get_image(self.tag)
        if numpy is None:
            return pixels
        return numpy.frombuffer(pixels, dtype=numpy.uint8).reshape(height, width, 3)


class Laser(SampledDevice):
    """A planar laser scanner: ranges in metres, one per ray, at the angles ray_angles gives."""
    __slots__ = ()
    kind = "laser"
    _enable_name = "laser_enable"

    @property
    def ranges(self) -> Ranges:
        """The latest scan, one range per ray in metres (max_range where a ray meets nothing, and
        on every ray before the first scan): a numpy array of float32 where numpy is importable,
        else an array.array('f'). A copy: it stays as it is after the next step."""
        scan = flat.laser_get_ranges(self.tag)
        floats = scan._floats
        if numpy is not None:
            if isinstance(floats, list):
                return numpy.zeros(0, dtype=numpy.float32)
            return numpy.frombuffer(floats, dtype=numpy.float32).copy()
        copy = array.array("f")
        if not isinstance(floats, list):
            copy.frombytes(bytes(floats))
        return copy

    @property
    def ray_count(self) -> int:
        """The number of rays, known from the start."""
        return flat.laser_get_ray_count(self.tag)

    @property
    def field_of_view(self) -> float:
        """The fan's width in radians, known from the start."""
        return float(flat.laser_get_field_of_view(self.tag))

    @property
    def min_range(self) -> float:
        """The least range in metres."""
        return float(flat.laser_get_min_range(self.tag))

    @property
    def max_range(self) -> float:
        """The greatest range in metres: what a ray that meets nothing reads."""
        return float(flat.laser_get_max_range(self.tag))

    def ray_angle(self, index: int) -> float:
        """Ray index's direction, radians counter-clockwise about the laser's z axis from its x
        axis (0 for an index outside 0 .. ray_count - 1)."""
        return float(flat.laser_get_ray_angle(self.tag, index))

    @property
    def ray_angles(self) -> List[float]:
        """Every ray's direction in order (ray_count, then one ray_angle call per ray)."""
        return [self.ray_angle(i) for i in range(self.ray_count)]


class _VectorSensor(SampledDevice):
    __slots__ = ()
    _getter = ""

    def _vector(self) -> Vector:
        x, y, z = flat.__dict__[self._getter](self.tag)
        return (x, y, z)


class InertialUnit(_VectorSensor):
    """An inertial unit: the body's roll, pitch and yaw in the world, radians."""
    __slots__ = ()
    kind = "inertial unit"
    _enable_name = "inertial_unit_enable"
    _getter = "inertial_unit_get_roll_pitch_yaw"

    @property
    def roll_pitch_yaw(self) -> Vector:
        """Roll, pitch and yaw in radians (0, 0, 0 before the first sample)."""
        return self._vector()


class _ThreeValues(_VectorSensor):
    __slots__ = ()

    @property
    def values(self) -> Vector:
        """x, y and z, in the units the class names (0, 0, 0 before the first sample)."""
        return self._vector()


class Accelerometer(_ThreeValues):
    """An accelerometer: m/s^2 in its own frame, gravity included (at rest, level: 0, 0, 9.81)."""
    __slots__ = ()
    kind = "accelerometer"
    _enable_name = "accelerometer_enable"
    _getter = "accelerometer_get_values"


class Gyro(_ThreeValues):
    """A gyro: angular velocity about its own x, y, z axes, rad/s."""
    __slots__ = ()
    kind = "gyro"
    _enable_name = "gyro_enable"
    _getter = "gyro_get_values"


class Compass(_ThreeValues):
    """A compass: the world's north in its own frame, a unit vector."""
    __slots__ = ()
    kind = "compass"
    _enable_name = "compass_enable"
    _getter = "compass_get_values"
