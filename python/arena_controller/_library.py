"""Finds and loads the Controller library (libController.so.1), the one that C programs link.

Looked for, in order:
  1. the file that the environment variable ARENA_CONTROLLER_LIBRARY names (arena sets it for the
     Python programs it starts from a build tree);
  2. the installed library, at the path from this package's folder that the install wrote into
     _installed_library.py;
  3. libController.so.1 where the dynamic linker finds it (LD_LIBRARY_PATH, the system's folders).
"""

import ctypes
import os

LIBRARY_VARIABLE = "ARENA_CONTROLLER_LIBRARY"
LIBRARY_NAME = "libController.so.1"


def _installed_library():
    try:
        from ._installed_library import RELATIVE_PATH
    except ImportError:
        return None
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), RELATIVE_PATH))


def library_candidates():
    """The places tried, in order."""
    candidates = []
    named = os.environ.get(LIBRARY_VARIABLE)
    if named:
        candidates.append(named)
    installed = _installed_library()
    if installed:
        candidates.append(installed)
    candidates.append(LIBRARY_NAME)
    return candidates


def load_library():
    problems = []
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
