"""judo_supervisor: the supervisor of a judo match; stands a fallen judoka up on request. The Python
port of programs/judo_supervisor.

At start-up it records the pose (translation and rotation) of the two judokas, "JUDOKA_0" and
"JUDOKA_1", and of each judoka's 22 servo nodes ("back_1_0" ... "right_elbow_1"). Then, whenever
its receiver holds the text "stand me up N X Z ANGLE", it puts judoka N upright at (X, Z) with the
heading ANGLE about the vertical axis y, and returns each of its servo nodes to the pose recorded at
start-up.

Devices: "receiver"; supervisor access to the scene nodes named above.
Mode:    loop, one step of 128 ms before the loop (the recorded poses arrive during it), then one
         step of 64 ms at the end of every pass.
Debug:   DEBUG_LEVEL below (default 1); at 2 or more the recorded poses are printed at start-up.
"""
import ctypes
import math
from array import array

from arena_controller import *

DEBUG_LEVEL = 1

FIRST_STEP_MS = 128  # the step during which the recorded poses arrive
STEP_MS = 64
JUDOKA_COUNT = 2
SERVO_COUNT = 22

# A pose is the 7 floats that the supervisor field operations exchange: translation x, y, z
# (metres; y is up), rotation axis x, y, z and angle (radians).
X, Y, Z, AXIS_X, AXIS_Y, AXIS_Z, ANGLE = range(7)

SERVO_NAMES = [
    "back_1", "back_2", "left_hip_1", "left_hip_2", "left_hip_3",
    "left_knee", "left_ankle_1", "left_ankle_2", "left_shoulder_1", "left_shoulder_2",
    "left_elbow", "neck", "neck_tilt", "right_hip_1", "right_hip_2",
    "right_hip_3", "right_knee", "right_ankle_1", "right_ankle_2", "right_shoulder_1",
    "right_shoulder_2", "right_elbow",
]

# A request is this prefix followed by the robot number, the new x, the new z and the heading,
# each after optional white space, as "stand me up %d %f %f %f" would scan them.
REQUEST_PREFIX = b"stand me up "
REQUEST_VALUE_COUNT = 3
# Received bytes are read as text from at most this many bytes (C's buffer less its terminator).
REQUEST_TEXT_LENGTH = 1023

# The numbers are read by the C library's own strtol and strtof, so that every text scans as it
# does in the C program (white space, signs, exponents, "inf", hexadecimal, rounding to float).
libc = ctypes.CDLL(None, use_errno=True)
libc.strtol.restype = ctypes.c_long
libc.strtol.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p), ctypes.c_int]
libc.strtof.restype = ctypes.c_float
libc.strtof.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p)]
ERANGE = 34
INT_MIN = -2**31
INT_MAX = 2**31 - 1

receiver_tag = 0
judoka_nodes = [None] * JUDOKA_COUNT
servo_nodes = [[None] * SERVO_COUNT for i in range(JUDOKA_COUNT)]
# The library writes the recorded poses here during the first step; they never change after it.
judoka_start_pose = [array("f", [0.0] * 7) for i in range(JUDOKA_COUNT)]
servo_start_pose = [[array("f", [0.0] * 7) for j in range(SERVO_COUNT)] for i in range(JUDOKA_COUNT)]
# What a request gives each node: upright at the requested place for the judoka, as recorded for
# its servos.
judoka_stand_pose = [array("f", [0.0] * 7) for i in range(JUDOKA_COUNT)]
servo_stand_pose = [[array("f", [0.0] * 7) for j in range(SERVO_COUNT)] for i in range(JUDOKA_COUNT)]


def reset():
    global receiver_tag
    receiver_tag = robot_get_device("receiver")


def look_up_nodes():
    """Asks for the pose of every node; the answers arrive during the next step."""
    for i in range(JUDOKA_COUNT):
        judoka_nodes[i] = supervisor_node_get_from_def("JUDOKA_%d" % i)
        supervisor_field_get(judoka_nodes[i], supervisor_pose_mask, judoka_start_pose[i],
                             FIRST_STEP_MS)
        for j in range(SERVO_COUNT):
            servo_nodes[i][j] = supervisor_node_get_from_def("%s_%d" % (SERVO_NAMES[j], i))
            supervisor_field_get(servo_nodes[i][j], supervisor_pose_mask, servo_start_pose[i][j],
                                 FIRST_STEP_MS)


