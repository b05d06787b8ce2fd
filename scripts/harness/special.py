"""The special files the damage part puts where the game and the save tool expect regular files."""

import os
import shutil
from dataclasses import dataclass, field

from common import BACKUP_NAME, FIXTURES, ROOT, SAVE_NAME, check_save, game_argv, run, write

GOOD = os.path.join(FIXTURES, "small.dat")


def fifo(path):
    os.mkfifo(path)


def directory(path):
    os.mkdir(path)


def link_to(target):
    return lambda path: os.symlink(target, path)


def link_to_itself(path):
    os.symlink(os.path.basename(path), path)


def good_copy(path):
    shutil.copyfile(GOOD, path)


@dataclass
class Case:
    name: str
    files: dict  # name in the data directory (or "script", "assets/<name>") -> how to make it
    codes: tuple = (0,)  # the exit codes the game may give
    tool: int = None  # what `dragonegg-save check` gives on the save, when it is one of the special files
    save_reads: bool = True  # the game's quit leaves a save that reads
    extra: dict = field(default_factory=dict)

    def run(self, programs, work, found):
        base = os.path.join(work, "special")
        shutil.rmtree(base, ignore_errors=True)
        data = os.path.join(base, "data")
        os.makedirs(data)
        shutil.copyfile(GOOD, os.path.join(base, "good.dat"))
        script = os.path.join(base, "quit.txt")
        write(script, "frames 2\nquit\n")
        env = dict(os.environ)
        for name, make in self.files.items():
            if name == "script":
                script = os.path.join(base, "special-script")
                make(script)
            elif name.startswith("assets/"):
                assets = os.path.join(base, "assets")
                if not os.path.isdir(assets):
                    shutil.copytree(os.path.join(ROOT, "assets"), assets)
                path = os.path.join(assets, name[len("assets/"):])
                os.unlink(path)
                make(path)
                env["DRAGONEGG_ASSETS"] = assets
            else:
                make(os.path.join(data, name))
        save = os.path.join(data, SAVE_NAME)
        if self.tool is not None:
            r, reason = check_save(programs, save)
            found.count("special files through the tool")
            found.expect(r.code == self.tool and (r.code == 0 or reason), "the save tool on a special file",
                         f"{self.name}: {r.describe()} {reason[:200]}")
        r = run(game_argv(programs, data, script), 30, env=env)
        found.count("special files through the game")
        if not found.expect(not r.hung and r.code in self.codes, "the game on a special file",
                            f"{self.name}: {r.describe()}; {r.err.strip()[-300:]}"):
            return
        if r.code == 2:
            found.expect(len(r.lines) == 1, "a refused script took more than one line", self.name)
        if self.save_reads and r.code == 0:
            saved, reason = check_save(programs, save)
            found.expect(saved.code == 0, "no save that reads after a special file", f"{self.name}: {reason}")


CASES = [
    Case("the save is a named pipe", {SAVE_NAME: fifo}, tool=1),
    Case("the save is a directory", {SAVE_NAME: directory}, tool=1),
    Case("the save is a link to a good save", {SAVE_NAME: link_to("../good.dat")}, tool=0),
    Case("the save is a link to nothing", {SAVE_NAME: link_to("../missing.dat")}, tool=1),
    Case("the save is a link into a missing folder", {SAVE_NAME: link_to("../nowhere/missing.dat")}, tool=1,
         save_reads=False),
    Case("the save is a link to itself", {SAVE_NAME: link_to_itself}, tool=1, save_reads=False),
    Case("the save is a link to /dev/zero", {SAVE_NAME: link_to("/dev/zero")}, tool=1),
    Case("the backup is a named pipe", {SAVE_NAME: good_copy, BACKUP_NAME: fifo}),
    Case("the backup is a link to /dev/zero", {SAVE_NAME: good_copy, BACKUP_NAME: link_to("/dev/zero")}),
    Case("both are named pipes", {SAVE_NAME: fifo, BACKUP_NAME: fifo}, tool=1),
    Case("the adverts' settings are a named pipe", {"ads.json": fifo}),
    Case("the adverts' settings are a directory", {"ads.json": directory}),
    Case("the adverts' settings are a link to /dev/zero", {"ads.json": link_to("/dev/zero")}),
    Case("the analytics log is a named pipe", {"analytics.jsonl": fifo}),
    Case("the analytics log is a directory", {"analytics.jsonl": directory}),
    Case("the leaderboard is a named pipe", {"leaderboard-dragonegg.feedamount.json": fifo}),
    Case("the lock is a named pipe", {".lock": fifo}),
    Case("the lock is a directory", {".lock": directory}),
    Case("the script is a named pipe", {"script": fifo}, codes=(2,)),
    Case("the script is a directory", {"script": directory}, codes=(2,)),
    Case("the script is /dev/zero", {"script": link_to("/dev/zero")}, codes=(2,)),
    Case("the egg catalogue is a named pipe", {"assets/eggs.json": fifo}, codes=(0, 1), save_reads=False),
    Case("the translations are /dev/zero", {"assets/translations.json": link_to("/dev/zero")}, codes=(0, 1),
         save_reads=False),
    Case("the sound settings are a directory", {"assets/AudioManagementSettings.json": directory}, codes=(0, 1),
         save_reads=False),
]
