"""The soak: hours of game time with a tap a second and a trip to the collector's scene every ten minutes,
headless and as fast as it runs, in the test program that measures its own peak memory (tests/scenes,
Soak.*). The peak after the first hour and at the end must agree within the test's noise allowance.

It runs in-process rather than through a script because a day of taps is more lines than a script may hold
(a script is at most 1 MiB); the scene, the store, its saves and the clock are the same as the program's.
"""

import os
import re

from common import Findings, run


def run_part(programs, hours):
    found = Findings("soak")
    test = os.path.join(programs.tests, "test_scenes")
    if not found.expect(os.access(test, os.X_OK), "the soak test is not built", test):
        return found
    r = run([test, "--gtest_filter=Soak.*"], 6 * 3600, env=dict(os.environ, DRAGONEGG_SOAK_HOURS=str(hours)))
    line = re.search(r"soak: ([\d.]+) h of game time, (\d+) taps, (\d+) scene trips, (\d+) coins, peak RSS (\d+) KiB "
                     r"at ([\d.]+) h and (\d+) KiB at ([\d.]+) h, log lines kept (\d+) and (\d+)", r.out)
    found.figures["game hours"] = hours
    if line:
        found.figures["taps"] = int(line.group(2))
        found.figures["scene trips"] = int(line.group(3))
        found.figures[f"peak RSS KiB at {line.group(6)} h"] = int(line.group(5))
        found.figures[f"peak RSS KiB at {line.group(8)} h"] = int(line.group(7))
        # The engine's log keeps its last lines up to a cap: while it fills, the peak grows a little with it.
        found.figures["log lines kept at each"] = f"{line.group(9)}/{line.group(10)}"
    found.expect(line is not None, "the soak printed no figures", r.describe())
    found.expect(r.code == 0, "the soak failed", r.out.strip()[-600:])
    return found
