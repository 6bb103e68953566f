"""arena_controller.flat: the Controller operations of framework/controller.h, for Python
programs; `from arena_controller import *` gives exactly these names (the object layer over them
is arena_controller.Robot and its devices: docs/python.md).

A program reaches its robot through these plain functions, the C ones with the same names,
arguments and units, called through the Controller library itself (libController.so.1), so a
Python program behaves, and traces, as its C twin does. Devices are named by text and handed out as
a DeviceTag, an int (0 = the robot has no such device); every operation accepts tag 0 and does
nothing harmful with it. Time is simulated time in whole milliseconds.

Where C has a pointer and a length, Python has bytes, str or a list:
  - texts are str (or bytes) without zero characters;
  - camera_get_image gives bytes, receiver_get_buffer gives bytes, gps_get_matrix a list of 16
    floats, laser_get_ranges a LaserRanges (a read-only sequence of the library's own floats
    that raises RuntimeError once the next step has begun), and inertial_unit_get_roll_pitch_yaw,
    accelerometer_get_values, gyro_get_values and compass_get_values a list of 3 floats;
  - robot_get_formated_string and emitter_get_buffer give a writable memoryview of the library's
    own buffer;
  - supervisor_field_get writes into a writable buffer of floats (array.array('f', ...)), and
    supervisor_field_set reads a sequence of floats;
  - a motion and a scene node are objects (None where C has a null pointer).
A call that C would not compile (a wrong type, a wrong number of arguments, a text with a zero
character or that cannot be encoded) raises TypeError or ValueError naming the operation.

The library serves one controller thread: the first thread that calls the package is the
controller's, and a call from any other raises RuntimeError naming the call and both threads,
before it reaches the library (ctypes lets go of the interpreter's lock around each call, so two
threads would otherwise be inside the library at once). Other threads may compute; they hand what
they find to the controller's thread, with a queue.Queue for instance.

An exception that a reset, run or die function raises ends the controller: its traceback goes to
standard error (the robot's console) and the process exits with status 1, after the calls made so
far have reached the host.
"""

import array
import collections.abc
import ctypes
import functools
import os
import re
import sys
import threading
import traceback
import types
from typing import (Any, Callable, Iterable, Iterator, List, Optional, Sequence, Tuple, Type,
                    TypeVar, Union, cast)

from ._library import load_library

F = TypeVar("F", bound=Callable[..., Any])

__all__ = [
    # constants
    "formated_string_size", "supervisor_pose_mask", "emitter_buffer_size", "random_max",
    # lifecycle
    "robot_live", "robot_run", "robot_die", "robot_step",
    # robot
    "robot_get_device", "robot_get_name", "robot_get_formated_string", "robot_console_print",
    "robot_console_printf",
    # sensors
    "distance_sensor_enable", "light_sensor_enable", "touch_sensor_enable", "gps_enable",
    "camera_enable", "receiver_enable", "servo_enable_position", "gripper_enable_position",
    "gripper_enable_resistivity", "distance_sensor_get_value", "light_sensor_get_value",
    "touch_sensor_get_value", "servo_get_position", "gripper_get_position",
    "gripper_get_resistivity", "camera_get_image", "camera_get_image_array", "camera_get_width",
    "camera_get_height", "gps_get_matrix",
    "LaserRanges", "laser_enable", "laser_get_ranges", "laser_get_ray_count",
    "laser_get_field_of_view", "laser_get_min_range", "laser_get_max_range", "laser_get_ray_angle",
    "position_sensor_enable", "position_sensor_get_value", "inertial_unit_enable",
    "inertial_unit_get_roll_pitch_yaw", "accelerometer_enable", "accelerometer_get_values",
    "gyro_enable", "gyro_get_values", "compass_enable", "compass_get_values",
    # actuators
    "differential_wheels_set_speed", "led_set", "servo_set_position", "gripper_set_position",
    "pen_set_ink_color",
    # messages
    "emitter_get_buffer", "emitter_send", "receiver_get_buffer_size", "receiver_get_buffer",
    # supervisor
    "NodeRef", "supervisor_node_get_from_def", "supervisor_node_was_found", "supervisor_field_get",
    "supervisor_field_set",
    # motions
    "MotionRef", "mtn_new", "mtn_play", "mtn_is_over", "mtn_delete", "mtn_get_error",
    # random numbers (framework/random.h)
    "random_draw", "random_seed",
]

# ---- Constants ---------------------------------------------------------------------------------

formated_string_size = 1024  # size of the buffer that robot_get_formated_string hands out
supervisor_pose_mask = 0x7F  # selects translation (x, y, z) and rotation (axis x, y, z, angle)
emitter_buffer_size = 1024   # size of the buffer that emitter_get_buffer hands out
random_max = 32767           # random_draw gives 0 .. random_max

# ---- The library -------------------------------------------------------------------------------

_library = load_library()

_tag = ctypes.c_uint8
_int = ctypes.c_int
_float = ctypes.c_float
_pointer = ctypes.c_void_p
_text = ctypes.c_char_p
_ResetFunction = ctypes.CFUNCTYPE(None)
_RunFunction = ctypes.CFUNCTYPE(ctypes.c_int)
_DieFunction = ctypes.CFUNCTYPE(None)


def _declare(name: str, result: Any, arguments: List[Any]) -> Any:
    function = getattr(_library, name)
    function.restype = result
    function.argtypes = arguments
    return function