def prepare_stand_poses():
    """Called after the first step, once the recorded poses have arrived."""
    for i in range(JUDOKA_COUNT):
        start = judoka_start_pose[i]
        if DEBUG_LEVEL > 1:
            robot_console_printf("SUPERVISOR robot %d: T:%g,%g,%g R:%g,%g,%g,%g\n", i, *start)

        # Upright: the rotation turns about the vertical axis only.
        judoka_stand_pose[i] = array("f", start)
        judoka_stand_pose[i][AXIS_X] = 0.0
        judoka_stand_pose[i][AXIS_Y] = 1.0
        judoka_stand_pose[i][AXIS_Z] = 0.0

        for j in range(SERVO_COUNT):
            # A missing servo node is only reported; it is set on every request all the same.
            if supervisor_node_was_found(servo_nodes[i][j]) == 0:
                robot_console_printf("SUPERVISOR: servo %s_%d not found\n", SERVO_NAMES[j], i)
            servo = servo_start_pose[i][j]
            if DEBUG_LEVEL > 1:
                robot_console_printf("SUPERVISOR  servo %s: T:%g,%g,%g R:%g,%g,%g,%g\n",
                                     SERVO_NAMES[j], *servo)
            servo_stand_pose[i][j] = array("f", servo)


def stand_up(n):
    """Stands judoka n up with its current stand pose: the robot node first, then its servos."""
    stand = judoka_stand_pose[n]
    robot_console_printf("setting robot %d to position %g %g %g - %g %g %g %g\n", n, *stand)
    supervisor_field_set(judoka_nodes[n], supervisor_pose_mask, judoka_stand_pose[n])
    for j in range(SERVO_COUNT):
        supervisor_field_set(servo_nodes[n][j], supervisor_pose_mask, servo_stand_pose[n][j])


def scan_robot_number(text):
    """A decimal robot number at the start of text, and the rest of the text after it; None when
    there is none or it lies outside the range of int: such a number does not scan."""
    start = ctypes.c_char_p(text)
    end = ctypes.c_char_p()
    ctypes.set_errno(0)
    value = libc.strtol(start, ctypes.byref(end), 10)
    used = ctypes.cast(end, ctypes.c_void_p).value - ctypes.cast(start, ctypes.c_void_p).value
    if used == 0 or ctypes.get_errno() == ERANGE or not INT_MIN <= value <= INT_MAX:
        return None
    return value, text[used:]


def scan_floats(text, count):
    """Up to count floats in a row from text."""
    values = []
    while len(values) < count:
        start = ctypes.c_char_p(text)
        end = ctypes.c_char_p()
        value = libc.strtof(start, ctypes.byref(end))
        used = ctypes.cast(end, ctypes.c_void_p).value - ctypes.cast(start, ctypes.c_void_p).value
        if used == 0:
            break
        values.append(value)
        text = text[used:]
    return values


def handle_request(text):
    """Acts on the received text if it is a request."""
    if not text.startswith(REQUEST_PREFIX):
        return

    # Only judokas 0 and 1 exist: a text without a usable robot number is no request at all.
    scanned = scan_robot_number(text[len(REQUEST_PREFIX):])
    if scanned is None:
        return
    n, rest = scanned
    if n < 0 or n >= JUDOKA_COUNT:
        return

    values = scan_floats(rest, REQUEST_VALUE_COUNT)  # x, z, angle
    # An infinite or not-a-number value would stay in the stand pose for every later request.
    for value in values:
        if not math.isfinite(value):
            return

    # Height and axis stay as they are: the judoka stands upright on the ground where it was.
    if len(values) == REQUEST_VALUE_COUNT:
        judoka_stand_pose[n][X] = values[0]
        judoka_stand_pose[n][Z] = values[1]
        judoka_stand_pose[n][ANGLE] = values[2]
    # Fewer values: the judoka gets its current stand pose again.
    stand_up(n)


robot_live(reset)
receiver_enable(receiver_tag, STEP_MS)

look_up_nodes()
robot_step(FIRST_STEP_MS)
prepare_stand_poses()

while True:
    size = receiver_get_buffer_size(receiver_tag)
    if size != 0:
        # The sender need not end its text with a zero byte: read no further than the bytes that
        # arrived, and, as C does, only up to a zero byte among them.
        text = receiver_get_buffer(receiver_tag)[:min(max(size, 0), REQUEST_TEXT_LENGTH)]
        handle_request(text.split(b"\0")[0])
    robot_step(STEP_MS)
