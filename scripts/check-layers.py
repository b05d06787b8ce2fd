#!/usr/bin/env python3
"""Fails when a source file includes a folder above its layer.

layers.txt lists the layers bottom to top with the folders each may include; a folder may include itself,
those folders and, transitively, whatever they may include. Every "..." include of a file under a listed
folder is checked; the innermost listed folder owns a file (collectors/screen/X.cpp belongs to
collectors/screen, not collectors). Tests and benchmarks may include anything: what they link is their bound.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(path):
    deps = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            folder, _lib, *direct = line
            deps[folder] = [d for d in direct if d != "-"]
    for folder, direct in deps.items():
        for d in direct:
            if d not in deps:
                sys.exit(f"layers.txt: {folder} names {d}, which has no line of its own")
    return deps


def closure(deps):
    allowed = {}

    def visit(folder, seen):
        if folder in allowed:
            return allowed[folder]
        if folder in seen:
            sys.exit(f"layers.txt: the arrows loop through {folder}")
        result = {folder}
        for d in deps[folder]:
            result |= visit(d, seen | {folder})
        allowed[folder] = result
        return result

    for folder in deps:
        visit(folder, set())
    return allowed


def owner(path, folders):
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    deps = read_layers(os.path.join(ROOT, "layers.txt"))
    allowed = closure(deps)
    folders = list(deps)
    failures = []
    for folder in folders:
        top = os.path.join(ROOT, folder)
        for dirpath, _dirs, files in os.walk(top):
            for name in files:
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT)
                source_layer = owner(rel, folders)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target_layer = owner(m.group(1), folders)
                        if target_layer and target_layer not in allowed[source_layer]:
                            failures.append(f"{rel}:{number}: {source_layer} includes {m.group(1)} "
                                            f"({target_layer} is not beneath it in layers.txt)")
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} include(s) above their layer")
        return 1
    print(f"layers: every include of {len(folders)} layers goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