_c: dict = {}
# name, result type, argument types: as framework/controller.h declares each.
_table: List[Tuple[str, Any, List[Any]]] = [
    ("robot_live", None, [_ResetFunction]),
    ("robot_run", None, [_RunFunction]),
    ("robot_die", None, [_DieFunction]),
    ("robot_step", _int, [_int]),
    ("robot_get_device", _tag, [_text]),
    ("robot_get_name", _text, []),
    ("robot_get_formated_string", _pointer, []),
    ("robot_console_print", None, [_text]),
    ("distance_sensor_enable", None, [_tag, _int]),
    ("light_sensor_enable", None, [_tag, _int]),
    ("touch_sensor_enable", None, [_tag, _int]),
    ("gps_enable", None, [_tag, _int]),
    ("camera_enable", None, [_tag, _int]),
    ("receiver_enable", None, [_tag, _int]),
    ("servo_enable_position", None, [_tag, _int]),
    ("gripper_enable_position", None, [_tag, _int]),
    ("gripper_enable_resistivity", None, [_tag, _int]),
    ("distance_sensor_get_value", ctypes.c_uint16, [_tag]),
    ("light_sensor_get_value", ctypes.c_uint16, [_tag]),
    ("touch_sensor_get_value", ctypes.c_uint16, [_tag]),
    ("servo_get_position", _float, [_tag]),
    ("gripper_get_position", _float, [_tag]),
    ("gripper_get_resistivity", _float, [_tag]),
    ("camera_get_image", _pointer, [_tag]),
    ("camera_get_width", _int, [_tag]),
    ("camera_get_height", _int, [_tag]),
    ("gps_get_matrix", ctypes.POINTER(_float), [_tag]),
    ("laser_enable", None, [_tag, _int]),
    ("laser_get_ranges", ctypes.POINTER(_float), [_tag]),
    ("laser_get_ray_count", _int, [_tag]),
    ("laser_get_field_of_view", _float, [_tag]),
    ("laser_get_min_range", _float, [_tag]),
    ("laser_get_max_range", _float, [_tag]),
    ("laser_get_ray_angle", ctypes.c_double, [_tag, _int]),
    ("differential_wheels_set_speed", None, [ctypes.c_int16, ctypes.c_int16]),
    ("led_set", None, [_tag, _int]),
    ("servo_set_position", None, [_tag, _float]),
    ("gripper_set_position", None, [_tag, _float]),
    ("pen_set_ink_color", None, [_tag, _float, _float, _float, _float]),
    ("emitter_get_buffer", _pointer, [_tag]),
    ("emitter_send", None, [_tag, _int]),
    ("receiver_get_buffer_size", _int, [_tag]),
    ("receiver_get_buffer", _pointer, [_tag]),
    ("supervisor_node_get_from_def", _pointer, [_text]),
    ("supervisor_node_was_found", _int, [_pointer]),
    ("supervisor_field_get", None, [_pointer, _int, _pointer, _int]),
    ("supervisor_field_set", None, [_pointer, _int, _pointer]),
    ("mtn_new", _pointer, [_text]),
    ("mtn_play", None, [_pointer]),
    ("mtn_is_over", _int, [_pointer]),
    ("mtn_delete", None, [_pointer]),
    ("mtn_get_error", _text, []),
    ("random_draw", _int, []),
    ("random_seed", None, [ctypes.c_uint]),
    ("position_sensor_enable", None, [_tag, _int]),
    ("position_sensor_get_value", _float, [_tag]),
    ("inertial_unit_enable", None, [_tag, _int]),
    ("inertial_unit_get_roll_pitch_yaw", ctypes.POINTER(ctypes.c_double), [_tag]),
    ("accelerometer_enable", None, [_tag, _int]),
    ("accelerometer_get_values", ctypes.POINTER(ctypes.c_double), [_tag]),
    ("gyro_enable", None, [_tag, _int]),
    ("gyro_get_values", ctypes.POINTER(ctypes.c_double), [_tag]),
    ("compass_enable", None, [_tag, _int]),
    ("compass_get_values", ctypes.POINTER(ctypes.c_double), [_tag]),
    ("arena_unrecorded_receiver_size", _int, [_tag]),
    ("arena_unrecorded_camera_bytes", _int, [_tag]),
    ("arena_unrecorded_pose_field_count", _int, [_int]),
    ("arena_unrecorded_laser_ray_count", _int, [_tag]),
    ("arena_unrecorded_speed_unit", ctypes.c_double, []),
    ("arena_unrecorded_device_count", _int, []),
    ("arena_unrecorded_device_name", _text, [_int]),
    ("arena_unrecorded_every_device_exists", _int, []),
    ("arena_step_or_end", _int, [_int]),
]
for _name, _result, _arguments in _table:
    _c[_name] = _declare(_name, _result, _arguments)
# Variadic: declared without argument types, called with a format and one text only.
_c_console_printf = _library.robot_console_printf
_c_console_printf.restype = None

# ---- The controller's thread -------------------------------------------------------------------
# The library holds one controller's state (this step's calls, the readings it was served) without
# locks, as a controller in lockstep with its host needs none; and ctypes lets go of the
# interpreter's lock around each call, so a second thread's call would run inside the library
# beside the first one's: a corrupted heap, or a garbled frame to the host. The first thread to
# call the package becomes the controller's (the one that calls robot_live, or robot_step in a
# loop); a call from any other is refused before it reaches the library.

_get_ident = threading.get_ident
_controller_ident = None  # the thread that the library serves; None before the first call
_controller_thread_name = ""
_claiming = threading.Lock()


def _refuse_other_threads(function: str) -> None:
    """Makes the calling thread the controller's when none is yet, else raises RuntimeError."""
    global _controller_ident, _controller_thread_name
    with _claiming:
        if _controller_ident is None:
            _controller_ident = _get_ident()
            _controller_thread_name = threading.current_thread().name
            _name_a_script()
            return
    raise RuntimeError(
        f"{function}: called from thread '{threading.current_thread().name}', but the Controller "
        f"library takes calls only from the controller's thread, '{_controller_thread_name}' (the "
        "first to call it): hand the work to that thread, with a queue.Queue for instance")


