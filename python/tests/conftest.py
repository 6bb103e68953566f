"""The package's tests: units over a fake library (fake_library.py), which the package loads in
place of the real one, and a few end-to-end runs through the built arena (test_in_a_world.py).

The package under test is the tree's (python/), whatever is installed."""

import os
import sys
import types

import pytest

TESTS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(TESTS))
sys.path.insert(0, TESTS)

from fake_library import FakeLibrary  # noqa: E402

# The package's loader of the library, imported without the package (whose import loads the
# library) and told to hand out the fake; the package then imports with it.
_bare = types.ModuleType("arena_controller")
_bare.__path__ = [os.path.join(os.path.dirname(TESTS), "arena_controller")]
sys.modules["arena_controller"] = _bare
import arena_controller._library as _library  # noqa: E402

FAKE = FakeLibrary()
_library.load_library = lambda: FAKE  # type: ignore[assignment,return-value]
del sys.modules["arena_controller"]

import arena_controller  # noqa: E402,F401
from arena_controller import flat  # noqa: E402


@pytest.fixture
def fake() -> FakeLibrary:
    """The fake library, reset to a robot 'scout' with no devices and a fresh trace."""
    FAKE.__init__()  # type: ignore[misc]
    flat._steps_begun = 0
    return FAKE
