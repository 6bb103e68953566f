"""python3 -m arena_controller PROGRAM.py [ARGUMENTS]: runs a controller program as python3 runs a
script, with this package loaded first. arena starts Python controllers so: whatever ends a
program before it has imported the package itself (a SyntaxError, an exception in its first
lines) is then reported as the package reports every uncaught exception, on a line arena reads
to name it, and the traceback shows the program's frames only."""

import builtins
import importlib.machinery
import io
import os
import sys

from .flat import _name_the_program, install_program_hooks


def run_program(path: str, arguments: list[str]) -> None:
    sys.argv = [path] + arguments
    # As python3 PROGRAM.py does: the program's folder first on the path (in place of the folder
    # that -m put there), unless the interpreter was told to add none.
    if not getattr(sys.flags, "safe_path", False):
        sys.path[0] = os.path.dirname(os.path.realpath(path))
    _name_the_program(path)
    with io.open_code(path) as file:
        source = file.read()
    code = compile(source, path, "exec")
    # The program's module is __main__, as a script's is, not this one.
    main = type(sys)("__main__")
    main.__file__ = path
    setattr(main, "__builtins__", builtins)
    main.__loader__ = importlib.machinery.SourceFileLoader("__main__", path)
    sys.modules["__main__"] = main
    exec(code, main.__dict__)


if len(sys.argv) < 2:
    print("usage: python3 -m arena_controller PROGRAM.py [ARGUMENTS]", file=sys.stderr)
    sys.exit(2)
install_program_hooks()
run_program(sys.argv[1], sys.argv[2:])
