"""The cost of one reading through each layer of arena_controller: the library's function called
through ctypes alone, the flat layer's distance_sensor_get_value (checks and the thread guard),
and the object layer's DistanceSensor.value; the best of five loops of N calls each, less the
loop's own cost, printed on the console as microseconds and as ratios to the ctypes call."""
import time
from typing import Callable, Dict

from arena_controller import Robot, flat

N = 200000
robot = Robot()
sensor = robot.distance_sensor("ds0")
sensor.enable(32)
tag = sensor.tag
raw = flat._c["distance_sensor_get_value"]


def per_call(call: Callable[[], object]) -> float:
    best = float("inf")
    for _ in range(5):
        start = time.perf_counter()
        for _ in range(N):
            call()
        best = min(best, (time.perf_counter() - start) / N)
        robot.step()
    return best


empty = per_call(lambda: None)
costs: Dict[str, float] = {
    "ctypes": per_call(lambda: raw(tag)) - empty,
    "flat": per_call(lambda: flat.distance_sensor_get_value(tag)) - empty,
    "object": per_call(lambda: sensor.value) - empty,
}
robot.print(" ".join(f"{name} {1e6 * cost:.3f} us" for name, cost in costs.items()) +
            f"; flat/ctypes {costs['flat'] / costs['ctypes']:.2f}"
            f" object/ctypes {costs['object'] / costs['ctypes']:.2f}")
while robot.step():  # to the scenario's end
    pass
