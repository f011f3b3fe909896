"""Brings a generated folder of content/ in line with what a generator would write.

sync(out, files, label, check): files maps paths relative to out to their text (str, written as
UTF-8) or bytes. Without check, changed files are written and files no longer generated removed; with
check, nothing is touched and a folder that differs fails with the names that differ.
"""
import os
import sys


def sync(out, files, label, check):
    existing = set()
    for base, _, names in os.walk(out):
        for n in names:
            existing.add(os.path.relpath(os.path.join(base, n), out))
    stale = sorted(existing - set(files))
    changed = []
    for rel, content in sorted(files.items()):
        data = content.encode("utf-8") if isinstance(content, str) else content
        path = os.path.join(out, rel)
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old != data:
            changed.append(rel)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(data)
    if not check:
        for rel in stale:
            os.remove(os.path.join(out, rel))
    if check and (changed or stale):
        print("%s is out of date: %s" % (label, ", ".join(changed + stale)), file=sys.stderr)
        return 1
    print("%d files, %d written, %d removed" % (len(files), 0 if check else len(changed),
                                               0 if check else len(stale)))
    return 0
