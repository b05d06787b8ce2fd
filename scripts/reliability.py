#!/usr/bin/env python3
"""The reliability harness: the game and its save tool against kills, damaged and special files, a full or
read-only disk, the fuzzer, clocks gone wrong and a day-long soak. Each part prints what it did and what
it found; the exit code is 1 when any part found a fault.

    scripts/reliability.py [--short | --long] [--build DIR] [--seed N] [PART ...]

PART is any of kill, damage, disk, fuzz, clock, soak (all when none is named). --short is the form CI runs
(a few minutes on two cores); --long is the full one (hours: 1000 kill trials, every truncation through the
game, an hour of fuzzing, 24 h of game time). scripts/reliability.sh builds what this needs and calls it.
"""

import argparse
import importlib
import json
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
os.environ["PYTHONDONTWRITEBYTECODE"] = "1"  # nor by the parts that start a Python of their own
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))

from common import ROOT, Programs  # noqa: E402

# (short form, long form) of each part's size.
SIZES = {
    "kill": ({"trials": 50}, {"trials": 1000}),
    "damage": ({"truncations": "sampled", "flips": 20, "game_runs": 40},
               {"truncations": "all", "flips": 200, "game_runs": None}),
    "disk": ({}, {}),
    "fuzz": ({"seconds": 90}, {"seconds": 3600}),
    "clock": ({}, {}),
    "soak": ({"hours": 2}, {"hours": 24}),
}
PARTS = list(SIZES)


def run_part(name, programs, args):
    size = SIZES[name][1 if args.long else 0]
    module = importlib.import_module("clocks" if name == "clock" else name)
    if name in ("kill", "damage"):
        size["seed"] = args.seed
    if name in ("damage", "fuzz"):
        size["jobs"] = args.jobs
    if name == "fuzz":
        return module.run_part(args.fuzz_build, **size)
    return module.run_part(programs, **size)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    form = parser.add_mutually_exclusive_group()
    form.add_argument("--short", action="store_true", help="the CI form (the default)")
    form.add_argument("--long", action="store_true", help="the full form")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build directory")
    parser.add_argument("--fuzz-build", default=os.path.join(ROOT, "build-fuzz"), help="the clang fuzz build")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--json", help="also write the figures and faults to this file")
    parser.add_argument("parts", nargs="*", metavar="PART")
    args = parser.parse_args()
    unknown = [p for p in args.parts if p not in PARTS]
    if unknown:
        parser.error(f"unknown part {unknown[0]} (the parts: {', '.join(PARTS)})")
    programs = Programs(args.build)
    results = {}
    failed = False
    for name in args.parts or PARTS:
        started = time.monotonic()
        found = run_part(name, programs, args)
        found.figures["seconds"] = round(time.monotonic() - started, 1)
        print(found.report(), flush=True)
        results[name] = {"figures": found.figures, "faults": found.faults}
        failed |= not found.ok
    if args.json:
        with open(args.json, "w") as f:
            json.dump(results, f, indent=2)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
