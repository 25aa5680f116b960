#!/usr/bin/env python3
"""The game's floors: each subsystem folder of src/ may include only its own floor and the floors below it.

Prints every include that runs up a floor (file, line and the included header) and every loop between
subsystems, and exits 1 when there is any. --count prints only the totals. Run by ./test.sh."""
import os
import re
import sys

# Lowest first. A folder not named here is an error, so a new subsystem has to be given its floor.
FLOORS = ["platform", "core", "render", "ui", "game", "encounter", "tutorial", "scenes", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    root = os.path.normpath(root)
    count_only = "--count" in sys.argv[1:]
    upward, edges, unknown = [], {}, []
    for folder, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            own = rel.split("/")[0]
            if own not in FLOORS:
                unknown.append(rel)
                continue
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match or match.group(1) not in FLOORS or match.group(1) == own:
                        continue
                    target = match.group(1)
                    edges.setdefault(own, set()).add(target)
                    if FLOORS.index(target) > FLOORS.index(own):
                        upward.append(f"src/{rel}:{number}: {own} includes {line.strip()[len('#include '):]}"
                                      f" from the higher floor {target}")
    loops = strongly_connected(edges)
    if count_only:
        arrows = [(own, target) for own, targets in edges.items() for target in targets]
        up = [arrow for arrow in arrows if FLOORS.index(arrow[1]) > FLOORS.index(arrow[0])]
        print(f"upward includes: {len(upward)} lines, {len(up)} of {len(arrows)} subsystem arrows;"
              f" include loops: {len(loops)}")
        return 0
    for line in upward:
        print(line)
    for loop in loops:
        print("include loop between subsystems: " + " <-> ".join(loop))
    for rel in unknown:
        print(f"src/{rel}: the folder has no floor in tools/floors/check_floors.py")
    return 1 if upward or loops or unknown else 0


def strongly_connected(edges):
    """Tarjan's components of the subsystem graph with more than one member: each is an include loop."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component, key=FLOORS.index))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


if __name__ == "__main__":
    sys.exit(main())
