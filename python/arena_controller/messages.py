"""Messages between robots: an emitter sends bytes, a receiver hands out what reached it.

The C API carries a message's bytes only: no signal strength or direction reaches a program, so
a received message is a bytes object."""

from typing import Iterator, Optional

from . import flat
from ._device import Device, SampledDevice

__all__ = ["Emitter", "Receiver", "Message"]

#: A received message: its bytes.
Message = bytes


class Emitter(Device):
    """An emitter: send(data) transmits up to flat.emitter_buffer_size bytes."""
    __slots__ = ()
    kind = "emitter"

    def send(self, data: bytes) -> None:
        """Transmits data (bytes, bytearray or memoryview), copied into the library's buffer."""
        if isinstance(data, str) or not isinstance(data, (bytes, bytearray, memoryview)):
            raise TypeError(self._what(f"send takes bytes, not {type(data).__name__}"))
        payload = bytes(data)
        if len(payload) > flat.emitter_buffer_size:
            raise ValueError(self._what(f"a message of {len(payload)} bytes is longer than the "
                                        f"{flat.emitter_buffer_size} an emitter sends"))
        buffer = flat.emitter_get_buffer(self.tag)
        buffer[:len(payload)] = payload
        flat.emitter_send(self.tag, len(payload))


class Receiver(SampledDevice):
    """A receiver: the message that waits this step, if any. Iterating gives the messages that
    wait now (the library holds at most one a step), each as bytes."""
    __slots__ = ()
    kind = "receiver"
    _enable_name = "receiver_enable"

    def receive(self) -> Optional[Message]:
        """This step's message, or None when none waits."""
        if flat.receiver_get_buffer_size(self.tag) <= 0:
            return None
        return flat.receiver_get_buffer(self.tag)

    def __iter__(self) -> Iterator[Message]:
        message = self.receive()
        if message is not None:
            yield message
