"""End to end: object-style controllers run by the built arena in real worlds, and the package
as Python imports it, outside arena and installed with pip.

CTest gives the build's arena (ARENA_BINARY) and library (ARENA_CONTROLLER_LIBRARY); run by
hand without them, these tests skip saying so."""

import json
import math
import os
import shutil
import subprocess
import sys
from pathlib import Path
from typing import Any, Dict, List

import pytest

SOURCE = Path(__file__).resolve().parents[2]
ARENA = os.environ.get("ARENA_BINARY", "")
LIBRARY = os.environ.get("ARENA_CONTROLLER_LIBRARY", "")
needs_arena = pytest.mark.skipif(not (ARENA and LIBRARY),
                                 reason="ARENA_BINARY and ARENA_CONTROLLER_LIBRARY are not set "
                                        "(CTest sets them to the build's)")


def run_world(world: Path, seconds: float, tmp_path: Path) -> Dict[str, Any]:
    record = tmp_path / "record.jsonl"
    done = subprocess.run([ARENA, "run", str(world), "--duration", str(seconds), "--record",
                           str(record)], capture_output=True, text=True, timeout=300)
    lines: List[Dict[str, Any]] = []
    if record.exists():
        lines = [json.loads(line) for line in record.read_text().splitlines() if line]
    return {"status": done.returncode, "out": done.stdout, "errors": done.stderr, "lines": lines}


@needs_arena
def test_the_laser_avoider_wanders_without_touching_a_pillar(tmp_path: Path) -> None:
    run = run_world(SOURCE / "examples/python/laser_avoider.xml", 30, tmp_path)
    assert run["status"] == 0, run["errors"]
    # Its loop ended with the run (step() returned False) and the lines after it ran.
    assert "[robot] laser_avoider: 937 steps" in run["out"], run["out"]
    steps = [line for line in run["lines"] if line.get("robot") == "robot" and "x" in line]
    assert len(steps) > 900
    # 10 rad/s in the world's speed units of 0.1 rad/s.
    assert steps[0]["wheels"] == [100, 100]
    travelled = sum(math.dist((a["x"], a["y"]), (b["x"], b["y"]))
                    for a, b in zip(steps, steps[1:]))
    assert travelled > 2.0
    pillars = [((0.3, 0.1), 0.12), ((-0.45, 0.3), 0.1), ((0.6, -0.4), 0.08)]
    bumper = 0.05
    for line in steps:
        for (x, y), radius in pillars:
            assert math.dist((line["x"], line["y"]), (x, y)) > radius + bumper, line["time"]
        assert abs(line["x"]) < 1 - bumper and abs(line["y"]) < 0.7 - bumper, line["time"]


@needs_arena
def test_a_missing_device_ends_the_controller_naming_the_device_and_the_robots(
        tmp_path: Path) -> None:
    world = tmp_path / "avoider.xml"
    shutil.copy(SOURCE / "examples/python/laser_avoider.xml", world)
    (tmp_path / "laser_avoider.py").write_text(
        "from arena_controller import Robot\n"
        "robot = Robot()\n"
        "laser = robot.laser('lazer')\n"
        "while robot.step():\n"
        "    pass\n")
    run = run_world(world, 1, tmp_path)
    assert run["status"] == 1
    assert ("arena_controller.errors.DeviceNotFound: robot 'robot' has no device 'lazer'; it has "
            "laser (did you mean 'laser'?)") in run["errors"], run["errors"]
    assert "raised DeviceNotFound" in run["errors"], run["errors"]


@needs_arena
def test_importing_the_package_changes_no_hook_and_opens_no_c_library() -> None:
    program = ("import sys, threading\n"
               "hooks = (sys.excepthook, threading.excepthook)\n"
               "import arena_controller\n"
               "from arena_controller import flat\n"
               "assert (sys.excepthook, threading.excepthook) == hooks, 'a hook was replaced'\n"
               "assert flat._libc_handle is None, 'the C library was opened'\n"
               "assert flat._controller_ident is None\n"
               "print('clean')\n")
    done = subprocess.run([sys.executable, "-c", program], capture_output=True, text=True,
                          env=dict(os.environ, PYTHONPATH=str(SOURCE / "python")))
    assert done.returncode == 0 and done.stdout == "clean\n", done.stderr


@needs_arena
def test_pip_installs_the_package_into_a_fresh_virtual_environment(tmp_path: Path) -> None:
    # A copy: pip builds in the folder it is given.
    source = tmp_path / "source"
    shutil.copytree(SOURCE / "python", source, ignore=shutil.ignore_patterns(
        "__pycache__", "tests", "*.egg-info", "CMakeLists.txt"))
    venv = tmp_path / "venv"
    # A bare environment, and no index to download from: the package's build needs nothing.
    subprocess.run([sys.executable, "-m", "venv", str(venv)], check=True)
    python = venv / "bin" / "python"
    install = subprocess.run([str(python), "-m", "pip", "install", "--no-index", "--quiet",
                              str(source)],
                             capture_output=True, text=True, timeout=300,
                             env=dict(os.environ, ARENA_CONTROLLER_LIBRARY=LIBRARY))
    assert install.returncode == 0, install.stdout + install.stderr
    program = ("import arena_controller, os\n"
               "from arena_controller import Robot, flat\n"
               "folder = os.path.dirname(arena_controller.__file__)\n"
               "print(folder.startswith(os.environ['VENV']),"
               " os.path.exists(os.path.join(folder, 'py.typed')), flat.random_max)\n")
    # Neither a path nor a variable: the installed package finds the library its build recorded.
    env = {key: value for key, value in os.environ.items()
           if key not in ("PYTHONPATH", "ARENA_CONTROLLER_LIBRARY")}
    done = subprocess.run([str(python), "-c", program], capture_output=True, text=True,
                          cwd=tmp_path, env=dict(env, VENV=str(venv)))
    assert done.returncode == 0, done.stderr
    assert done.stdout == "True True 32767\n"


@needs_arena
def test_the_project_that_arena_new_writes_passes_its_own_test(tmp_path: Path) -> None:
    folder = tmp_path / "pyrobot"
    subprocess.run([ARENA, "new", "controller", "pyrobot", "--lang", "python", "--dir",
                    str(folder)], check=True, capture_output=True)
    assert (folder / "test_pyrobot.py").exists()
    done = subprocess.run([sys.executable, "-m", "pytest", "-q", "-p", "no:cacheprovider"],
                          cwd=folder, capture_output=True, text=True, timeout=300,
                          env=dict(os.environ, PYTHONPATH=str(SOURCE / "python")))
    assert done.returncode == 0, done.stdout + done.stderr
    assert "2 passed" in done.stdout
