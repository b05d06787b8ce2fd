"""A full disk and a read-only data directory: the game plays on, the save it had stays, the log says why.

The disk is a 64 KiB tmpfs in a mount namespace of the harness's own (`unshare -m` as root, else
`unshare -Urm` in a user namespace): a first run leaves a save there, the rest is filled, and a second run
taps and saves for a few minutes of game time; then the same tmpfs remounted read-only. Where no namespace
can be had, the read-only directory is one without write permission (for a user that is not root). A file
size limit (RLIMIT_FSIZE) below the save's size is tried everywhere: the write that would pass it fails.
"""

import json
import os
import resource
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import SAVE_NAME, Findings, Programs, check_save, game_argv, run, scratch, write  # noqa: E402

TAPS = "".join("tap-object PlayerEgg\nwait 1\n" for _ in range(200)) + "quit\n"


def first_save(programs, data, work):
    script = os.path.join(work, "quit.txt")
    write(script, "frames 2\nquit\n")
    r = run(game_argv(programs, data, script), 60)
    with open(os.path.join(data, SAVE_NAME), "rb") as f:
        return r, f.read()


def play_on(programs, data, work, found, why, mode):
    """Taps and saves over `data` where nothing can be written; the old save must stay as it was."""
    with open(os.path.join(data, SAVE_NAME), "rb") as f:
        before = f.read()
    script = os.path.join(work, "taps.txt")
    if not os.path.exists(script):
        write(script, TAPS)
    r = run(game_argv(programs, data, script), 120)
    found.count(f"{mode} runs")
    found.expect(r.code == 0, f"the game did not play on with {mode}", r.describe() + " " + r.err.strip()[-300:])
    with open(os.path.join(data, SAVE_NAME), "rb") as f:
        found.expect(f.read() == before, f"the save changed with {mode}")
    found.expect("could not be saved" in r.err and why in r.err.lower(),
                 f"the log does not say why nothing was saved ({mode})",
                 next((line for line in r.lines if "saved" in line.lower() and "Saved" not in line), r.err[-200:]))
    saved, reason = check_save(programs, os.path.join(data, SAVE_NAME))
    found.expect(saved.code == 0, f"the save does not read after {mode}", reason)


def fill(directory):
    """Fills the filesystem that holds `directory` to the last byte."""
    fd = os.open(os.path.join(directory, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        for size in (4096, 512, 1):
            try:
                while True:
                    os.write(fd, b"\0" * size)
            except OSError:
                pass
    finally:
        os.close(fd)


def inner(build, work):
    """In a mount namespace of its own: the tmpfs cases. Prints the findings as JSON."""
    programs = Programs(build)
    found = Findings("disk")
    data = os.path.join(work, "tmpfs")
    os.mkdir(data)
    subprocess.run(["mount", "--make-rprivate", "/"], check=False)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", data], capture_output=True)
    if mounted.returncode != 0:
        found.figures["tmpfs"] = "cannot mount: " + mounted.stderr.decode().strip()
    else:
        r, _ = first_save(programs, data, work)
        found.expect(r.code == 0, "the first run on a small tmpfs failed", r.err[-300:])
        fill(data)
        play_on(programs, data, work, found, "no space left on device", "a full disk")
        subprocess.run(["mount", "-o", "remount,ro", data], check=True)
        play_on(programs, data, work, found, "read-only file system", "a read-only disk")
        subprocess.run(["umount", data], check=False)
    print(json.dumps({"figures": found.figures, "faults": found.faults}))


def in_namespace(programs, work, found):
    for prefix in (["unshare", "-m"] if os.geteuid() == 0 else [], ["unshare", "-Urm"]):
        if not prefix or not shutil.which("unshare"):
            continue
        r = run(prefix + [sys.executable, os.path.abspath(__file__), programs.build, work], 600)
        if r.code == 0 and r.out.strip():
            result = json.loads(r.out.strip().splitlines()[-1])
            if "tmpfs" in result["figures"]:
                continue  # this namespace cannot mount; try the next
            found.figures.update(result["figures"])
            for fault, entry in result["faults"].items():
                found.faults[fault] = entry
            found.figures["namespace"] = " ".join(prefix)
            return True
    return False


def without_permission(programs, work, found):
    data = os.path.join(work, "readonly")
    os.mkdir(data)
    first_save(programs, data, work)
    os.chmod(data, 0o555)
    try:
        play_on(programs, data, work, found, "permission denied", "a directory without write permission")
    finally:
        os.chmod(data, 0o755)


def file_size_limit(programs, work, found):
    data = os.path.join(work, "fsize")
    os.mkdir(data)
    _, save = first_save(programs, data, work)
    limit = len(save) // 2

    def limited():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    script = os.path.join(work, "taps.txt")
    write(script, TAPS)
    r = run(game_argv(programs, data, script), 120, preexec=limited)
    found.count("file size limit runs")
    found.expect(r.code == 0, "the game did not play on under a file size limit", r.describe())
    with open(os.path.join(data, SAVE_NAME), "rb") as f:
        found.expect(f.read() == save, "the save changed under a file size limit")
    found.expect("could not be saved" in r.err, "the log does not say why nothing was saved (file size limit)",
                 r.err.strip()[-200:])


def run_part(programs):
    found = Findings("disk")
    with scratch("disk") as work:
        if not in_namespace(programs, work, found):
            found.figures["tmpfs"] = "no mount namespace here"
            if os.geteuid() != 0:
                without_permission(programs, work, found)
        file_size_limit(programs, work, found)
    return found


if __name__ == "__main__":
    inner(sys.argv[1], sys.argv[2])
