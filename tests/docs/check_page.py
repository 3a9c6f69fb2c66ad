#!/usr/bin/env python3
"""Runs the examples of a documentation page and fails when any has drifted.

    check_page.py NOTEHOST PAGE WORKDIR [--kynotes KYNOTES] [--expect-fault TEXT]

Every fenced block of PAGE (``` fences) is an example in one of these forms,
taken in page order; any other block fails the check, so that no example goes
unchecked:

  ```notehost      a notehost session: lines that begin with "> " are the
                   script, every other line is what notehost prints, exactly.
                   Each block is one run with --check-leaks (exit status 0).
  ```file NAME     the bytes of file NAME, written before the next block runs.
  ```saved NAME    the bytes that file NAME, written by an earlier block,
                   must hold.
  ```kynotes       kynotes runs (needs --kynotes): a line that begins with
                   "$ kynotes " is a command line, split as a shell splits
                   it, and the lines up to the next one are what it prints
                   (standard output and error as they come), then
                   "(exit status N)" unless the status is 0.

In file and saved blocks every line stands for itself and a newline; \\t, \\r,
\\\\ and \\xHH stand for a tab, a carriage return, a backslash and the byte HH.
All blocks of a page share WORKDIR, which is emptied first, so a block can
read what an earlier one saved. The page must hold at least one block.

With --expect-fault the check of a faulty page passes when it fails and its
report holds TEXT: the checker's own tests.
"""

import difflib
import pathlib
import re
import shlex
import shutil
import subprocess
import sys

# What the check found, printed at the end.
REPORT = []


def report(text):
    REPORT.append(text)

FENCE = re.compile(r"^```(.*)$")
ESCAPE = re.compile(r"\\(t|r|\\|x[0-9A-Fa-f]{2})")
SCRIPT_PREFIX = "> "
COMMAND_PREFIX = "$ kynotes "
EXIT_STATUS = re.compile(r"^\(exit status (\d+)\)$")
# A run that takes longer has hung.
RUN_TIMEOUT_SECONDS = 60


class PageError(Exception):
    pass


class Block:
    def __init__(self, line, info, lines):
        self.line = line  # the page line of the opening fence
        words = info.split()
        self.kind = words[0] if words else ""
        self.args = words[1:]
        self.lines = lines


def read_blocks(page):
    """The page's fenced blocks, in order; an unclosed one is an error."""
    blocks = []
    opened = None
    for number, text in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
        fence = FENCE.match(text)
        if opened is None:
            if fence:
                opened = (number, fence.group(1).strip(), [])
        elif fence and fence.group(1).strip() == "":
            blocks.append(Block(*opened))
            opened = None
        else:
            opened[2].append(text)
    if opened is not None:
        raise PageError(f"{page}:{opened[0]}: the block is never closed")
    return blocks


def decode_bytes(lines):
    def one(match):
        code = match.group(1)
        if code == "t":
            return b"\t"
        if code == "r":
            return b"\r"
        if code == "\\":
            return b"\\"
        return bytes([int(code[1:], 16)])

    out = bytearray()
    for text in lines:
        pos = 0
        for match in ESCAPE.finditer(text):
            out += text[pos : match.start()].encode("latin-1")
            out += one(match)
            pos = match.end()
        out += text[pos:].encode("latin-1") + b"\n"
    return bytes(out)


def show_bytes(data):
    """Bytes in the blocks' own notation, one line per line."""
    text = []
    for byte in data:
        if byte == 0x0A:
            text.append("\n")
        elif byte == 0x09:
            text.append("\\t")
        elif byte == 0x0D:
            text.append("\\r")
        elif byte == 0x5C:
            text.append("\\\\")
        elif 0x20 <= byte < 0x7F:
            text.append(chr(byte))
        else:
            text.append(f"\\x{byte:02x}")
    return "".join(text).splitlines()


def differs(where, expected, actual):
    diff = difflib.unified_diff(expected, actual, "page", "actual", lineterm="")
    report(f"{where}: differs from the page:\n" + "\n".join(diff))
    return True


