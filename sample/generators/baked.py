#!/usr/bin/env python3
"""Writes the baked fish of assets/Room/Baked: one flat mesh, and for each kind a map of its poses."""
import base64
import json
import pathlib
import struct
import zlib
from math import cos, sin, tau

FOLDER = pathlib.Path(__file__).parent / "../assets/Room/Baked"
COLUMNS, ROWS, FRAMES = 13, 9, 16
REACH = (1.8, 1.6)  # _MaxPos in the materials
UVS = [(column / (COLUMNS - 1), row / (ROWS - 1)) for row in range(ROWS) for column in range(COLUMNS)]
POINTS = [((u - 0.5) * 3.2, (0.5 - v) * 2) for u, v in UVS]


def shark(x, y, phase):
    aft = (1.6 - x) / 3.2
    return x + 0.16 * aft**3 * (1 + sin(2 * phase)), y + 0.17 * aft**2 * sin(phase - 4 * aft)


def manta(x, y, phase):
    wave = sin(phase + 1.5 * x)
    return x - 0.1 * y * y * cos(phase), y * (1 + 0.25 * abs(y) * wave) + 0.15 * min(x, 0) * wave


def dying(swim, x, y, progress):
    """Thrashes, rolls over and dwindles."""
    x, y = swim(x, y, 3 * tau * progress)
    size = 1 - progress**3
    return x * size, y * size * cos(progress * tau / 2)


def write_poses(swim):
    frames = [[swim(x, y, tau * frame / FRAMES) for x, y in POINTS] for frame in range(FRAMES)]
    frames += [[dying(swim, x, y, frame / (FRAMES - 1)) for x, y in POINTS] for frame in range(FRAMES)]

    def pixel(point):
        return bytes(round(127.5 + 127.5 * value / reach) for value, reach in zip(point, REACH)) + b"\0"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    # The first frame is the picture's bottom row.
    rows = b"".join(b"\0" + b"".join(map(pixel, frame)) for frame in reversed(frames))
    header = struct.pack(">IIBBBBB", len(POINTS), len(frames), 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    (FOLDER / f"{swim.__name__}_poses.png").write_bytes(png)


def write_mesh():
    cells = [row * COLUMNS + column for row in range(ROWS - 1) for column in range(COLUMNS - 1)]
    indices = [cell + step for cell in cells for step in (0, COLUMNS, 1, 1, COLUMNS, COLUMNS + 1)]
    parts = [b"".join(struct.pack("<3f", x, y, 0) for x, y in POINTS),
             b"".join(struct.pack("<2f", *uv) for uv in UVS),
             struct.pack(f"<{len(indices)}H", *indices)]
    (FOLDER / "sheet.gltf").write_text(json.dumps({
        "asset": {"version": "2.0"},
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": len(POINTS),
             "min": [-1.6, -1, 0], "max": [1.6, 1, 0]},
            {"bufferView": 1, "componentType": 5126, "type": "VEC2", "count": len(POINTS)},
            {"bufferView": 2, "componentType": 5123, "type": "SCALAR", "count": len(indices)}],
        "bufferViews": [{"buffer": index, "byteLength": len(part)} for index, part in enumerate(parts)],
        "buffers": [{"byteLength": len(part), "uri": "data:application/octet-stream;base64," + base64.b64encode(part).decode()}
                    for part in parts]}) + "\n")


write_mesh()
write_poses(shark)
write_poses(manta)
