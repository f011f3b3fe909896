#!/usr/bin/env python3
"""Writes the spot files of the map scenes (content/map/spot/<scene>.bytes) from the layouts below.

A spot file is little-endian with no padding: the tag "ZONE", the version (1) and the spot count as
32-bit integers, then per spot its id, its kind (NONE 0, START 1, GOAL 2, ENEMY 3) and x, y, z as
IEEE single floats. The output depends only on this file: run it again after changing a layout.

The guarded bridge's named lane spots (the scene object "SPOT_INFO" the lane battle looks its units'
places up in) come from the same layout: they are written between the two marker comments of
content/scenes/GUARDIAN_BRIDGE.scene, so the scene and its spot file never disagree.

    python3 scripts/gen_spots.py            # rewrites content/map/spot/ and the bridge scene's spots
    python3 scripts/gen_spots.py --check    # fails when either is not what it would write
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


# The guarded bridge's lane along z: the own side ("1P") at the near end facing +z, the enemy side ("2P")
# mirrored at the far end facing -z. The two champion spots are the lane's 200 units apart; each nexus
# ("GUARDIAN") stands behind its champion, the three towers in front of it from the middle outwards
# (tower 1 is the one an attacker meets first), the two minion spots beside the champion.
BRIDGE_SCENE = os.path.join(ROOT, "content", "scenes", "GUARDIAN_BRIDGE.scene")
BRIDGE_BEGIN = "<!-- lane spots: written by scripts/gen_spots.py -->"
BRIDGE_END = "<!-- end of lane spots -->"
BRIDGE_HALF = 100.0
BRIDGE_SIDE = (  # name, x, distance from the lane's middle
    ("CHAMP", 0.0, 100.0),
    ("GUARDIAN", 0.0, 110.0),
    ("TOWER_1", 0.0, 30.0),
    ("TOWER_2", 0.0, 55.0),
    ("TOWER_3", 0.0, 80.0),
    ("MINION_1", -3.0, 95.0),
    ("MINION_2", 3.0, 95.0),
)


def bridge_sides():
    """(side name, yaw, [(spot name, x, z)]) for the own side, then the enemy side."""
    return [(side, yaw, [(name, x, sign * d) for name, x, d in BRIDGE_SIDE])
            for side, yaw, sign in (("1P", 0.0, -1.0), ("2P", 180.0, 1.0))]


def bridge_map():
    """The guarded bridge: the start at the own champion spot, the goal at the enemy's, the enemy
    gathering spots at the enemy minion spots."""
    spots = [(START, 0.0, 0.0, -BRIDGE_HALF), (GOAL, 0.0, 0.0, BRIDGE_HALF)]
    for name, x, z in bridge_sides()[1][2]:
        if name.startswith("MINION_"):
            spots.append((ENEMY, x, 0.0, z))
    return spots


def number(v):
    return "%g" % (0.0 if v == 0 else v)  # never "-0"


def bridge_spot_block(indent):
    lines = [indent + BRIDGE_BEGIN, indent + '<object name="SPOT_INFO">']
    for side, yaw, spots in bridge_sides():
        lines.append(indent + '  <object name="%s">' % side)
        for name, x, z in spots:
            lines.append(indent + '    <object name="%s" position="%s 0 %s" rotation="0 %s 0"/>'
                         % (name, number(x), number(z), number(yaw)))
        lines.append(indent + "  </object>")
    lines.append(indent + "</object>")
    lines.append(indent + BRIDGE_END)
    return "\n".join(lines)


def bridge_scene(text):
    """The scene text with its spot block rewritten; None when the markers are missing."""
    begin = text.find(BRIDGE_BEGIN)
    end = text.find(BRIDGE_END)
    if begin < 0 or end < begin:
        return None
    line_start = text.rfind("\n", 0, begin) + 1
    indent = text[line_start:begin]
    return text[:line_start] + bridge_spot_block(indent) + text[end + len(BRIDGE_END):]


def sync_bridge_scene(check):
    with open(BRIDGE_SCENE, encoding="utf-8") as f:
        old = f.read()
    new = bridge_scene(old)
    if new is None:
        print("%s lacks the lane spot markers" % BRIDGE_SCENE, file=sys.stderr)
        return 1
    if new == old:
        return 0
    if check:
        print("content/scenes/GUARDIAN_BRIDGE.scene's lane spots are out of date", file=sys.stderr)
        return 1
    with open(BRIDGE_SCENE, "w", encoding="utf-8") as f:
        f.write(new)
    print("content/scenes/GUARDIAN_BRIDGE.scene: lane spots written")
    return 0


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
    check = "--check" in sys.argv[1:]
    files = sync(OUT, outputs(), "content/map/spot", check)
    scene = sync_bridge_scene(check)
    return files or scene


if __name__ == "__main__":
    sys.exit(main())
