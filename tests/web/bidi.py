"""A WebDriver BiDi session over a websocket, in the standard library only: Firefox speaks the
protocol itself (--remote-debugging-port), and Debian has no geckodriver. Commands wait for their
answer; the events that come in meanwhile are kept, in order, for whoever asks for them."""
import base64
import json
import os
import socket
import struct


class BidiError(Exception):
    pass


class WebSocket:
    """A client's end of RFC 6455: text frames out, masked; text frames in, reassembled."""

    def __init__(self, host, port, path, timeout=60):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        self.buffer = b""
        while b"\r\n\r\n" not in self.buffer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise BidiError("the websocket closed during its handshake")
            self.buffer += chunk
        head, self.buffer = self.buffer.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise BidiError(f"the websocket handshake was refused: {head.decode(errors='replace')}")

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(max(65536, n - len(self.buffer)))
            if not chunk:
                raise BidiError("the websocket closed")
            self.buffer += chunk
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def send(self, text):
        payload = text.encode()
        n = len(payload)
        head = bytes([0x81])
        if n < 126:
            head += bytes([0x80 | n])
        elif n < 65536:
            head += bytes([0x80 | 126]) + struct.pack(">H", n)
        else:
            head += bytes([0x80 | 127]) + struct.pack(">Q", n)
        mask = os.urandom(4)
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            n = second & 0x7F
            if n == 126:
                n = struct.unpack(">H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(n)  # a server's frames are not masked
            opcode = first & 0x0F
            if opcode == 0x8:
                raise BidiError("the websocket was closed by the browser")
            if opcode == 0x9:  # ping: answered, and the message goes on
                self.sock.sendall(bytes([0x8A, 0x80 | len(payload)]) + b"\0\0\0\0" + payload)
                continue
            if opcode in (0x0, 0x1, 0x2):
                message += payload
                if first & 0x80:
                    return message.decode()

    def close(self):
        self.sock.close()


class Session:
    def __init__(self, host, port):
        self.socket = WebSocket(host, port, "/session")
        self.next_id = 0
        self.events = []
        self.capabilities = self.command("session.new", {"capabilities": {}})["capabilities"]

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.receive())
            if message.get("type") == "event":
                self.events.append(message)
            elif message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise BidiError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def take_events(self, method):
        taken = [e["params"] for e in self.events if e["method"] == method]
        self.events = [e for e in self.events if e["method"] != method]
        return taken

    def close(self):
        try:
            self.command("session.end", {})
        except (BidiError, OSError):
            pass
        self.socket.close()


def local_value(value):
    """A Python argument as BiDi takes it."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    raise TypeError(f"no BiDi value for {value!r}")


def python_value(remote):
    """A BiDi result as the value selenium's execute_script would give."""
    kind = remote["type"]
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        value = remote["value"]
        if isinstance(value, str):  # NaN, -0, Infinity
            return float(value.replace("-0", "-0.0")) if value != "NaN" else float("nan")
        return value
    if kind == "array":
        return [python_value(v) for v in remote.get("value", [])]
    if kind == "object":
        return {k: python_value(v) for k, v in remote.get("value", [])}
    return remote  # a node, a function: the remote value as it came
