#!/usr/bin/env python3
"""The rooms of arena/ include only the rooms below them.

Each room may include itself and the rooms its line in ALLOWED names; the link, the text helpers
and the files room are below every room. A use that still runs back up is named, file by file, in
KNOWN_UPWARD: it is a cycle that arena/CMakeLists.txt declares both ways, and a new one fails here.
Prints each include that runs back up; exit status 1 when there is one.
Usage: check_room_includes.py [SOURCE_DIR]
"""
import os
import re
import sys

BELOW_ALL = {"link", "text"}
ALLOWED = {
    "text": set(),
    "files": set(),
    "host": {"files"},
    "relay": {"files", "host"},
    "trace": {"files"},
    "script": {"files", "host", "trace"},
    "world/loading": {"files"},
    "world/physics": {"files", "world/loading"},
    "world/devices": {"files", "world/loading", "world/physics"},
    "world/render": {"files", "world/loading", "world/physics", "world/devices"},
    "world": {"files", "world/loading", "world/physics", "world/devices", "world/render"},
    "world/outputs": {"files", "trace", "world/loading", "world/physics", "world/devices",
                      "world/render", "world"},
    "run": {"files", "host", "trace", "world/loading", "world/physics", "world/devices",
            "world/render", "world", "world/outputs"},
    "view": {"files", "host", "trace", "world/loading", "world/physics", "world/devices",
             "world/render", "world", "world/outputs", "run"},
    # The recording's reader reads the names the recording writes (recording_fields.h).
    "replay": {"files", "world/loading", "world/physics", "world/devices", "world/render", "world",
               "world/outputs"},
    # Measures read recordings (the replay room's reader) and run measure programs as host does.
    "measure": {"files", "host", "replay", "world/outputs"},
    "sweep": {"files", "host", "replay", "world/outputs", "measure"},
    "cli": {"files", "host", "trace", "script", "world/loading", "world/physics", "world/devices",
            "world/render", "world", "world/outputs", "run", "view", "replay", "measure", "sweep"},
}
# (including file, included room): the uses that still run back up.
KNOWN_UPWARD = {
    ("arena/world/loading/world_file.h", "world/devices"),
    ("arena/world/loading/world_file.cpp", "world/devices"),
    ("arena/world/devices/device.cpp", "world"),
    ("arena/world/devices/distance_sensor.cpp", "world"),
    ("arena/world/devices/position_sensor.cpp", "world"),
    ("arena/world/devices/ray_cast.cpp", "world"),
    ("arena/world/devices/touch_sensor.cpp", "world"),
    ("arena/world/render/picture.h", "world"),
    ("arena/world/render/sensor_rays.h", "world"),
    ("arena/world/render/video.h", "world"),
    ("arena/world/render/world_renderer.h", "world"),
}


def room_of(path):
    """The room of arena/A/... or arena/world/B/...; the hub arena/world/world.h is "world"."""
    parts = path.split("/")
    if parts[0] != "arena":
        return parts[0]
    if parts[1] == "world" and len(parts) > 3:
        return "world/" + parts[2]
    return parts[1]


def main():
    os.chdir(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    problems = []
    for folder, _, names in sorted(os.walk("arena")):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            room = room_of(path)
            if room not in ALLOWED:
                problems.append(f"{path}: room '{room}' has no line in the table of rooms")
                continue
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    found = re.match(r'\s*#\s*include\s+"([^"]+/[^"]+)"', line)
                    if not found:
                        continue
                    included = room_of(found.group(1))
                    if included in (room, *BELOW_ALL) or included in ALLOWED[room]:
                        continue
                    if (path, included) in KNOWN_UPWARD:
                        continue
                    problems.append(f"{path}:{number}: includes {found.group(1)}, of room "
                                    f"'{included}', which '{room}' may not use")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
