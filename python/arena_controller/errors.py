"""The object layer's exceptions: each names the robot, the device and what was wrong."""

import difflib
import re
from typing import Iterable, List

__all__ = ["ArenaError", "DeviceNotFound", "describe_names"]


class ArenaError(Exception):
    """What the object layer raises for a request the robot cannot serve."""


class DeviceNotFound(ArenaError, LookupError):
    """The robot has no device of that name (the flat layer's tag 0). The message lists the
    robot's devices, and the names closest to the one asked for."""

    def __init__(self, robot: str, name: str, known: List[str], any_name: bool = False) -> None:
        self.robot = robot
        self.name = name
        self.known = list(known)
        message = f"robot '{robot}' has no device '{name}'"
        if self.known:
            close = difflib.get_close_matches(name, self.known, n=3, cutoff=0.6)
            message += f"; it has {describe_names(self.known)}"
            if close:
                message += " (did you mean " + " or ".join(f"'{c}'" for c in close) + "?)"
        elif not any_name:
            message += "; it has no devices"
        super().__init__(message)

    def __str__(self) -> str:  # not KeyError's quoted repr
        return str(self.args[0])


_numbered = re.compile(r"^(.*?)(\d+)$")


def describe_names(names: Iterable[str]) -> str:
    """The names, shortest first as they come, with runs of numbered names written as a range:
    ds0, ds1, ..., ds15 reads "ds0..ds15"."""
    pieces: List[str] = []
    run_prefix, run_first, run_last = None, -1, -1

    def close_run() -> None:
        if run_prefix is None:
            return
        if run_last - run_first >= 2:
            pieces.append(f"{run_prefix}{run_first}..{run_prefix}{run_last}")
        else:
            pieces.extend(f"{run_prefix}{n}" for n in range(run_first, run_last + 1))

    for name in names:
        match = _numbered.match(name)
        # A number written with a leading zero (ds01) is a name of its own, not part of a run.
        number = match.group(2) if match else ""
        plain = bool(match) and (number == "0" or not number.startswith("0"))
        if plain and match and match.group(1) == run_prefix and int(number) == run_last + 1:
            run_last += 1
            continue
        close_run()
        run_prefix = None
        if plain and match:
            run_prefix, run_first, run_last = match.group(1), int(number), int(number)
        else:
            pieces.append(name)
    close_run()
    return ", ".join(pieces)