def _on_controller_thread(function: str) -> None:
    if _get_ident() != _controller_ident:
        _refuse_other_threads(function)


def _for_the_controller_thread(function: F) -> F:
    """function, refused to every thread but the controller's."""
    name = function.__name__

    @functools.wraps(function)
    def call(*arguments: Any, **keywords: Any) -> Any:
        if _get_ident() != _controller_ident:
            _refuse_other_threads(name)
        return function(*arguments, **keywords)
    return cast(F, call)


# ---- Checking what a program passes ------------------------------------------------------------
# Every argument is checked before it reaches C: a value that C would not take (or would take only
# by cutting it) raises here, naming the operation, and the library never sees it.


def _integer(function: str, what: str, value: object, low: int, high: int) -> int:
    if not isinstance(value, int):
        raise TypeError(f"{function}: {what} must be an int, not {type(value).__name__}")
    if not low <= value <= high:
        raise ValueError(f"{function}: {what} {value} is outside {low} .. {high}")
    return value


def _device(function: str, tag: object) -> int:
    return _integer(function, "the device tag", tag, 0, 255)


def _c_int(function: str, what: str, value: object) -> int:
    return _integer(function, what, value, -2**31, 2**31 - 1)


def _number(function: str, what: str, value: object) -> float:
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"{function}: {what} must be a number, not {type(value).__name__}")
    return float(value)


def _text_bytes(function: str, what: str, value: object) -> bytes:
    if isinstance(value, str):
        try:
            value = value.encode("utf-8")
        except UnicodeEncodeError as error:
            raise ValueError(f"{function}: {what} is not text that UTF-8 can hold ({error.reason} "
                             f"at character {error.start})") from None
    elif isinstance(value, (bytes, bytearray)):
        value = bytes(value)
    else:
        raise TypeError(f"{function}: {what} must be a str, not {type(value).__name__}")
    if b"\0" in value:
        raise ValueError(f"{function}: {what} holds a zero character, which ends a C text")
    return value


def _decoded(text: Optional[bytes]) -> str:
    return text.decode("utf-8", "surrogateescape") if text is not None else ""


def _callback(function: str, value: object) -> Any:
    if value is not None and not callable(value):
        raise TypeError(f"{function}: the function must be callable or None, not "
                        f"{type(value).__name__}")
    return value


# ---- Steps and callbacks -----------------------------------------------------------------------
# Buffers that supervisor_field_get will write at the next step: held (and so kept in place) until
# that step has passed.
_pending_destinations: List[Any] = []
_callbacks_kept: List[Any] = []  # the C function pointers that the library keeps
# Steps begun so far: what the library handed out for reading in one step (a laser's ranges) it
# replaces in the next, and a LaserRanges of an earlier count no longer reads it.
_steps_begun = 0


def _step_begins() -> None:
    global _steps_begun
    _steps_begun += 1


def _step_passed() -> None:
    del _pending_destinations[:]


def _flush_output() -> None:
    # What the program printed reaches the host's console with its step, as C's standard output
    # does (the library flushes that one itself).
    for stream in (sys.stdout, sys.stderr):
        try:
            stream.flush()
        except (AttributeError, OSError, ValueError):
            pass


_package_folder = os.path.dirname(os.path.abspath(__file__))


def _is_own_frame(frame: types.FrameType) -> bool:
    """A frame of this package, or of runpy that starts it (python3 -m arena_controller)."""
    filename = frame.f_code.co_filename
    return (frame.f_globals.get("__name__") == "runpy" or
            os.path.dirname(os.path.abspath(filename)) == _package_folder)


def _program_frames(trace: Optional[types.TracebackType]) -> Optional[types.TracebackType]:
    """trace without the package's own frames: an operation raises from the program's line that
    called it, as Python's built-in functions do, and a callback's traceback starts in the
    program."""
    kept = []
    while trace is not None:
        if not _is_own_frame(trace.tb_frame):
            kept.append(trace)
        trace = trace.tb_next
    rebuilt = None
    for entry in reversed(kept):
        rebuilt = types.TracebackType(rebuilt, entry.tb_frame, entry.tb_lasti, entry.tb_lineno)
    return rebuilt


def _with_callers(trace: Optional[types.TracebackType],
                  frame: types.FrameType) -> Optional[types.TracebackType]:
    """trace, which starts in frame, led by the frames that called frame: the program's lines that
    called robot_run (or robot_step, whose die function raised), as if the exception had passed
    through them."""
    caller = frame.f_back
    while caller is not None:
        trace = types.TracebackType(trace, caller, caller.f_lasti, caller.f_lineno)
        caller = caller.f_back
    return trace


def _report_uncaught(kind: Type[BaseException], value: BaseException,
                     trace: Optional[types.TracebackType]) -> None:
    """Shows an exception that ends the program: its traceback, then one line that arena reads to
    name the exception in its report of the controller's end."""
    seen = set()
    chained: Optional[BaseException] = value
    while chained is not None and id(chained) not in seen:
        seen.add(id(chained))
        if chained is not value:
            chained.__traceback__ = _program_frames(chained.__traceback__)
        chained = chained.__cause__ or chained.__context__
    traceback.print_exception(kind, value, _program_frames(trace))
    print(f"arena_controller: uncaught {kind.__qualname__}", file=sys.stderr)
    _flush_output()




def _report_thread_exception(arguments: Any) -> None:
    """Shows an exception that ends a thread other than the controller's as Python does, with the
    program's frames only; the controller runs on."""
    if arguments.exc_type is SystemExit:
        return
    name = arguments.thread.name if arguments.thread is not None else _get_ident()
    print(f"Exception in thread {name}:", file=sys.stderr)
    traceback.print_exception(arguments.exc_type, arguments.exc_value,
                              _program_frames(arguments.exc_traceback))
    _flush_output()




