"""Motions: a file of servo poses over time, played by the library at every step."""

from types import TracebackType
from typing import Optional, Type

from . import flat
from .errors import ArenaError

__all__ = ["Motion", "MotionError"]


class MotionError(ArenaError):
    """A motion file that cannot be read: the message says which and why."""


class Motion:
    """A motion read from path (Robot.motion); raises MotionError when it cannot be read. A
    with block deletes it at its end."""
    __slots__ = ("path", "_ref")

    def __init__(self, path: str) -> None:
        self.path = path
        self._ref = flat.mtn_new(path)
        if self._ref is None:
            raise MotionError(f"motion '{path}': {flat.mtn_get_error()}")

    def __repr__(self) -> str:
        return f"<Motion '{self.path}'>"

    def play(self) -> None:
        """Starts it from the beginning."""
        flat.mtn_play(self._ref)

    @property
    def is_over(self) -> bool:
        """True when not playing, also before the first play."""
        return bool(flat.mtn_is_over(self._ref))

    def delete(self) -> None:
        """Frees it; later calls with it do nothing."""
        flat.mtn_delete(self._ref)

    def __enter__(self) -> "Motion":
        return self

    def __exit__(self, kind: Optional[Type[BaseException]], value: Optional[BaseException],
                 trace: Optional[TracebackType]) -> None:
        self.delete()
