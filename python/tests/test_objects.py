"""The object layer over a fake library: what each object calls, in which units, and what it
raises."""

import array
import ctypes
import threading
from typing import Any, List

import pytest

import arena_controller
from arena_controller import DeviceNotFound, MotionError, Robot, flat, sensors
from arena_controller.errors import describe_names
from fake_library import FakeLibrary


def scout(fake: FakeLibrary, *devices: str) -> Robot:
    fake.add_devices(*devices)
    return Robot()


@pytest.mark.parametrize("names, described", [
    (["ds0", "ds1", "ds2", "ds3"], "ds0..ds3"),
    (["ds0", "ds1"], "ds0, ds1"),
    (["left", "ds0", "ds1", "ds2", "right"], "left, ds0..ds2, right"),
    (["ds0", "ds2", "ds3", "ds4"], "ds0, ds2..ds4"),
    (["a01", "a02", "a03"], "a01, a02, a03"),
    (["led0", "led1", "led2", "ds0", "ds1", "ds2"], "led0..led2, ds0..ds2"),
])
def test_device_names_are_described_with_ranges(names: List[str], described: str) -> None:
    assert describe_names(names) == described


def test_a_missing_device_raises_naming_the_robot_its_devices_and_the_closest(
        fake: FakeLibrary) -> None:
    robot = scout(fake, *[f"ds{i}" for i in range(16)], "bumper")
    with pytest.raises(DeviceNotFound) as raised:
        robot.distance_sensor("ds16")
    assert str(raised.value) == ("robot 'scout' has no device 'ds16'; it has ds0..ds15, bumper "
                                 "(did you mean 'ds6' or 'ds1' or 'ds15'?)")
    assert raised.value.robot == "scout" and raised.value.name == "ds16"
    with pytest.raises(DeviceNotFound, match="robot 'scout' has no device 'bumber'.*'bumper'"):
        robot.devices["bumber"]
    # A LookupError, as a mapping's missing key is.
    with pytest.raises(LookupError):
        robot.touch_sensor("nothing")


def test_the_flat_layer_keeps_tag_0_for_a_missing_device(fake: FakeLibrary) -> None:
    scout(fake, "ds0")
    assert flat.robot_get_device("ds9") == 0


def test_finding_a_device_is_one_robot_get_device_call(fake: FakeLibrary) -> None:
    robot = scout(fake, "ds0", "ds1")
    sensor = robot.distance_sensor("ds1")
    sensor.enable(64)
    assert fake.calls == [("robot_get_device", (b"ds1",)), ("distance_sensor_enable", (2, 64))]
    assert sensor.tag == 2 and sensor.name == "ds1"


def test_devices_mapping_lists_the_names_without_a_traced_call(fake: FakeLibrary) -> None:
    robot = scout(fake, "ds0", "gps")
    assert list(robot.devices) == ["ds0", "gps"] and len(robot.devices) == 2
    assert "gps" in robot.devices and "camera" not in robot.devices
    assert fake.calls_of("robot_get_device") == []
    assert robot.devices["gps"].tag == 2


@pytest.mark.parametrize("reading", [0, 1, 517, 65535])
def test_readings_are_floats(fake: FakeLibrary, reading: int) -> None:
    robot = scout(fake, "ds0", "bumper")
    fake.values[("reading", 1)] = reading
    fake.values[("reading", 2)] = reading
    value = robot.distance_sensor("ds0").value
    assert isinstance(value, float) and value == reading
    assert robot.touch_sensor("bumper").touched == (reading > 0)


@pytest.mark.parametrize("unit, rad_per_s, units", [
    (1.0, (10.0, -10.0), (10, -10)),
    (0.25, (5.0, -2.5), (20, -10)),
    (0.1, (10.0, 10.04), (100, 100)),
    (0.1, (0.16, -0.16), (2, -2)),  # the nearest whole unit
])
def test_wheels_take_rad_per_s_through_the_speed_unit(fake: FakeLibrary, unit: float,
                                                      rad_per_s: Any, units: Any) -> None:
    fake.speed_unit = unit
    robot = scout(fake)
    assert robot.wheels.speed_unit == unit
    robot.wheels.set_speed(*rad_per_s)
    assert fake.calls_of("differential_wheels_set_speed") == [units]