def install_program_hooks() -> None:
    """Makes Python report what ends the program as the package does: an exception outside any
    callback (which Python itself reports as it exits) with the program's frames and the line
    "arena_controller: uncaught TYPE" that arena reads, and one that ends another thread with the
    program's frames only. `python3 -m arena_controller PROGRAM.py`, as arena starts a Python
    program, calls it before the program runs; importing the package changes neither hook."""
    sys.excepthook = _report_uncaught
    threading.excepthook = _report_thread_exception


def _end_with_exception() -> None:
    """Shows the exception being handled as Python shows an uncaught one, and exits with status 1
    through C's exit, so that the library sends the calls made so far."""
    exception = sys.exc_info()[1]
    if isinstance(exception, SystemExit):
        code = exception.code
        if code is None:
            status = 0
        elif isinstance(code, int):
            status = code
        else:
            print(code, file=sys.stderr)
            status = 1
    else:
        kind, value, trace = sys.exc_info()
        _report_uncaught(cast(Type[BaseException], kind), cast(BaseException, value),
                         _with_callers(trace, sys._getframe(1)))
        status = 1
    _flush_output()
    _libc_exit(status)


_libc_handle: "ctypes.CDLL | None" = None


def _libc() -> ctypes.CDLL:
    """The C library of the process, opened at its first use, not at import."""
    global _libc_handle
    if _libc_handle is None:
        _libc_handle = ctypes.CDLL(None)
    return _libc_handle


def _libc_exit(status: int) -> None:
    exit_function = _libc().exit
    exit_function.argtypes = [ctypes.c_int]
    exit_function.restype = None
    exit_function(status)

# The library names the program in its own messages ("NAME: this is a controller program: it must
# be started by arena ...") by C's program_invocation_short_name, which for a script is its
# interpreter's name: the script's own name takes its place.
_program_name = None  # the name's bytes, kept while the library may read them


def _name_the_program(path: str) -> None:
    global _program_name
    name = os.path.basename(path)
    if not name:
        return
    try:
        invocation_name = ctypes.c_void_p.in_dll(_libc(), "program_invocation_short_name")
    except ValueError:
        return  # a C library without it names the program its own way
    _program_name = ctypes.create_string_buffer(os.fsencode(name))
    invocation_name.value = ctypes.addressof(_program_name)




def _name_a_script() -> None:
    """Run as a script (python3 PROGRAM.py), the program is named at its first call, before the
    library may speak; started by arena (python3 -m arena_controller PROGRAM.py), __main__ has
    named it already."""
    if _program_name is None and sys.argv and sys.argv[0] not in ("", "-c", "-m"):
        _name_the_program(sys.argv[0])


def _guarded(function: Callable[[], Any], kind: Any) -> Any:
    """The C function pointer that calls function; an exception it raises ends the controller."""
    if kind is _RunFunction:
        # The library calls run first, then steps by what it returned, then calls it again: a step
        # has passed before every call but the first.
        first = True

        def call() -> Any:
            nonlocal first
            if first:
                first = False
            else:
                _step_begins()
                _step_passed()
            try:
                ms = function()
                if isinstance(ms, bool) or not isinstance(ms, int):
                    raise TypeError("robot_run: the run function must return the milliseconds to "
                                    f"its next call as an int, not {type(ms).__name__}")
                _c_int("robot_run", "the run function's result", ms)
                _flush_output()
                return ms
            except BaseException:
                _end_with_exception()
    else:
        def call() -> Any:
            try:
                function()
                _flush_output()
            except BaseException:
                _end_with_exception()
    pointer = kind(call)
    _callbacks_kept.append(pointer)
    return pointer


# ---- Lifecycle ---------------------------------------------------------------------------------


def robot_live(reset: Optional[Callable[[], None]]) -> None:
    """Registers the reset function and calls it before returning."""
    _callback("robot_live", reset)
    _c["robot_live"](_guarded(reset, _ResetFunction) if reset else _ResetFunction())  # type: ignore[call-overload]


def robot_run(run: Optional[Callable[[], int]]) -> None:
    """Calls run again and again, stepping the simulation by what each call returns. Never returns:
    when the host ends the program, the die function runs and the process exits. A null run
    (None) returns at once."""
    _callback("robot_run", run)
    _c["robot_run"](_guarded(run, _RunFunction) if run else _RunFunction())  # type: ignore[call-overload]


def robot_die(die: Optional[Callable[[], None]]) -> None:
    """Registers the function called when the host ends the controller."""
    _callback("robot_die", die)
    _c["robot_die"](_guarded(die, _DieFunction) if die else _DieFunction())  # type: ignore[call-overload]


def robot_step(ms: int) -> int:
    """Returns once the simulation has advanced ms milliseconds. Returns 0."""
    _c_int("robot_step", "ms", ms)
    _flush_output()
    _step_begins()
    result = _c["robot_step"](ms)
    _step_passed()
    return result


def _step_or_end(ms: int) -> bool:
    """robot_step(ms), traced as it, that returns False instead of exiting when the host has
    ended the run (the die function has run and the last calls have gone by then): the object
    layer's Robot.step. For the controller's thread only (its callers check)."""
    _c_int("Robot.step", "ms", ms)
    _flush_output()
    _step_begins()
    going_on: bool = _c["arena_step_or_end"](ms) != 0
    _step_passed()
    return going_on


# ---- Robot -------------------------------------------------------------------------------------


def robot_get_device(name: Union[str, bytes]) -> int:
    """The tag of the robot's device of that name; 0 when it has none."""
    return _c["robot_get_device"](_text_bytes("robot_get_device", "the name", name))


def robot_get_name() -> str:
    """The robot's name."""
    return _decoded(_c["robot_get_name"]())


