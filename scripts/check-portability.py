#!/usr/bin/env python3
"""Fails when code that an Android build keeps uses an interface only the desktop has.

Only the back ends (platform/backend/), the application (app/), the desktop SDK providers
(platform/sdk/Local*) and the packaging tools may lock files, handle signals, read desktop environment
variables, look users up or include X11/Wayland headers: those are the places docs/android.md says a port
replaces. Everything else must compile and behave the same on Android.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = ("core", "persistence", "localization", "services", "audio", "context", "ui", "collectors",
           "gameplay", "shop", "effects", "scenes", "platform")
ALLOWED = (re.compile(r"^platform/backend/"), re.compile(r"^platform/sdk/Local[^/]*$"))

DESKTOP_VARS = r"(HOME|USER|DISPLAY|WAYLAND_DISPLAY|XDG_[A-Z_]+|LANG|LANGUAGE|LC_[A-Z_]+)"
RULES = [
    (re.compile(r"\b(flock|lockf)\s*\(|\bF_SETLKW?\b|\bF_OFD_SETLKW?\b"), "POSIX file locking"),
    (re.compile(r"\b(signal|raise)\s*\(\s*(SIG|std::SIG)|\bsigaction\b|<csignal>|<signal\.h>"), "signals"),
    (re.compile(r"getenv\s*\(\s*\"" + DESKTOP_VARS + r"\""), "a desktop environment variable"),
    (re.compile(r"<pwd\.h>|\bgetpw(uid|nam)\s*\("), "the user database"),
    (re.compile(r"<X11/|<wayland-"), "X11 or Wayland"),
]


def strip_comments(line):
    return line.split("//", 1)[0]


def main():
    failures = []
    for top in SOURCES:
        for dirpath, _dirs, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), ROOT)
                if any(p.search(rel) for p in ALLOWED):
                    continue
                with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        code = strip_comments(line)
                        for pattern, what in RULES:
                            if pattern.search(code):
                                failures.append(f"{rel}:{number}: uses {what}, which only the back ends, the "
                                                f"app and the desktop SDK providers may: {line.strip()}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} desktop-only call(s) outside the front end (docs/android.md)")
        return 1
    print("portability: no desktop-only interface outside the back ends, the app and the desktop providers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
