"""Clocks gone wrong: forward by minutes, days and years, set back, across 2038 and against the ends of the
years 1 to 9999, with `--now` at start and `clock +N` / `clock -N` in a run.

Each chain of steps goes through one data directory, as one player's device would. Each step starts the game, may
move the clock while it runs, and quits; the save it leaves must read, and its values must be what the
game's rules give from the save before and the clock:
- offline minutes: (now - last save time) / 60 in single precision (the save keeps that time as a float),
  from a Unix time that stops at the ends of the 32-bit range (so nothing accrues past 2038);
- the collector (unlocked, 2 a minute, up to 300) ticks once at start and adds the offline minutes' coins;
- every dragon loses 10 feed an offline minute, never below 0; a clock set back costs and gives nothing;
- the daily diamond comes when more than 23:55:30 has passed since the last one, by the device's clock.
A `--now` outside the years 1 to 9999 is refused with exit 2 and one line.
"""

import datetime
import os
import struct

from common import SAVE_NAME, START_UTC, Findings, check_save, dump, game_argv, replay, run, scratch, write

INT_MIN, INT_MAX = -(2 ** 31), 2 ** 31 - 1
RATE, CAPACITY, HUNGER = 2, 300, 10
REWARD_AFTER = 23 * 3600 + 55 * 60 + 30
EPOCH = datetime.datetime(1970, 1, 1)
YEAR_1 = -62135596800  # 0001-01-01T00:00:00Z
YEAR_9999_END = 253402300799  # 9999-12-31T23:59:59Z
START_OPS = ("bool\tIS_COINS_COLLECTOR_ENABLED\ttrue\nint\tCURRENT_EGG_HEALTH_GOLD\t0\n"
             "int\tCURRENT_FEED_GOLD\t600\n")

DAY, YEAR = 86400, 365 * 86400
# Chains of steps, each over a directory of its own that starts from the same save: (what the step does,
# where --now puts the clock: seconds after the last step's end or an ISO time, clock moves in the run).
CHAINS = {
    "present and 2038": [
        ("first start", None, []),
        ("forward 10 minutes", 600, []),
        ("forward 5 minutes inside a run", 0, [300]),
        ("forward 2 days", 2 * DAY, []),
        ("forward 25 hours inside a run", 60, [25 * 3600]),
        ("set back 3 days", -3 * DAY, []),
        ("forward 20 years, past 2038", 20 * YEAR, []),
        ("set back 30 years, to before 2038", -30 * YEAR, []),
        ("across 2038 inside a run", "2038-01-19T02:00:00Z", [7200]),
        ("after 2038", "2038-01-25T00:00:00Z", []),
    ],
    "the end of 9999": [
        ("the last hour of 9999, then past it", "9999-12-31T23:00:00Z", [7200]),
        ("9999 again", "9999-12-31T23:59:59Z", []),
        ("back to the present", "2026-12-22T20:33:04Z", []),
    ],
    "the start of year 1": [
        ("the first day of year 1, then before it", "0001-01-01T00:00:00Z", [-DAY]),
        ("year 1 a day on", "0001-01-02T00:00:10Z", []),
        ("back to the present", "2026-12-22T20:33:04Z", []),
    ],
}


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def unix_time(seconds):
    return max(INT_MIN, min(INT_MAX, int(seconds)))


def offline_minutes(now, quit_time):
    if quit_time == 0:
        return 0
    minutes = f32(f32(f32(unix_time(now)) - f32(quit_time)) / 60)
    return max(INT_MIN, min(INT_MAX, int(minutes)))


def parse_reward_time(text):
    try:
        moment = datetime.datetime.strptime(text, "%m/%d/%Y %H:%M:%S")
    except ValueError:
        return None
    return int((moment - EPOCH).total_seconds())


def iso_seconds(text):
    moment = datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ")
    return int((moment - EPOCH).total_seconds())