def robot_get_formated_string() -> memoryview:
    """A writable buffer of formated_string_size bytes, the same on every call (a memoryview of
    the library's own buffer)."""
    address = _c["robot_get_formated_string"]()
    return memoryview((ctypes.c_char * formated_string_size).from_address(address)).cast("B")


def robot_console_print(text: Union[str, bytes]) -> None:
    """Shows text on the simulator console; the text is copied before it returns."""
    _c["robot_console_print"](_text_bytes("robot_console_print", "the text", text))


# One conversion of C's printf format: flags, width, precision, a length modifier (%ld, %hhu,
# %zu, ...: how wide the C argument is; Python's numbers have no width, and its % operator knows
# none of them but l, h and L) and the conversion.
_conversion = re.compile(r"%([-+ #0]*)(\*|\d+)?(?:\.(\*|\d*))?(?:hh|ll|[hljztLq])?(.)", re.S)
_integer_conversions = "diuoxXc"
_float_conversions = "eEfFgG"
# A double's exact decimal expansion has fewer digits than this (at most 1074 after the point,
# 767 significant): at this precision or more no digit is rounded, so a larger one only adds
# zeros past it.
_exact_float_digits = 1100


def _bounded_format(format: str, arguments: Sequence[Any]) -> str:
    """format % arguments as C's vsnprintf writes it into the library's buffer: conversion by
    conversion, each field's width and precision held to what can still show before the cut at
    formated_string_size - 1 characters, and nothing formatted past the cut. A field's first
    characters are the same at the held width or precision as at the one given (padding and
    zeros only grow at the end that the cut drops), so the text shown is C's, without making the
    200 MB that "%200000000d" would otherwise cost."""
    cut = formated_string_size - 1
    pieces, length, next_argument, position = [], 0, 0, 0

    def take() -> Any:
        nonlocal next_argument
        if next_argument >= len(arguments):
            raise TypeError("not enough arguments for format string")
        next_argument += 1
        return arguments[next_argument - 1]

    for match in _conversion.finditer(format):
        literal = format[position:match.start()]
        pieces.append(literal)
        length += len(literal)
        position = match.end()
        if length > cut:
            return "".join(pieces)
        flags, width, precision, conversion = match.groups()
        if conversion == "%":
            pieces.append("%")
            length += 1
            continue
        if width == "*":
            width = take()
            if not isinstance(width, int):
                raise TypeError("* wants int")
            # C: a negative width is the - flag and its size.
            if width < 0:
                flags, width = flags + "-", -width
        if precision == "*":
            precision = take()
            if not isinstance(precision, int):
                raise TypeError("* wants int")
            # C: a negative precision is as if none were given.
            precision = None if precision < 0 else precision
        value = take()
        room = cut + 1 - length
        if precision not in (None, ""):
            precision = int(precision)
            if conversion in _float_conversions:
                precision = min(precision, _exact_float_digits)
            elif conversion in _integer_conversions:
                digits = len(("%" + conversion) % (value,))
                precision = min(precision, digits + room)
        shown_precision = "" if precision is None else "." + str(precision)
        field = ("%" + flags + shown_precision + conversion) % (value,)
        if width not in (None, ""):
            width = min(int(width), len(field) + room)
            field = ("%" + flags + str(width) + shown_precision + conversion) % (value,)
        pieces.append(field)
        length += len(field)
    rest = format[position:]
    if "%" in rest:
        raise ValueError("incomplete format")
    if next_argument < len(arguments):
        raise TypeError("not all arguments converted during string formatting")
    pieces.append(rest)
    return "".join(pieces)


def robot_console_printf(format: Union[str, bytes], *arguments: Any) -> None:
    """Formats into the library's buffer (cut at 1023 characters) and shows it with
    robot_console_print. The format is C's printf format; Python's % operator applies it, one
    conversion at a time."""
    format_bytes = _text_bytes("robot_console_printf", "the format", format)
    try:
        text = _bounded_format(format_bytes.decode("utf-8", "surrogateescape"), arguments)
    except (TypeError, ValueError, OverflowError) as error:
        raise type(error)(f"robot_console_printf: {error}") from None
    # The library formats the text once more with "%s": the same calls, and the same cut, as C's.
    _c_console_printf(b"%s", text.encode("utf-8", "surrogateescape"))


# ---- Sensors -----------------------------------------------------------------------------------


def _named(function: F, name: str, doc: str) -> F:
    """function under the operation's name, also in Python's own errors (a wrong number of
    arguments names the code's name)."""
    function.__name__ = function.__qualname__ = name
    function.__doc__ = doc
    code = function.__code__.replace(co_name=name)
    if hasattr(code, "co_qualname"):
        code = code.replace(co_qualname=name)
    function.__code__ = code
    return function


def _enable(name: str, doc: str) -> Callable[[int, int], None]:
    c_function = _c[name]

    def enable(tag: int, ms: int) -> None:
        c_function(_device(name, tag), _c_int(name, "ms", ms))
    return _named(enable, name, doc)


def _tag_getter(name: str, doc: str) -> Callable[[int], Any]:
    c_function = _c[name]

    def get(tag: int) -> Any:
        return c_function(_device(name, tag))
    return _named(get, name, doc)


_enable_doc = "Enables the device, sampled every ms milliseconds."
distance_sensor_enable = _enable("distance_sensor_enable", _enable_doc)
light_sensor_enable = _enable("light_sensor_enable", _enable_doc)
touch_sensor_enable = _enable("touch_sensor_enable", _enable_doc)
gps_enable = _enable("gps_enable", _enable_doc)
camera_enable = _enable("camera_enable", _enable_doc)
receiver_enable = _enable("receiver_enable", _enable_doc)
servo_enable_position = _enable("servo_enable_position", _enable_doc)
gripper_enable_position = _enable("gripper_enable_position", _enable_doc)
gripper_enable_resistivity = _enable("gripper_enable_resistivity", _enable_doc)
laser_enable = _enable("laser_enable", _enable_doc + " 0 disables.")

