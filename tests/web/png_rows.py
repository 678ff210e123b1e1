"""The pixels of a PNG as the browser's screenshots write them (8 bits a channel, grey, RGB or
RGBA, not interlaced): rows of RGB bytes, top row first. No imaging library on the test image."""

import struct
import zlib

CHANNELS = {0: 1, 2: 3, 6: 4}  # colour type -> channels


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def _unfilter(kind, line, previous, step):
    out = bytearray(line)
    if kind == 0:
        return out
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        up = previous[i]
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            out[i] = (out[i] + _paeth(left, up, previous[i - step] if i >= step else 0)) & 0xFF
        else:
            raise ValueError(f"PNG filter {kind}")
    return out


def read(data):
    """(width, height, rows): each row width * 3 bytes of RGB."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, header, packed = 8, None, bytearray()
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise ValueError(f"PNG depth {depth}, colour type {colour}, interlace {interlace}")
    step = CHANNELS[colour]
    raw = zlib.decompress(bytes(packed))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, step)
        if step == 3:
            rows.append(bytes(previous))
        elif step == 4:
            rows.append(bytes(b for i in range(0, stride, 4) for b in previous[i:i + 3]))
        else:
            rows.append(bytes(b for g in previous for b in (g, g, g)))
    return width, height, rows


def write(width, rows):
    """A PNG of rows of RGB bytes, for pictures cut out of a screenshot."""
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body
                                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    packed = zlib.compress(b"".join(b"\0" + row for row in rows))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", packed) + chunk(b"IEND", b"")
