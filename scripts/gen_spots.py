#!/usr/bin/env python3
"""Writes the spot files of the map scenes (content/map/spot/<scene>.bytes) from the layouts below.

A spot file is little-endian with no padding: the tag "ZONE", the version (1) and the spot count as
32-bit integers, then per spot its id, its kind (NONE 0, START 1, GOAL 2, ENEMY 3) and x, y, z as
IEEE single floats. The output depends only on this file: run it again after changing a layout.

    python3 scripts/gen_spots.py            # rewrites content/map/spot/
    python3 scripts/gen_spots.py --check    # fails when content/map/spot/ is not what it would write
"""
import os
import struct
import sys

from content_sync import sync

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "content", "map", "spot")

NONE, START, GOAL, ENEMY = 0, 1, 2, 3

# The five sideways offsets of the generation table; enemy spots use them in turn.
LANE_XS = (0.0, -2.0, 2.0, -1.0, 1.0)


def hunting_map():
    """The long hunting lane: the start at the origin, the goal where the hunter holds (z 700), an
    enemy spot every 20 units in between, spread over the lane's width."""
    spots = [(START, 0.0, 0.0, 0.0), (GOAL, 0.0, 0.0, 700.0)]
    for i, z in enumerate(range(20, 700, 20)):
        spots.append((ENEMY, LANE_XS[i % len(LANE_XS)], 0.0, float(z)))
    return spots


def bridge_map():
    """The guarded bridge: the own base at the near end, the enemy base at the far end, the enemy
    gathering spots in front of the far base."""
    spots = [(START, 0.0, 0.0, -50.0), (GOAL, 0.0, 0.0, 50.0)]
    for x in (-2.0, 0.0, 2.0):
        spots.append((ENEMY, x, 0.0, 44.0))
    return spots


MAPS = {
    "NEW_MAP_1_COLLISION": hunting_map,
    "GUARDIAN_BRIDGE": bridge_map,
}


def spot_file(spots):
    out = b"ZONE" + struct.pack("<ii", 1, len(spots))
    for kind, x, y, z in spots:
        out += struct.pack("<iifff", 0, kind, x, y, z)
    return out


def outputs():
    return {name + ".bytes": spot_file(layout()) for name, layout in MAPS.items()}


def main():
    return sync(OUT, outputs(), "content/map/spot", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