def test_wheels_refuse_a_speed_beyond_the_units(fake: FakeLibrary) -> None:
    fake.speed_unit = 0.001
    robot = scout(fake)
    with pytest.raises(ValueError, match=r"wheels of robot 'scout': the right speed 40\.0 rad/s "
                                         r"is 40000 speed units"):
        robot.wheels.set_speed(1.0, 40.0)
    with pytest.raises(TypeError, match="the left speed must be a number, not str"):
        robot.wheels.set_speed("fast", 1.0)  # type: ignore[arg-type]
    assert fake.calls_of("differential_wheels_set_speed") == []
    robot.wheels.set_speed_units(7, -7)
    assert fake.calls_of("differential_wheels_set_speed") == [(7, -7)]


def test_step_says_whether_the_run_goes_on(fake: FakeLibrary) -> None:
    fake.steps_until_end = 3
    robot = Robot(time_step=16)
    assert [robot.step(), robot.step(), robot.step(), robot.step(), robot.step(8)] == \
        [True, True, True, False, False]
    assert robot.ended
    assert fake.calls_of("arena_step_or_end") == [(16,), (16,), (16,), (16,), (8,)]


def test_run_calls_control_until_the_run_ends_and_none_means_the_time_step(
        fake: FakeLibrary) -> None:
    fake.add_devices("ds0")
    fake.steps_until_end = 4
    robot = Robot(time_step=20)
    seen: List[str] = []

    def setup() -> None:
        seen.append("setup")

    def control() -> Any:
        seen.append("control")
        return None

    robot.run(control, setup=setup)
    assert seen == ["setup"] + ["control"] * 5
    assert [name for name, _ in fake.calls] == ["robot_live", "robot_run"]


def test_laser_ranges_are_a_copy_that_outlives_its_step(fake: FakeLibrary) -> None:
    robot = scout(fake, "laser")
    fake.set_scan("laser", [0.5, 1.25, 2.0])
    laser = robot.laser("laser")
    ranges = laser.ranges
    fake.set_scan("laser", [0.1, 0.1, 0.1])
    robot.step()
    if sensors.numpy is not None:
        assert str(ranges.dtype) == "float32"
    assert ranges.tolist() == [0.5, 1.25, 2.0]
    assert laser.ranges.tolist() == pytest.approx([0.1, 0.1, 0.1])


