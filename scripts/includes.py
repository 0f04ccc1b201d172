#!/usr/bin/env python3
"""The structure as the code's own #include lines draw it, and a check that no include runs up.

Each source belongs to a part: its top folder, or for levels/ and frontends/ its second folder
(levels/framework, levels/house, frontends/web). An include may name its own part or a part of a
lower layer, never one beside it or above it.

    scripts/includes.py          prints the parts, layer by layer, with what each includes;
                                 exits 1 after naming each include that runs up or sideways
"""

import pathlib
import re
import subprocess
import sys

# Lowest first. A part not listed is reported, so a new folder gets its place here.
LAYERS = [
    ["platform"],
    ["sound", "play_text", "progress", "renderer", "widgets"],
    ["levels/framework"],
    ["levels/*", "shell", "prototypes", "play_script"],
    ["game"],
    ["frontends/*"],
    ["tools"],
    ["tests", "benchmarks", "fuzz"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def part(path):
    pieces = path.split("/")
    if len(pieces) < 2:
        return None
    if pieces[0] in ("levels", "frontends") and len(pieces) > 2:
        return pieces[0] + "/" + pieces[1]
    return pieces[0]


def layer(name):
    for i, parts in enumerate(LAYERS):
        for p in parts:
            if p == name or (p.endswith("/*") and name.startswith(p[:-1])):
                return i
    return None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, check=True,
                           capture_output=True, text=True).stdout.split()
    edges = {}  # part -> {included part: count}
    faults = []
    for f in files:
        source = part(f)
        if source is None:
            continue
        text = (root / f).read_text(encoding="utf-8", errors="replace")
        for target_file in INCLUDE.findall(text):
            target = part(target_file)
            if target is None or target == source or not (root / target_file).exists():
                continue  # a file beside it, or a header of a library
            edges.setdefault(source, {}).setdefault(target, 0)
            edges[source][target] += 1
            low, high = layer(target), layer(source)
            if low is None or high is None:
                faults.append(f"{f}: {source} or {target} has no layer in scripts/includes.py")
            elif low >= high:
                faults.append(f"{f}: includes {target_file} ({target} is not below {source})")

    for i in range(len(LAYERS) - 1, -1, -1):
        names = sorted({p for p in edges if layer(p) == i} |
                       {t for e in edges.values() for t in e if layer(t) == i})
        for name in names:
            below = ", ".join(f"{t} {n}" for t, n in sorted(edges.get(name, {}).items()))
            print(f"{i} {name:<24} -> {below}" if below else f"{i} {name}")
    for fault in sorted(set(faults)):
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
