"""kill -9 at random moments while the game saves often, then a restart over the same directory.

Each trial starts the game headless over the directory the last trial left, taps the egg once a second of
game time (the store saves every 30 s of it, so a save every few milliseconds of wall time) and kills it
with SIGKILL at a random moment: during start-up, between saves or in the middle of one. Then:
- the save and its backup read (`dragonegg-save check`), and the next start loads the save, not the backup;
- the taps in the save never go backwards, and never lose a save the game had reported ("Saved" in its
  log): at least the taps counted before the last reported save, at most the taps it counted at all.
Every so often a second copy is started on the directory while the first holds it: it must exit 1 with one
line naming the directory and change nothing in it.
"""

import os
import random
import signal
import subprocess
import time

from common import BACKUP_NAME, SAVE_NAME, Findings, check_save, dump, game_argv, replay, run
from common import scratch, snapshot, write

TAP_LINE = "Log event MAIN_on_egg_tapped"
# The green egg has the most health (50000): a chain of trials taps it without cracking it, and starts over
# in a fresh directory before it could.
CHAIN_TAP_LIMIT = 45000
START_OPS = "long\tSELECTED_EGG\t4\n"


def tap_script(path, seconds):
    write(path, "".join("tap-object PlayerEgg\nwait 1\n" for _ in range(seconds)))


def taps_in_save(programs, data):
    values = dump(programs, os.path.join(data, SAVE_NAME))
    return int(values.get("TAPS_COUNT", 0)) if values else None


def logged_progress(err_path):
    """(taps counted before the last reported save, taps counted at all) from the killed game's log."""
    taps = at_last_save = 0
    with open(err_path, errors="replace") as f:
        for line in f:
            if TAP_LINE in line:
                taps += 1
            elif line.rstrip("\n").endswith("] Saved"):
                at_last_save = taps
    return at_last_save, taps


def start_game(programs, data, script, seed, err_path):
    err = open(err_path, "wb")
    p = subprocess.Popen(game_argv(programs, data, script, seed=seed), stdout=subprocess.DEVNULL, stderr=err,
                         stdin=subprocess.DEVNULL, start_new_session=True)
    err.close()
    return p


def kill(p):
    if p.poll() is None:
        os.kill(p.pid, signal.SIGKILL)
    p.wait()


def wait_for_line(path, text, limit=10.0):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        with open(path, errors="replace") as f:
            if text in f.read():
                return True
        time.sleep(0.01)
    return False


def second_copy(programs, data, script, seed, work, found, rng):
    """A second game on a directory the first one holds (stopped, so that nothing moves): it must leave."""
    first_err = os.path.join(work, "first.err")
    first = start_game(programs, data, script, seed, first_err)
    try:
        if not found.expect(wait_for_line(first_err, "Save data directory"), "the first copy did not start"):
            return
        os.kill(first.pid, signal.SIGSTOP)
        before = snapshot(data)
        r = run(game_argv(programs, data, script, seed=seed + 1), 20)
        after = snapshot(data)
        os.kill(first.pid, signal.SIGCONT)
        found.count("second copies")
        found.expect(r.code == 1, "a second copy on a directory in use did not exit 1", r.describe())
        found.expect(len(r.lines) == 1 and data in r.err, "a second copy did not say in one line which directory",
                     r.err.strip()[:300])
        changed = sorted(n for n in set(before) | set(after) if before.get(n) != after.get(n))
        found.expect(not changed, "a second copy changed the directory", ", ".join(changed))
        time.sleep(rng.uniform(0, 0.2))  # then killed as in any trial, at a moment of its own
    finally:
        kill(first)


def one_trial(programs, data, script, seed, work, found, rng, kill_within):
    before = taps_in_save(programs, data) or 0
    err_path = os.path.join(work, "game.err")
    p = start_game(programs, data, script, seed, err_path)
    time.sleep(rng.uniform(0, kill_within))
    finished = p.poll() is not None
    kill(p)
    found.count("trials")
    found.expect(not finished or p.returncode == 0, "the game ended on its own with a failure",
                 f"exit {p.returncode}")
    low, high = logged_progress(err_path)
    with open(err_path, errors="replace") as f:
        log = f.read()
    found.expect("could not be read" not in log, "a start found the save it was left damaged",
                 next((line for line in log.splitlines() if "could not be read" in line), ""))
    for name in (SAVE_NAME, BACKUP_NAME):
        path = os.path.join(data, name)
        if os.path.exists(path):
            r, reason = check_save(programs, path)
            found.expect(r.code == 0, f"the {name} left by a kill does not read", reason)
    after = taps_in_save(programs, data)
    if after is None:
        found.expect(before == 0 and high == 0, "the save is gone after a kill", f"{before} taps before")
        return
    found.expect(after >= before, "the taps went backwards", f"{before} -> {after}")
    found.expect(after >= before + low, "a save the game reported was lost",
                 f"{before} + {low} reported, {after} saved")
    found.expect(after <= before + high, "the save holds taps never made", f"{before} + {high} made, {after} saved")
    found.count("saves reported", log.count("] Saved\n"))
    # The start swept what earlier kills left; only this kill's own save can have left any: the save's
    # temporary file and its backup's.
    left = [n for n in os.listdir(data) if ".tmp-" in n]
    found.expect(len(left) <= 2, "temporary files pile up across kills", ", ".join(left))


def new_chain(programs, data):
    for name in os.listdir(data):
        os.unlink(os.path.join(data, name))
    replay(programs, START_OPS, os.path.join(data, SAVE_NAME))


def start_up_seconds(programs, work):
    """How long a start and a quit take here: kills land over the start-up and a stretch of play after it."""
    data = os.path.join(work, "timing")
    os.mkdir(data)
    script = os.path.join(work, "quit.txt")
    write(script, "frames 1\nquit\n")
    return min(run(game_argv(programs, data, script), 60).seconds for _ in range(3))


def run_part(programs, trials, seed, copies_every=25):
    found = Findings("kill")
    rng = random.Random(seed)
    with scratch("kill") as work:
        kill_within = 1.2 * start_up_seconds(programs, work) + 0.4
        found.figures["kill within seconds"] = round(kill_within, 2)
        data = os.path.join(work, "data")
        os.mkdir(data)
        script = os.path.join(work, "taps.txt")
        tap_script(script, 20000)  # 20000 s of game time: no trial lives to the end of it
        new_chain(programs, data)
        for trial in range(trials):
            if (taps_in_save(programs, data) or 0) > CHAIN_TAP_LIMIT:
                found.count("chains")
                new_chain(programs, data)
            if copies_every and trial % copies_every == copies_every // 2:
                second_copy(programs, data, script, seed + trial, work, found, rng)
            one_trial(programs, data, script, seed + trial, work, found, rng, kill_within)
        found.figures["temporary files the last kill left"] = sum(".tmp-" in n for n in os.listdir(data))
        # The last word: a normal start and quit over what the kills left, which tidies it.
        write(script, "frames 2\nquit\n")
        r = run(game_argv(programs, data, script), 60)
        found.expect(r.code == 0, "the game does not start over what the kills left", r.describe())
        found.expect("could not be read" not in r.err, "the last start found a damaged save", r.err[-300:])
        leftovers = [n for n in os.listdir(data) if ".tmp-" in n]
        found.expect(not leftovers, "temporary files of interrupted saves stay after a start", ", ".join(leftovers))
    return found
