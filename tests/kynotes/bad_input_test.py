#!/usr/bin/env python3
"""kynotes on what it cannot read or must not write: a file of 1 GiB is
refused without being read (memory stays flat), fmt leaves a read-only file
alone, and a file fmt rewrites keeps its mode. Each refusal is exit status 2
with one line naming the file, and changes no file.

    bad_input_test.py WORKDIR [EMULATOR...] KYNOTES
"""

import os
import resource
import stat
import sys

import kynotes_run

# The peak memory the refusals may take, far below the file's size.
MEMORY_LIMIT_KIB = 64 * 1024
UNTIDY = b"Object\nBEGIN LBLNOTES\n Begin Note\n NoteNumber 1\n Message Hi\n End Note\nEND LBLNOTES\n"


def main():
    workdir, kynotes = kynotes_run.setup()
    native = len(kynotes) == 1  # no emulator: its memory is kynotes' own
    checks = kynotes_run.Checks()

    huge = workdir / "huge.scn"
    with open(huge, "wb") as file:  # sparse: the disk holds next to nothing
        file.write(UNTIDY)
        file.truncate(1 << 30)
    for command in ("check", "fmt", "list"):
        status, out, err = kynotes_run.run(kynotes, workdir, command, "huge.scn")
        checks.equal(f"{command} of 1 GiB: status and output", (2, b""), (status, out))
        checks.true(f"{command} of 1 GiB names the file and its size: {err!r}",
                    err.startswith(b"kynotes: huge.scn: 1073741824 bytes, more than"))
    checks.equal("the 1 GiB file unchanged", 1 << 30, huge.stat().st_size)
    if native:
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        checks.true(f"memory flat: {peak} KiB at the peak", peak < MEMORY_LIMIT_KIB)

    locked = workdir / "locked.scn"
    locked.write_bytes(UNTIDY)
    locked.chmod(0o444)
    status, out, err = kynotes_run.run(kynotes, workdir, "fmt", "locked.scn")
    checks.equal("fmt of a read-only file", (2, b"", b"kynotes: locked.scn: no permission to "
                 b"write it (its mode is read-only); not changed\n"),
                 (status, out, err.replace(b"\r\n", b"\n")))
    checks.equal("the read-only file unchanged", UNTIDY, locked.read_bytes())
    status, out, _ = kynotes_run.run(kynotes, workdir, "fmt", "--check", "locked.scn")
    checks.equal("fmt --check reads a read-only file", (1, b"locked.scn"), (status, out.strip()))

    if native and os.name == "posix":
        kept = workdir / "kept.scn"
        kept.write_bytes(UNTIDY)
        kept.chmod(0o640)
        status, _, err = kynotes_run.run(kynotes, workdir, "fmt", "kept.scn")
        checks.equal("fmt rewrites", (0, b""), (status, err))
        checks.true("the file is rewritten", kept.read_bytes() != UNTIDY)
        checks.equal("its mode kept", 0o640, stat.S_IMODE(kept.stat().st_mode))
        checks.equal("nothing left beside it", ["huge.scn", "kept.scn", "locked.scn"],
                     sorted(p.name for p in workdir.iterdir()))
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
