#!/usr/bin/env python3
"""Checks the direction of every include of the game code against src/layers.txt.

A file may include engine/ headers and headers of folders in its own layer or a lower one; the engine
includes nothing of the game. Every folder holding code must be listed, and the folders of one top
folder of src/ (engine/ aside) must all be in one layer, so a path names its layer. Prints one line
per fault, as FILE:LINE: message, and exits 1 when there is any.

Usage: check_layers.py [SRC_DIR]   (default: the src/ folder beside this script's folder)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CODE = ('.h', '.hpp', '.cpp', '.cc', '.def', '.inc')


def read_layers(path):
    """Returns ({folder: (rank, layer name)}, [faults])."""
    folders = {}
    faults = []
    with open(path, encoding='utf-8') as f:
        rank = 0
        for number, line in enumerate(f, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            if len(words) < 2:
                faults.append(f'{path}:{number}: layer "{words[0]}" names no folder')
                continue
            rank += 1
            for folder in words[1:]:
                if folder in folders:
                    faults.append(f'{path}:{number}: folder "{folder}" is in two layers')
                folders[folder] = (rank, words[0])
    return folders, faults


def spanning_top_folders(path, folders):
    """Faults for each top folder whose listed folders lie in more than one layer."""
    layers = {}
    for folder, (rank, layer) in folders.items():
        top = folder.split('/', 1)[0]
        if top != 'engine':
            layers.setdefault(top, {})[rank] = layer
    faults = []
    for top, held in sorted(layers.items()):
        if len(held) > 1:
            names = [held[rank] for rank in sorted(held)]
            listed = ', '.join(names[:-1]) + ' and ' + names[-1]
            faults.append(f'{path}: top folder "{top}" spans layers {listed}')
    return faults


def check(src):
    layers_file = os.path.join(src, 'layers.txt')
    if not os.path.isfile(layers_file):
        return [f'{layers_file}: missing']
    folders, faults = read_layers(layers_file)
    faults += spanning_top_folders(layers_file, folders)
    for folder in folders:
        if not os.path.isdir(os.path.join(src, folder)):
            faults.append(f'{layers_file}: folder "{folder}" does not exist')
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        rel_dir = os.path.relpath(dirpath, src).replace(os.sep, '/')
        in_engine = rel_dir == 'engine' or rel_dir.startswith('engine/')
        for name in sorted(filenames):
            if not name.endswith(CODE):
                continue
            rel = name if rel_dir == '.' else f'{rel_dir}/{name}'
            shown = os.path.join(src, rel)
            if rel_dir == '.':
                own = None  # the program's entry point sits above every layer
            elif in_engine:
                own = 'engine'
            elif rel_dir in folders:
                own = folders[rel_dir]
            else:
                faults.append(f'{shown}:1: folder "{rel_dir}" is in no layer of layers.txt')
                continue
            with open(os.path.join(dirpath, name), encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    target_dir = os.path.dirname(target)
                    if target.startswith('engine/'):
                        continue
                    if own == 'engine':
                        if '/' in target:
                            faults.append(f'{shown}:{number}: the engine includes game code "{target}"')
                        continue
                    if target_dir == '':
                        continue  # a file beside it (generated or local)
                    if target_dir not in folders:
                        faults.append(f'{shown}:{number}: "{target}" is in no layer of layers.txt')
                        continue
                    rank, layer = folders[target_dir]
                    if own is not None and rank > own[0]:
                        faults.append(f'{shown}:{number}: "{target}" is in layer {layer}, above '
                                      f'{own[1]}; reach it through a link interface of {own[1]}')
    return faults


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    faults = check(os.path.normpath(src))
    for fault in faults:
        print(fault)
    if faults:
        print(f'layers: {len(faults)} include(s) against the layer order', file=sys.stderr)
        return 1
    print('layers: every include follows the layer order')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
