"""What the Python tests of kynotes share: running it, and writing sections.

Each test is run as  TEST.py WORKDIR [EMULATOR...] KYNOTES : the program
last, after the words that run it (wine, in the Win32 build).
"""

import pathlib
import shutil
import subprocess
import sys

# A run that takes longer has hung.
TIMEOUT_SECONDS = 120


def setup():
    """The work folder, emptied, and the command that runs kynotes."""
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    workdir = pathlib.Path(sys.argv[1])
    shutil.rmtree(workdir, ignore_errors=True)
    workdir.mkdir(parents=True)
    *emulator, program = sys.argv[2:]
    return workdir, [*emulator, str(pathlib.Path(program).resolve())]


def run(command, workdir, *args):
    """Runs kynotes with ARGS in WORKDIR; its status, stdout and stderr (bytes)."""
    done = subprocess.run(
        [*command, *args], cwd=workdir, capture_output=True, timeout=TIMEOUT_SECONDS
    )
    return done.returncode, done.stdout, done.stderr


def note_block(number, status, label, message, intervals):
    """A note block in bytes, in a hand-written form (one tab, spaces)."""
    lines = [b"Begin Note", b"NoteNumber %d" % number, b"Status " + status,
             b"SuppressLabel " + (b"On" if label else b"Off"), b"Message " + message]
    if intervals:
        lines.append(b"Begin Intervals")
        lines += [repr(start).encode() + b" " + repr(stop).encode() for start, stop in intervals]
        lines.append(b"End Intervals")
    lines.append(b"End Note")
    return b"".join(b"\t" + line + b"\n" for line in lines)


class Checks:
    """Collects failed checks and reports them all at the end."""

    def __init__(self):
        self.failures = []

    def equal(self, what, expected, actual):
        if expected != actual:
            self.failures.append(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")

    def true(self, what, condition):
        if not condition:
            self.failures.append(what)

    def finish(self):
        for failure in self.failures:
            print("FAILED " + failure)
        return 1 if self.failures else 0
