"""Damaged and special files, through `dragonegg-save check` and through the game's start.

Every save fixture is cut short at every offset (the short form: a spread of them) and has random bytes
changed. The tool must read such a file or refuse it with a reason (exit 0 or 1, never a crash or a hang);
the game must start (from the backup when one is there, else from the defaults), keep the file it could
not read aside and save a file that reads. Then files that are not files: a named pipe, a directory,
symbolic links (to a save, to nothing, to themselves, to /dev/zero) in place of the save, the backup, the
adverts' settings, the analytics log, the lock and the script, and a named pipe among the assets: nothing
may hang, and each must end with the outcome written beside it.
"""

import concurrent.futures
import os
import random
import shutil
import threading

from common import BACKUP_NAME, SAVE_NAME, Findings, check_save, dump, fixtures, game_argv, run, scratch
from common import write

QUIT = "frames 2\nquit\n"
# Keys the game itself writes at every start and quit, which a loaded backup need not keep.
GAME_KEYS = {"PAUSE_QUIT_TIME", "TAPS_COUNT", "COINS_COUNT", "TAP_POWER", "CURRENT_COINS_COLLECTOR",
             "MAX_COINS_CAPACITY", "COINS_PER_MINUTE", "DIAMONDS_COUNT", "LAST_DIAMONDS_REWARDED_TIME",
             "IS_COINS_COLLECTOR_ENABLED", "SELECTED_EGG"}
GAME_PREFIXES = ("CURRENT_EGG_HEALTH_", "CURRENT_FEED_")


def variants(truncations, flips, seed):
    """(name, damaged bytes, original bytes) for every fixture."""
    rng = random.Random(seed)
    for path in fixtures():
        with open(path, "rb") as f:
            good = f.read()
        name = os.path.basename(path)
        if truncations == "all":
            cuts = range(len(good))
        else:  # every byte of the header, then a spread through the records, and the last bytes
            cuts = sorted(set(range(64)) | set(range(64, len(good), 97)) | set(range(len(good) - 32, len(good))))
        for cut in cuts:
            yield f"{name} cut at {cut}", good[:cut], good
        for n in range(flips):
            damaged = bytearray(good)
            for _ in range(rng.randint(1, 8)):
                damaged[rng.randrange(len(good))] ^= rng.randint(1, 255)
            yield f"{name} flip {n}", bytes(damaged), good


def tool_case(programs, work, case, found):
    name, damaged, _ = case
    path = os.path.join(work, f"case-{threading.get_ident()}.dat")
    with open(path, "wb") as f:
        f.write(damaged)
    r, reason = check_save(programs, path)
    found.count("tool runs")
    if found.expect(not r.hung and r.code in (0, 1), "dragonegg-save check crashed or hung", f"{name}: {r.describe()}"):
        found.count("tool refusals" if r.code == 1 else "tool readings")
        found.expect(r.code == 0 or (reason and path in reason), "dragonegg-save refused a file without a reason",
                     name)
    return r.code


def game_case(programs, work, case, with_backup, tool_code, found):
    name, damaged, good = case
    data = os.path.join(work, f"game-{threading.get_ident()}")
    shutil.rmtree(data, ignore_errors=True)
    os.mkdir(data)
    with open(os.path.join(data, SAVE_NAME), "wb") as f:
        f.write(damaged)
    if with_backup:
        with open(os.path.join(data, BACKUP_NAME), "wb") as f:
            f.write(good)
    script = os.path.join(work, f"quit-{threading.get_ident()}.txt")
    write(script, QUIT)
    r = run(game_argv(programs, data, script), 60)
    found.count("game starts")
    if not found.expect(r.code == 0, "the game did not start over a damaged save", f"{name}: {r.describe()}"):
        return
    saved, reason = check_save(programs, os.path.join(data, SAVE_NAME))
    found.expect(saved.code == 0, "the game's save after a damaged one does not read", f"{name}: {reason}")
    if tool_code == 0:
        found.expect("could not be read" not in r.err, "the game refused a save the tool reads", name)
        return
    kept = [n for n in os.listdir(data) if ".corrupt-" in n]
    found.expect(kept, "the unreadable save was not kept aside", name)
    if with_backup:
        found.expect("using the backup" in r.err, "the game did not fall back to the backup", name)
        backup = dump_of(programs, good, work)
        loaded = dump(programs, os.path.join(data, SAVE_NAME)) or {}
        lost = [k for k, v in backup.items() if k not in GAME_KEYS and not k.startswith(GAME_PREFIXES)
                and loaded.get(k) != v]
        found.expect(not lost, "the backup's values did not come back", f"{name}: {lost[:3]}")
    else:
        found.expect("starting from the defaults" in r.err, "the game did not say it starts from the defaults",
                     name)


_dumps = {}


def dump_of(programs, data, work):
    key = hash(data)
    if key not in _dumps:
        path = os.path.join(work, f"good-{threading.get_ident()}.dat")
        with open(path, "wb") as f:
            f.write(data)
        _dumps[key] = dump(programs, path) or {}
    return _dumps[key]


def damaged_files(programs, work, truncations, flips, game_runs, seed, jobs, found):
    cases = list(variants(truncations, flips, seed))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        codes = list(pool.map(lambda c: tool_case(programs, work, c, found), cases))
        picked = range(len(cases))
        if game_runs is not None:
            picked = sorted(random.Random(seed).sample(range(len(cases)), min(game_runs, len(cases))))
        list(pool.map(lambda i: game_case(programs, work, cases[i], i % 2 == 1, codes[i], found), picked))


def special_files(programs, work, found):
    from special import CASES  # the table of special files, beside this part

    for case in CASES:
        case.run(programs, work, found)


def run_part(programs, truncations, flips, game_runs, seed, jobs):
    found = Findings("damage")
    with scratch("damage") as work:
        damaged_files(programs, work, truncations, flips, game_runs, seed, jobs, found)
        special_files(programs, work, found)
    return found