distance_sensor_get_value = _tag_getter(
    "distance_sensor_get_value", "The sensor's reading (0 .. 65535) for the current step.")
light_sensor_get_value = _tag_getter(
    "light_sensor_get_value", "The sensor's reading (0 .. 65535) for the current step.")
touch_sensor_get_value = _tag_getter(
    "touch_sensor_get_value", "Nonzero while touched.")
servo_get_position = _tag_getter(
    "servo_get_position",
    "The servo's measured position (radians, or metres for a linear servo), sampled at the period\n"
    "servo_enable_position set; 0 before the first sample.")
gripper_get_position = _tag_getter(
    "gripper_get_position",
    "The gripper's measured opening: metres between the fingers (0.058 fully open, 0 closed),\n"
    "sampled at the period gripper_enable_position set; 0 before the first sample.")
gripper_get_resistivity = _tag_getter(
    "gripper_get_resistivity",
    "The resistivity (ohm metres) of what the gripper holds: the value the held body declares\n"
    "while both fingers touch it, 0 while nothing that declares one is held; sampled at the period\n"
    "gripper_enable_resistivity set; 0 before the first sample.")
camera_get_width = _tag_getter(
    "camera_get_width", "The camera's image width in pixels, known from the start; 0 for tag 0.")
camera_get_height = _tag_getter(
    "camera_get_height", "The camera's image height in pixels, known from the start; 0 for tag 0.")


def camera_get_image(tag: int) -> bytes:
    """The camera's latest image, sampled at the period camera_enable set, as bytes:
    camera_get_width(tag) x camera_get_height(tag) pixels of 3 bytes (red, green, blue), row by
    row from the top row down, each row from left to right. Black before the first sample. For
    tag 0 (or a device that is no camera) the bytes are empty."""
    _device("camera_get_image", tag)
    size = _c["arena_unrecorded_camera_bytes"](tag)
    address = _c["camera_get_image"](tag)
    return ctypes.string_at(address, size) if size > 0 else b""


def camera_get_image_array(tag: int) -> Any:
    """camera_get_image(tag) as a numpy array of height x width x 3 bytes (needs numpy). None for
    tag 0 or a device that is no camera: there is no image to hold, and that needs no numpy."""
    _device("camera_get_image_array", tag)
    width = _c["camera_get_width"](tag)
    height = _c["camera_get_height"](tag)
    image = camera_get_image(tag)
    if not image:
        return None
    try:
        import numpy
    except ImportError as error:
        raise ImportError(f"camera_get_image_array: needs numpy, which this Python cannot import "
                          f"({error}); camera_get_image gives the same pixels as bytes") from None
    return numpy.frombuffer(image, dtype=numpy.uint8).reshape(height, width, 3)


def gps_get_matrix(tag: int) -> List[float]:
    """The GPS pose as a 4 x 4 row-major homogeneous matrix: a list of 16 floats."""
    matrix = _c["gps_get_matrix"](_device("gps_get_matrix", tag))
    return [matrix[i] for i in range(16)]


laser_get_ray_count = _tag_getter(
    "laser_get_ray_count", "The laser's number of rays, known from the start; 0 for tag 0.")
laser_get_field_of_view = _tag_getter(
    "laser_get_field_of_view",
    "The laser's field of view in radians, known from the start; 0 for tag 0.")
laser_get_min_range = _tag_getter(
    "laser_get_min_range", "The laser's least range in metres, known from the start; 0 for tag 0.")
laser_get_max_range = _tag_getter(
    "laser_get_max_range",
    "The laser's greatest range in metres, known from the start; 0 for tag 0.")


def laser_get_ray_angle(tag: int, i: int) -> float:
    """The direction of ray i (0 to laser_get_ray_count(tag) - 1), radians counter-clockwise
    about the laser site's z axis from its x axis: the direction the world casts that ray in (see
    controller.h). Known from the start; 0 for tag 0 and for an i outside 0 to the count - 1."""
    return _c["laser_get_ray_angle"](_device("laser_get_ray_angle", tag),
                                     _c_int("laser_get_ray_angle", "the ray's index", i))


class LaserRanges(collections.abc.Sequence):
    """One scan as laser_get_ranges hands it out: a read-only sequence of floats, read in place
    from the library's own, not copied. The library replaces them at the next step, so once the
    next robot_step (or run call) has begun every use raises RuntimeError instead of reading what
    is no longer there; list(ranges) keeps a copy."""
    __slots__ = ("_floats", "_tag", "_step")

    def __init__(self, floats: Any, tag: int) -> None:
        self._floats = floats
        self._tag = tag
        self._step = _steps_begun

    def _readable(self) -> Any:
        _on_controller_thread("laser_get_ranges (reading its ranges)")
        if self._step != _steps_begun:
            passed = _steps_begun - self._step
            raise RuntimeError(
                f"laser_get_ranges: these ranges of laser {self._tag} are the scan of a step that "
                f"has passed ({passed} step{'s' if passed > 1 else ''} ago), which the library has "
                "replaced since: call laser_get_ranges again in each step, or keep list(ranges)")
        return self._floats

    def __len__(self) -> int:
        return len(self._readable())

    def __getitem__(self, index: Any) -> Any:
        return self._readable()[index]  # a slice gives a list of floats, a copy

    def __iter__(self) -> Iterator[float]:
        return iter(self._readable()[:])

    def tolist(self) -> List[float]:
        """The ranges as a list of floats: a copy, which outlives the step."""
        return self._readable()[:]

    def __repr__(self) -> str:
        if self._step != _steps_begun:
            return f"<LaserRanges of laser {self._tag}, a scan of a step that has passed>"
        return f"LaserRanges({self._floats[:]!r})"


