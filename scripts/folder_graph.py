#!/usr/bin/env python3
"""Prints the include graph of src/ between its top folders, and how much of it points upward.

A top folder is the first path component under src/ (app, core, net, ui, ...); engine/ is one top
folder, below every layer. Each arrow A -> B is weighted by the include lines of files in A that name
a header in B (A != B); src/main.cpp sits above every folder and is left out.

A top folder's rank is the lowest layer of src/layers.txt that holds one of its folders: the layer
where a reader of the table first meets the folder's name. An include, or an arrow, from A to B points
upward when B's rank is above A's. While a top folder spans several layers this picture is wrong for
the files in its higher folders; once every top folder lies in one layer it is exact, and then the
layer check allows no upward arrow.

The last line counts the graph as it is drawn folder by folder: an arrow from a top folder to each
listed folder of another top folder it includes, upward by the same ranks.

Usage: folder_graph.py [SRC_DIR]   (default: the src/ folder beside this script's folder)
"""
import collections
import os
import sys

# The table's reader and the include pattern are the layer check's own.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import CODE, INCLUDE, read_layers  # noqa: E402


def top_of(path):
    return path.split('/', 1)[0]


def graph(src):
    """Returns ({(top A, top B): include lines}, {(top A, folder B): include lines})."""
    tops = collections.Counter()
    folder_arrows = collections.Counter()
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        rel_dir = os.path.relpath(dirpath, src).replace(os.sep, '/')
        if rel_dir == '.':
            continue
        own = top_of(rel_dir)
        for name in sorted(filenames):
            if not name.endswith(CODE):
                continue
            with open(os.path.join(dirpath, name), encoding='utf-8', errors='replace') as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target_dir = os.path.dirname(m.group(1))
                    if target_dir == '' or top_of(target_dir) == own:
                        continue
                    target = top_of(target_dir)
                    tops[(own, target)] += 1
                    folder_arrows[(own, 'engine' if target == 'engine' else target_dir)] += 1
    return tops, folder_arrows


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    src = os.path.normpath(src)
    folders, _ = read_layers(os.path.join(src, 'layers.txt'))
    names = {0: 'engine'}
    rank = {'engine': 0}
    spans = collections.defaultdict(set)
    for folder, (r, name) in folders.items():
        names[r] = name
        top = top_of(folder)
        rank[top] = min(rank.get(top, r), r)
        spans[top].add(r)

    def layer(r):
        return names[r]

    def upward(a, b):
        return a in rank and b in rank and rank[b] > rank[a]

    tops, folder_arrows = graph(src)
    print('Top folders of src/ and their rank (the lowest layer holding one of their folders):')
    for top in sorted(rank, key=lambda t: (rank[t], t)):
        held = sorted(spans.get(top, {0}))
        note = '' if len(held) == 1 else '  (its folders span ' + ', '.join(layer(r) for r in held) + ')'
        print(f'  {top:<14} {layer(rank[top])}{note}')
    print()
    print('Arrows (include lines); ^ marks one that points upward:')
    for (a, b), count in sorted(tops.items()):
        mark = '^' if upward(a, b) else ' '
        print(f' {mark} {a:<14} -> {b:<14} {count}')
    up_lines = sum(c for (a, b), c in tops.items() if upward(a, b))
    up_arrows = sum(1 for a, b in tops if upward(a, b))
    unranked = sorted({t for pair in tops for t in pair if t not in rank})
    print()
    if unranked:
        print('Top folders in no layer (not ranked): ' + ', '.join(unranked))
    print(f'Top folder to top folder: {up_lines} of {sum(tops.values())} include lines point upward; '
          f'{up_arrows} of {len(tops)} distinct arrows point upward.')
    folder_up = sum(1 for a, b in folder_arrows if upward(a, top_of(b)))
    print(f'Top folder to listed folder: {folder_up} of {len(folder_arrows)} distinct arrows point upward.')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
