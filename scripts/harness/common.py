"""What every part of the reliability harness shares: the programs under test, scratch directories, runs of
the game and the save tool with a time limit, and the record of what a part found."""

import contextlib
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass, field

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FIXTURES = os.path.join(ROOT, "tests", "platform", "nrbf", "data")
SAVE_NAME = "MySaveDataJSON.dat"
BACKUP_NAME = SAVE_NAME + ".bak"
# 2026-12-22T20:33:04Z, a multiple of 128 s, so the save time the file keeps as a float is exact.
START_UTC = 1797971584


class Programs:
    """The built game and save tool."""

    def __init__(self, build_dir):
        self.build = os.path.abspath(build_dir)
        self.game = os.path.join(self.build, "app", "dragonegg")
        self.tool = os.path.join(self.build, "app", "save_tool", "dragonegg-save")
        self.tests = os.path.join(self.build, "tests")
        for path in (self.game, self.tool):
            if not os.access(path, os.X_OK):
                raise SystemExit(f"reliability: {path} is not built (run scripts/reliability.sh)")


@dataclass
class Run:
    code: int  # the exit code, or -N after signal N; None when it was stopped for taking too long
    out: str
    err: str
    seconds: float

    @property
    def hung(self):
        return self.code is None

    @property
    def lines(self):
        return [line for line in self.err.splitlines() if line]

    def describe(self):
        if self.hung:
            return "still running at its time limit"
        if self.code < 0:
            return f"killed by {signal.Signals(-self.code).name}"
        return f"exit {self.code}"


def run(argv, timeout, env=None, cwd=None, preexec=None):
    """Runs a program to its end or its time limit (then kills its whole process group)."""
    started = time.monotonic()
    with subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                          env=env, cwd=cwd, start_new_session=True, preexec_fn=preexec) as p:
        try:
            out, err = p.communicate(timeout=timeout)
            code = p.returncode
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            out, err = p.communicate()
            code = None
    return Run(code, out.decode(errors="replace"), err.decode(errors="replace"), time.monotonic() - started)


def game_argv(programs, data_dir, script, now=START_UTC, seed=1, extra=()):
    argv = [programs.game, "--headless", "--data-dir", data_dir, "--script", script, "--seed", str(seed)]
    if now is not None:
        argv += ["--now", str(now)]
    return argv + list(extra)


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def check_save(programs, path, timeout=20):
    """`dragonegg-save check`: (Run, reason) with the reason the tool gave when it refused the file."""
    r = run([programs.tool, "check", path], timeout)
    reason = (r.err or r.out).strip()
    return r, reason


def dump(programs, path):
    """The save as {key: value} (values as the dump writes them), or None when it does not read."""
    r = run([programs.tool, "dump", path], 20)
    if r.code != 0:
        return None
    values = {}
    for line in r.out.splitlines():
        parts = line.split("\t")
        if len(parts) == 3 and not parts[1].startswith("#version"):
            values[parts[1]] = parts[2]
    return values


def replay(programs, ops_text, out_path):
    """A save file made from store operations with the store's own setters."""
    with tempfile.NamedTemporaryFile("w", suffix=".ops", delete=False) as f:
        f.write(ops_text)
        ops = f.name
    try:
        r = run([programs.tool, "replay", ops, out_path], 20)
    finally:
        os.unlink(ops)
    if r.code != 0:
        raise SystemExit(f"reliability: replay failed: {r.err.strip()}")


def fixtures():
    return sorted(os.path.join(FIXTURES, n) for n in os.listdir(FIXTURES) if n.endswith(".dat"))


@contextlib.contextmanager
def scratch(label):
    """A fresh directory under the system's temporary directory, removed with everything in it."""
    path = tempfile.mkdtemp(prefix=f"dragonegg-harness-{label}-")
    try:
        yield path
    finally:
        for root, dirs, _ in os.walk(path):
            for d in dirs:
                with contextlib.suppress(OSError):
                    os.chmod(os.path.join(root, d), 0o700)
        shutil.rmtree(path, ignore_errors=True)


def snapshot(directory):
    """Every entry of a directory with its kind, size, change time and contents, to tell whether it changed."""
    state = {}
    for name in sorted(os.listdir(directory)):
        path = os.path.join(directory, name)
        st = os.lstat(path)
        content = None
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as f:
                content = f.read()
        state[name] = (st.st_mode, st.st_size, st.st_mtime_ns, content)
    return state


@dataclass
class Findings:
    """What one part of the harness counted and what went wrong, each fault once with its first example."""

    part: str
    figures: dict = field(default_factory=dict)
    faults: dict = field(default_factory=dict)
    lock: threading.Lock = field(default_factory=threading.Lock, repr=False)

    def expect(self, ok, fault, example=""):
        if not ok:
            with self.lock:
                entry = self.faults.setdefault(fault, {"count": 0, "example": example})
                entry["count"] += 1
        return bool(ok)

    def count(self, figure, n=1):
        with self.lock:
            self.figures[figure] = self.figures.get(figure, 0) + n

    @property
    def ok(self):
        return not self.faults

    def report(self):
        figures = ", ".join(f"{k} {v}" for k, v in self.figures.items())
        lines = [f"{self.part}: {'ok' if self.ok else 'FAULTS'} ({figures})"]
        for fault, entry in self.faults.items():
            lines.append(f"  {fault}: {entry['count']} time(s); first: {entry['example']}")
        return "\n".join(lines)
