"""Finds and loads the Controller library (libController.so.1), the one that C programs link.

Looked for, in order:
  1. the file that the environment variable ARENA_CONTROLLER_LIBRARY names (arena sets it for the
     Python programs it starts from a build tree);
  2. the installed library, at the path from this package's folder that the install wrote into
     _installed_library.py, then at the absolute path it wrote there (which holds for a copy that
     pip installed from PREFIX/share/arena/python into another interpreter's folders);
  3. libController.so.1 where the dynamic linker finds it (LD_LIBRARY_PATH, the system's folders).
"""

import ctypes
import os
from typing import List, Optional

LIBRARY_VARIABLE = "ARENA_CONTROLLER_LIBRARY"
LIBRARY_NAME = "libController.so.1"


def _installed_library() -> List[str]:
    try:
        from . import _installed_library as installed  # type: ignore[attr-defined]
    except ImportError:
        return []
    found: List[str] = []
    relative: Optional[str] = getattr(installed, "RELATIVE_PATH", None)
    if relative:
        path = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), relative))
        if os.path.exists(path):
            found.append(path)
    absolute: Optional[str] = getattr(installed, "ABSOLUTE_PATH", None)
    if absolute and absolute not in found:
        found.append(absolute)
    if not found and relative:  # neither is there: the relative one is reported missing
        found.append(os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   relative)))
    return found


def library_candidates() -> List[str]:
    """The places tried, in order."""
    candidates: List[str] = []
    named = os.environ.get(LIBRARY_VARIABLE)
    if named:
        candidates.append(named)
    candidates.extend(_installed_library())
    candidates.append(LIBRARY_NAME)
    return candidates


def load_library() -> ctypes.CDLL:
    problems: List[str] = []
    for candidate in library_candidates():
        # A path that is given but missing is reported as such, not left to the linker's search.
        if os.sep in candidate and not os.path.exists(candidate):
            problems.append(candidate + ": no such file")
            continue
        try:
            return ctypes.CDLL(candidate)
        except OSError as error:
            problems.append(str(error))
    raise ImportError(
        "arena_controller: cannot load the Controller library (" + "; ".join(problems) + "); set "
        + LIBRARY_VARIABLE + " to the path of " + LIBRARY_NAME)