def test_without_numpy_ranges_and_images_are_plain_sequences(
        fake: FakeLibrary, monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setattr(sensors, "numpy", None)
    robot = scout(fake, "laser", "camera")
    fake.set_scan("laser", [0.5, 1.5])
    pixels = b"\x01\x02\x03\x04\x05\x06"
    fake.cameras[2] = (2, 1, (ctypes.c_char * len(pixels)).from_buffer_copy(pixels))
    ranges = robot.laser("laser").ranges
    assert isinstance(ranges, array.array) and ranges.tolist() == [0.5, 1.5]
    assert robot.camera("camera").image == b"\x01\x02\x03\x04\x05\x06"


def test_camera_image_is_height_by_width_by_3(fake: FakeLibrary) -> None:
    numpy = pytest.importorskip("numpy")
    robot = scout(fake, "camera")
    pixels = bytes(range(2 * 3 * 3))
    fake.cameras[1] = (3, 2, (ctypes.c_char * len(pixels)).from_buffer_copy(pixels))
    image = robot.camera("camera").image
    assert image.shape == (2, 3, 3) and image.dtype == numpy.uint8
    assert image[1, 2].tolist() == [15, 16, 17]  # the bottom row's last pixel


def test_receiver_yields_each_waiting_message_as_bytes(fake: FakeLibrary) -> None:
    robot = scout(fake, "receiver")
    receiver = robot.receiver("receiver")
    assert list(receiver) == [] and receiver.receive() is None
    fake.messages[1] = b"kick\x00off"
    assert list(receiver) == [b"kick\x00off"]


def test_emitter_sends_bytes_and_refuses_what_it_cannot(fake: FakeLibrary) -> None:
    robot = scout(fake, "emitter")
    emitter = robot.emitter("emitter")
    emitter.send(b"hello")
    assert fake.calls_of("emitter_send") == [(1, 5, b"hello")]
    with pytest.raises(TypeError, match="emitter 'emitter' of robot 'scout': send takes bytes"):
        emitter.send("hello")  # type: ignore[arg-type]
    with pytest.raises(ValueError, match="1025 bytes is longer than the 1024"):
        emitter.send(bytes(1025))


def test_node_pose_arrives_with_the_next_step_and_is_set_by_fields(fake: FakeLibrary) -> None:
    robot = scout(fake)
    node = robot.node("BALL")
    address = node._ref._address
    assert address is not None
    fake.poses[address] = [1.0, 2.0, 0.5, 0.0, 0.0, 1.0, 1.5]
    assert node.pose is None
    node.request_pose()
    robot.step()
    assert node.found
    assert node.position == (1.0, 2.0, 0.5)
    assert node.rotation == (0.0, 0.0, 1.0, 1.5)
    node.position = (0.25, -0.5, 0.125)
    node.rotation = (0.0, 0.0, 1.0, 0.5)
    assert fake.calls_of("supervisor_field_set") == [
        (address, 0x07, [0.25, -0.5, 0.125]), (address, 0x78, [0.0, 0.0, 1.0, 0.5])]


def test_a_motion_that_cannot_be_read_raises_saying_why(fake: FakeLibrary) -> None:
    robot = scout(fake)
    with pytest.raises(MotionError, match="motion 'walk.motion': cannot open 'walk.motion'"):
        robot.motion("walk.motion")


def test_calls_from_another_thread_are_refused(fake: FakeLibrary) -> None:
    robot = scout(fake, "ds0")
    sensor = robot.distance_sensor("ds0")  # this thread is the controller's from now on
    errors: List[BaseException] = []

    def other() -> None:
        for call in (lambda: sensor.value, lambda: robot.step(), lambda: sensor.enable(32),
                     lambda: robot.wheels.set_speed(1.0, 1.0), lambda: list(robot.devices)):
            try:
                call()
            except RuntimeError as error:
                errors.append(error)

    thread = threading.Thread(target=other, name="helper")
    thread.start()
    thread.join()
    assert len(errors) == 5
    assert all("called from thread 'helper'" in str(error) for error in errors)
    assert fake.calls_of("arena_step_or_end") == []


def test_star_import_gives_the_flat_layer_exactly() -> None:
    names: dict = {}
    exec("from arena_controller import *", names)
    names.pop("__builtins__")
    assert sorted(names) == sorted(flat.__all__)
    assert "Robot" not in names and "robot_get_formated_string" in names


def test_every_public_name_of_the_object_layer_has_a_docstring() -> None:
    undocumented = []
    for name in dir(arena_controller):
        value = getattr(arena_controller, name)
        if name.startswith("_") or not isinstance(value, type):
            continue
        if not value.__doc__:
            undocumented.append(name)
        for member, attribute in vars(value).items():
            if member.startswith("_") or not (callable(attribute) or
                                              isinstance(attribute, property)):
                continue
            if not getattr(attribute, "__doc__", None):
                undocumented.append(f"{name}.{member}")
    assert undocumented == []


def test_the_avoider_in_the_docs_is_the_example_that_the_tests_run() -> None:
    from pathlib import Path
    source = Path(__file__).resolve().parents[2]
    doc = (source / "docs/python.md").read_text()
    block = doc.split("```python\n", 1)[1].split("```", 1)[0]
    assert block == (source / "examples/python/laser_avoider.py").read_text()
