#!/usr/bin/env python3
"""Writes assets/Arts/PathBin/paths.bytes. The view spans 9.6 units to each side and 5.4 up and down."""
import pathlib
import struct

# Seconds from end to end, and the heights at which the path crosses the view from left to right.
CROSSINGS = [
    (20, [3.2, 2.4, 3.3, 2.2, 3.0]),
    (17, [-1.8, 0.2, 1.8, 0.6, -1.4]),
    (22, [0.8, -1.2, -2.0, -0.6, 1.8]),
    (18, [4.2, 2.6, 0.4, -1.6, -2.8]),
    (24, [-2.6, -2.0, -0.4, 2.0, 3.6]),
    (19, [1.2, 1.8, -0.2, 1.4, 0.2]),
]


def record(number, seconds, points):
    waypoints = b"".join(struct.pack("<3f", x, y, 0) for x, y in points)
    # No events, no animation speeds, and not in 3D.
    return struct.pack("<ifi", number, seconds, len(points)) + waypoints + struct.pack("<iiBi", 0, 0, 0, 0)


records = []
for seconds, heights in CROSSINGS:
    for direction in (1, -1):
        points = [(direction * x, y) for x, y in zip((-14, -7, 0, 7, 14), heights)]
        records.append(record(len(records) + 1, seconds, points))

target = pathlib.Path(__file__).parent / "../assets/Arts/PathBin/paths.bytes"
target.write_bytes(b"_pat" + struct.pack("<i", len(records)) + b"".join(records))