def expected(before, now):
    """The save after a start at `now` and a quit, from the save before (the keys the rules decide)."""
    stash = int(before.get("CURRENT_COINS_COLLECTOR", 0))
    feed = int(before.get("CURRENT_FEED_GOLD", 600))
    diamonds = int(before.get("DIAMONDS_COUNT", 0))
    minutes = offline_minutes(now, float(before.get("PAUSE_QUIT_TIME", 0)))
    if stash < CAPACITY:
        stash += RATE
    if minutes > 0:
        stash = min(stash + minutes * RATE, CAPACITY)
        feed = max(0, feed - minutes * HUNGER)
    last = parse_reward_time(before.get("LAST_DIAMONDS_REWARDED_TIME", ""))
    rewarded = last is None or now - last > REWARD_AFTER
    return {"CURRENT_COINS_COLLECTOR": stash, "CURRENT_FEED_GOLD": feed,
            "DIAMONDS_COUNT": diamonds + rewarded}, rewarded, minutes


def step_now(where, last_end):
    if where is None:
        return START_UTC
    if isinstance(where, str):
        return iso_seconds(where)
    return last_end + where


def one_step(programs, data, work, step, last_end, found):
    label, where, moves = step
    before = dump(programs, os.path.join(data, SAVE_NAME)) or {}
    now = max(YEAR_1, min(YEAR_9999_END, step_now(where, last_end)))
    script = os.path.join(work, "step.txt")
    write(script, "frames 2\n" + "".join(f"clock {m:+d}\n" for m in moves) + "quit\n")
    r = run(game_argv(programs, data, script, now=now), 60, env={k: v for k, v in os.environ.items() if k != "TZ"})
    found.count("steps")
    if not found.expect(r.code == 0, "a clock step did not run", f"{label}: {r.describe()} {r.err.strip()[-200:]}"):
        return now
    saved, reason = check_save(programs, os.path.join(data, SAVE_NAME))
    if not found.expect(saved.code == 0, "the save after a clock step does not read", f"{label}: {reason}"):
        return now
    after = dump(programs, os.path.join(data, SAVE_NAME))
    want, rewarded, minutes = expected(before, now)
    for key, value in want.items():
        found.expect(int(after.get(key, -1)) == value, f"{key} after a clock step",
                     f"{label} ({minutes} offline minutes): {after.get(key)} instead of {value}")
    reward_time = parse_reward_time(after.get("LAST_DIAMONDS_REWARDED_TIME", ""))
    found.expect(reward_time is not None, "the reward time does not read back", f"{label}: "
                 f"{after.get('LAST_DIAMONDS_REWARDED_TIME')}")
    if rewarded and reward_time is not None:
        found.expect(abs(reward_time - now) <= 2, "the reward time is not the start's", label)
    end = max(YEAR_1, min(YEAR_9999_END, now + sum(moves)))
    quit_time = f32(float(after.get("PAUSE_QUIT_TIME", 0)))
    found.expect(quit_time == f32(unix_time(end)), "the save time is not the quit's",
                 f"{label}: {quit_time} instead of {f32(unix_time(end))}")
    return end


def refused_starts(programs, work, found):
    script = os.path.join(work, "quit.txt")
    write(script, "quit\n")
    for now in ("10000-01-01T00:00:00Z", "0000-12-31T23:59:59Z", str(YEAR_9999_END + 1), str(YEAR_1 - 1)):
        r = run(game_argv(programs, os.path.join(work, "refused"), script, now=now), 30)
        found.count("refused clocks")
        found.expect(r.code == 2 and len(r.lines) == 1, "a --now outside the years 1 to 9999 was not refused",
                     f"{now}: {r.describe()} {r.err.strip()[:200]}")
        found.expect(not os.path.exists(os.path.join(work, "refused", SAVE_NAME)), "a refused start saved", now)


def run_part(programs):
    found = Findings("clock")
    with scratch("clock") as work:
        for n, steps in enumerate(CHAINS.values()):
            data = os.path.join(work, f"data-{n}")
            os.mkdir(data)
            replay(programs, START_OPS, os.path.join(data, SAVE_NAME))
            end = START_UTC
            for step in steps:
                end = one_step(programs, data, work, step, end, found)
        refused_starts(programs, work, found)
    return found