def laser_get_ranges(tag: int) -> "LaserRanges":
    """The ranges of the laser's latest scan, one float per ray in metres (see controller.h for
    the rays' angles), as a LaserRanges: a read-only sequence of the library's own floats, not a
    copy, which holds this step's scan until the next robot_step and raises RuntimeError when used
    after it (take list(ranges) to keep one). Rays that meet nothing read
    laser_get_max_range(tag), as does every ray before the first scan. For tag 0 (or a device that
    is no laser) it is empty."""
    _device("laser_get_ranges", tag)
    count = _c["arena_unrecorded_laser_ray_count"](tag)
    address = ctypes.cast(_c["laser_get_ranges"](tag), ctypes.c_void_p).value
    return LaserRanges((_float * count).from_address(address) if count > 0 else [], tag)


position_sensor_enable = _enable("position_sensor_enable", _enable_doc)
position_sensor_get_value = _tag_getter(
    "position_sensor_get_value",
    "The joint's position in radians (metres for a slide) from the model's reference pose,\n"
    "accumulated over whole turns, in steps of the sensor's resolution; sampled at the period\n"
    "position_sensor_enable set; 0 before the first sample and for tag 0.")


def _vector_getter(name: str, doc: str) -> Callable[[int], List[float]]:
    c_function = _c[name]

    def get(tag: int) -> Any:
        values = c_function(_device(name, tag))
        return [values[0], values[1], values[2]]
    return _named(get, name, doc)


inertial_unit_enable = _enable("inertial_unit_enable", _enable_doc)
inertial_unit_get_roll_pitch_yaw = _vector_getter(
    "inertial_unit_get_roll_pitch_yaw",
    "The roll, pitch and yaw of the unit's body in the world, radians: a list of 3 floats (yaw\n"
    "about the world's z, then pitch about the new y, then roll about the newest x); 0, 0, 0\n"
    "before the first sample and for tag 0.")
accelerometer_enable = _enable("accelerometer_enable", _enable_doc)
accelerometer_get_values = _vector_getter(
    "accelerometer_get_values",
    "The acceleration of its point in its own frame, m/s^2, with gravity as a real one reads it\n"
    "(at rest, level: [0, 0, 9.81]): a list of 3 floats; 0, 0, 0 before the first sample.")
gyro_enable = _enable("gyro_enable", _enable_doc)
gyro_get_values = _vector_getter(
    "gyro_get_values",
    "The angular velocity of its body about its own x, y and z axes, rad/s: a list of 3 floats;\n"
    "0, 0, 0 before the first sample.")
compass_enable = _enable("compass_enable", _enable_doc)
compass_get_values = _vector_getter(
    "compass_get_values",
    "The direction of the world's north in its own frame, a unit vector: a list of 3 floats;\n"
    "0, 0, 0 before the first sample.")


# ---- Actuators ---------------------------------------------------------------------------------


def differential_wheels_set_speed(left: int, right: int) -> None:
    """Sets the wheels' speeds, in wheel speed units (-32768 .. 32767)."""
    function = "differential_wheels_set_speed"
    _c[function](_integer(function, "the left speed", left, -32768, 32767),
                 _integer(function, "the right speed", right, -32768, 32767))


def led_set(tag: int, state: int) -> None:
    """Switches the LED: 0 off, 1 on."""
    _c["led_set"](_device("led_set", tag), _c_int("led_set", "the state", state))


def servo_set_position(tag: int, position: float) -> None:
    """Drives the servo to position (radians, or metres for a linear servo)."""
    _c["servo_set_position"](_device("servo_set_position", tag),
                             _number("servo_set_position", "the position", position))


def gripper_set_position(tag: int, position: float) -> None:
    """Drives the gripper's fingers to an opening of position metres."""
    _c["gripper_set_position"](_device("gripper_set_position", tag),
                               _number("gripper_set_position", "the position", position))


def pen_set_ink_color(tag: int, red: float, green: float, blue: float, level: float) -> None:
    """Sets the pen's ink colour (red, green, blue from 0 to 1) and level (0: the pen is up)."""
    function = "pen_set_ink_color"
    _c[function](_device(function, tag), _number(function, "red", red),
                 _number(function, "green", green), _number(function, "blue", blue),
                 _number(function, "level", level))


# ---- Messages ----------------------------------------------------------------------------------


def emitter_get_buffer(tag: int) -> memoryview:
    """A writable buffer of emitter_buffer_size bytes (a memoryview of the library's own);
    emitter_send transmits its first size bytes."""
    address = _c["emitter_get_buffer"](_device("emitter_get_buffer", tag))
    return memoryview((ctypes.c_char * emitter_buffer_size).from_address(address)).cast("B")


def emitter_send(tag: int, size: int) -> None:
    """Transmits the first size bytes of the emitter's buffer."""
    _c["emitter_send"](_device("emitter_send", tag), _c_int("emitter_send", "the size", size))


def receiver_get_buffer_size(tag: int) -> int:
    """Bytes of the message waiting during the current step; 0 when none."""
    return _c["receiver_get_buffer_size"](_device("receiver_get_buffer_size", tag))


def receiver_get_buffer(tag: int) -> bytes:
    """The bytes of that message (empty when none waits)."""
    _device("receiver_get_buffer", tag)
    size = _c["arena_unrecorded_receiver_size"](tag)
    address = _c["receiver_get_buffer"](tag)
    return ctypes.string_at(address, size) if size > 0 else b""


# ---- Supervisor --------------------------------------------------------------------------------