def run_session(notehost, workdir, where, block):
    script = [t[len(SCRIPT_PREFIX) :] for t in block.lines if t.startswith(SCRIPT_PREFIX)]
    expected = [t for t in block.lines if not t.startswith(SCRIPT_PREFIX)]
    if not script:
        report(f"{where}: a notehost block without a script line")
        return True
    (workdir / "example.notes").write_text("\n".join(script) + "\n", encoding="latin-1")
    run = subprocess.run(
        [notehost, "--check-leaks", "example.notes"],
        cwd=workdir,
        capture_output=True,
        timeout=RUN_TIMEOUT_SECONDS,
    )
    failed = False
    if run.returncode != 0 or run.stderr:
        report(f"{where}: notehost exited with {run.returncode}:\n"
              + run.stderr.decode("latin-1"))
        failed = True
    actual = run.stdout.decode("latin-1").replace("\r\n", "\n").splitlines()
    if actual != expected:
        failed = differs(where, expected, actual)
    return failed


def run_kynotes(kynotes, workdir, where, block):
    if kynotes is None:
        report(f"{where}: a kynotes block, and no --kynotes given")
        return True
    runs = []  # each command line with the lines it must print
    for text in block.lines:
        if text.startswith(COMMAND_PREFIX):
            runs.append((shlex.split(text[len(COMMAND_PREFIX) :]), []))
        elif runs:
            runs[-1][1].append(text)
        else:
            report(f"{where}: a kynotes block whose first line is no command")
            return True
    failed = False
    for args, expected in runs:
        run = subprocess.run([kynotes, *args], cwd=workdir, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=RUN_TIMEOUT_SECONDS)
        actual = run.stdout.decode("latin-1").replace("\r\n", "\n").splitlines()
        if run.returncode != 0:
            actual.append(f"(exit status {run.returncode})")
        if actual != expected:
            failed = differs(f"{where}: kynotes {shlex.join(args)}", expected, actual)
    return failed


def check_file(workdir, where, block):
    if len(block.args) != 1 or "/" in block.args[0]:
        report(f"{where}: a {block.kind} block names one file in the work folder")
        return True
    path = workdir / block.args[0]
    data = decode_bytes(block.lines)
    if block.kind == "file":
        path.write_bytes(data)
        return False
    if not path.exists():
        report(f"{where}: no earlier block wrote {block.args[0]}")
        return True
    actual = path.read_bytes()
    if actual != data:
        return differs(where, show_bytes(data), show_bytes(actual))
    return False


def check(notehost, kynotes, page, workdir):
    """Runs every example of the page; true when all agree."""
    shutil.rmtree(workdir, ignore_errors=True)
    workdir.mkdir(parents=True)
    blocks = read_blocks(page)
    if not blocks:
        raise PageError(f"{page}: no examples found")
    failures = 0
    for block in blocks:
        where = f"{page}:{block.line}"
        if block.kind == "notehost" and not block.args:
            failed = run_session(notehost, workdir, where, block)
        elif block.kind == "kynotes" and not block.args:
            failed = run_kynotes(kynotes, workdir, where, block)
        elif block.kind in ("file", "saved"):
            failed = check_file(workdir, where, block)
        else:
            report(f"{where}: a block that is no example form: ```{block.kind}")
            failed = True
        failures += failed
    report(f"{page}: {len(blocks) - failures} of {len(blocks)} examples agree")
    return failures == 0


def main():
    args = sys.argv[1:]
    options = {}
    while len(args) > 3 and args[-2] in ("--kynotes", "--expect-fault"):
        options[args[-2]] = args[-1]
        args = args[:-2]
    if len(args) != 3:
        raise SystemExit(__doc__)
    expected_fault = options.get("--expect-fault")
    notehost = str(pathlib.Path(args[0]).resolve())
    kynotes = options.get("--kynotes")
    if kynotes is not None:
        kynotes = str(pathlib.Path(kynotes).resolve())
    page, workdir = pathlib.Path(args[1]), pathlib.Path(args[2])
    try:
        agrees = check(notehost, kynotes, page, workdir)
    except PageError as error:
        report(str(error))
        agrees = False
    print("\n".join(REPORT))
    if expected_fault is None:
        return 0 if agrees else 1
    if agrees or not any(expected_fault in text for text in REPORT):
        print(f"expected the check to fail with: {expected_fault}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
