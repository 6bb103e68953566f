"""A supervisor's scene nodes, by DEF name: their pose asked for and read, and set.

A pose is 7 floats: the position x, y, z in metres and the rotation as an axis x, y, z and an
angle in radians. What request_pose asks for arrives with the next step."""

import array
from typing import NamedTuple, Optional, Tuple

from . import flat

__all__ = ["Node", "Pose"]

POSITION_MASK = 0x07
ROTATION_MASK = 0x78


class Pose(NamedTuple):
    """Where a node is: position (x, y, z, metres) and rotation (axis x, y, z and angle)."""
    position: Tuple[float, float, float]
    rotation: Tuple[float, float, float, float]


class Node:
    """A scene node by its DEF name (Robot.node). Whether the name matched is known after the
    next step (found)."""
    __slots__ = ("name", "_ref", "_buffer", "_asked")

    def __init__(self, name: str) -> None:
        self.name = name
        self._ref = flat.supervisor_node_get_from_def(name)
        self._buffer = array.array("f", [0.0] * 7)
        self._asked = False

    def __repr__(self) -> str:
        return f"<Node '{self.name}'>"

    @property
    def found(self) -> bool:
        """After the next step: whether the DEF name matched a node."""
        return bool(flat.supervisor_node_was_found(self._ref))

    def request_pose(self, ms: int = 0) -> None:
        """Asks for the node's pose, which pose holds from the next step on (ms is kept in the
        trace only, as in C)."""
        flat.supervisor_field_get(self._ref, flat.supervisor_pose_mask, self._buffer, ms)
        self._asked = True

    @property
    def pose(self) -> Optional[Pose]:
        """The pose that the last request_pose brought (None before any was asked for)."""
        if not self._asked:
            return None
        b = self._buffer
        return Pose((b[0], b[1], b[2]), (b[3], b[4], b[5], b[6]))

    @property
    def position(self) -> Optional[Tuple[float, float, float]]:
        """The position of pose; setting it moves the node (the rotation is kept)."""
        pose = self.pose
        return pose.position if pose else None

    @position.setter
    def position(self, value: Tuple[float, float, float]) -> None:
        flat.supervisor_field_set(self._ref, POSITION_MASK, list(value))

    @property
    def rotation(self) -> Optional[Tuple[float, float, float, float]]:
        """The rotation of pose (axis and angle); setting it turns the node in place."""
        pose = self.pose
        return pose.rotation if pose else None

    @rotation.setter
    def rotation(self, value: Tuple[float, float, float, float]) -> None:
        flat.supervisor_field_set(self._ref, ROTATION_MASK, list(value))

    def set_pose(self, position: Tuple[float, float, float],
                 rotation: Tuple[float, float, float, float]) -> None:
        """Sets both in one call (mask 0x7F)."""
        flat.supervisor_field_set(self._ref, flat.supervisor_pose_mask,
                                  list(position) + list(rotation))