class _Reference:
    """What C holds as an opaque pointer: the library's address, and the text it was made from.
    Only the package makes one, so the library is only ever handed addresses it gave out."""
    __slots__ = ("_address", "name")
    made_by = ""

    def __init__(self, address: Optional[int], name: str) -> None:
        self._address = address
        self.name = name

    def __repr__(self) -> str:
        return f"{type(self).__name__}({self.name!r})"

    @classmethod
    def address_of(cls, function: str, reference: object) -> Optional[int]:
        """The address to hand C for reference (None for None); anything else raises."""
        if reference is None:
            return None
        if not isinstance(reference, cls):
            raise TypeError(f"{function}: expected a {cls.__name__} from {cls.made_by} or None, "
                            f"not {type(reference).__name__}")
        return reference._address


class NodeRef(_Reference):
    """A scene node by its DEF name (made only by supervisor_node_get_from_def)."""
    __slots__ = ()
    made_by = "supervisor_node_get_from_def"


def _node(function: str, node: object) -> Optional[int]:
    return NodeRef.address_of(function, node)


def _pose_field_count(function: str, mask: int) -> int:
    _c_int(function, "the mask", mask)
    return _c["arena_unrecorded_pose_field_count"](mask)


def supervisor_node_get_from_def(name: Union[str, bytes]) -> "NodeRef":
    """The scene node of that DEF name (whether it exists is known after the next step)."""
    name_bytes = _text_bytes("supervisor_node_get_from_def", "the name", name)
    return NodeRef(_c["supervisor_node_get_from_def"](name_bytes), _decoded(name_bytes))


def supervisor_node_was_found(node: Optional["NodeRef"]) -> int:
    """After the next step: nonzero when the DEF name matched a node."""
    return _c["supervisor_node_was_found"](_node("supervisor_node_was_found", node))


def supervisor_field_get(node: Optional["NodeRef"], mask: int, dest: Any, ms: int) -> None:
    """With mask 0x7F: by the next step, dest holds the node's 7 pose floats. dest is a writable
    buffer of floats (array.array('f', [0.0] * 7)) with room for the fields the mask selects, or
    None."""
    function = "supervisor_field_get"
    address = _node(function, node)
    count = _pose_field_count(function, mask)
    _c_int(function, "ms", ms)
    if dest is None:
        _c[function](address, mask, None, ms)
        return
    try:
        view = memoryview(dest)
    except TypeError:
        raise TypeError(f"{function}: dest must be a writable buffer of floats such as "
                        f"array.array('f', ...), not {type(dest).__name__}") from None
    if view.readonly or not view.c_contiguous or view.format != "f":
        raise TypeError(f"{function}: dest must be a writable, contiguous buffer of floats "
                        f"(format 'f'), such as array.array('f', ...)")
    if view.nbytes < count * 4:
        raise ValueError(f"{function}: dest holds {view.nbytes // 4} floats; the mask selects "
                         f"{count}")
    # Held until the step that writes it has passed: neither freed nor moved before.
    held = (ctypes.c_char * view.nbytes).from_buffer(dest)
    _pending_destinations.append((held, view))
    _c[function](address, mask, ctypes.addressof(held), ms)


def supervisor_field_set(node: Optional["NodeRef"], mask: int,
                         source: Optional[Iterable[float]]) -> None:
    """With mask 0x7F: sets the node's pose from 7 floats (a sequence with one float per field the
    mask selects)."""
    function = "supervisor_field_set"
    address = _node(function, node)
    count = _pose_field_count(function, mask)
    if source is None:
        _c[function](address, mask, None)
        return
    try:
        values = [_number(function, "each value", value) for value in source]
    except TypeError as error:
        if str(error).startswith(function):
            raise
        raise TypeError(f"{function}: source must be a sequence of floats, not "
                        f"{type(source).__name__}") from None
    if len(values) < count:
        raise ValueError(f"{function}: source holds {len(values)} floats; the mask selects {count}")
    floats = (_float * max(len(values), 1))(*values)
    _c[function](address, mask, ctypes.addressof(floats))


# ---- Motions -----------------------------------------------------------------------------------


class MotionRef(_Reference):
    """A motion read from a file, named by its path (made only by mtn_new)."""
    __slots__ = ()
    made_by = "mtn_new"


def _motion(function: str, motion: object) -> Optional[int]:
    return MotionRef.address_of(function, motion)


def mtn_new(path: Union[str, bytes]) -> Optional["MotionRef"]:
    """A motion read from a file; None on failure, and mtn_get_error() says why."""
    path_bytes = _text_bytes("mtn_new", "the path", path)
    address = _c["mtn_new"](path_bytes)
    return MotionRef(address, _decoded(path_bytes)) if address else None


def mtn_play(motion: Optional["MotionRef"]) -> None:
    """Starts the motion from the beginning."""
    _c["mtn_play"](_motion("mtn_play", motion))


def mtn_is_over(motion: Optional["MotionRef"]) -> int:
    """Nonzero when not playing, also before the first play."""
    return _c["mtn_is_over"](_motion("mtn_is_over", motion))


def mtn_delete(motion: Optional["MotionRef"]) -> None:
    """Deletes the motion; a later call with it does nothing."""
    _c["mtn_delete"](_motion("mtn_delete", motion))


def mtn_get_error() -> str:
    """Why the last mtn_new failed."""
    return _decoded(_c["mtn_get_error"]())


# ---- Random numbers ----------------------------------------------------------------------------


def random_draw() -> int:
    """The next integer, from 0 to random_max."""
    return _c["random_draw"]()


def random_seed(seed: int) -> None:
    """Restarts the sequence from seed; the state before any seeding is that of seed 1."""
    _c["random_seed"](_integer("random_seed", "the seed", seed, 0, 2**32 - 1))


# Every operation, last: whichever thread calls one, the check comes before its own.
for _name in __all__:
    if isinstance(globals()[_name], types.FunctionType):
        globals()[_name] = _for_the_controller_thread(globals()[_name])
