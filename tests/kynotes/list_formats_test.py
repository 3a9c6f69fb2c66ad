#!/usr/bin/env python3
"""kynotes list --json and --csv, read back by Python's json and csv modules,
give exactly the notes the file holds: numbers, statuses, flags, messages
with quotes, commas, markup and Latin-1 bytes, and times to the last bit.

    list_formats_test.py WORKDIR [EMULATOR...] KYNOTES
"""

import csv
import io
import json
import random
import sys

import kynotes_run

STATUSES = [(b"On", "On"), (b"Off", "Off"), (b"Interval", "Interval")]
MESSAGES = [b"Plain", b'Say "hi", then go', b"a,b,,c", b"<b>&amp;</b>", b"caf\xe9 \xff",
            b"back\\slash", b"inner\ttab", b"'single'", b""]


def make_notes(rng, count, first_line):
    """COUNT notes and their bytes; each note's expected fields, its line included."""
    notes, text, line = [], b"", first_line
    for i in range(count):
        status_bytes, status = rng.choice(STATUSES)
        intervals = [(rng.uniform(-1e4, 1e4), rng.uniform(-1e4, 1e4))
                     for _ in range(rng.randrange(3))]
        message = rng.choice(MESSAGES) + b" %d" % i
        label = rng.random() < 0.5
        block = kynotes_run.note_block(i * 3 - 7, status_bytes, label, message, intervals)
        notes.append({"line": line, "number": i * 3 - 7, "status": status,
                      "suppressLabel": label, "message": message.decode("latin-1"),
                      "intervals": [list(pair) for pair in intervals]})
        text += block
        line += block.count(b"\n")
    return notes, text


def main():
    workdir, kynotes = kynotes_run.setup()
    rng = random.Random(21)
    first, first_text = make_notes(rng, 12, 3)
    second, second_text = make_notes(rng, 5, 6 + first_text.count(b"\n"))
    content = (b"Object one\nBEGIN LBLNOTES\n" + first_text + b"END LBLNOTES\n"
               b"Object two\nbegin lblnotes\n" + second_text + b"end lblnotes\n")
    (workdir / "notes.scn").write_bytes(content)
    sections = [(1, 2, first), (2, 5 + first_text.count(b"\n"), second)]
    checks = kynotes_run.Checks()

    status, out, err = kynotes_run.run(kynotes, workdir, "list", "--json", "notes.scn")
    checks.equal("list --json status and stderr", (0, b""), (status, err))
    document = json.loads(out.decode("utf-8"))
    checks.equal("the JSON file", "notes.scn", document["file"])
    checks.equal("the JSON sections",
                 [{"section": index, "line": line, "closed": True, "notes": notes}
                  for index, line, notes in sections],
                 document["sections"])

    status, out, err = kynotes_run.run(kynotes, workdir, "list", "--csv", "notes.scn")
    checks.equal("list --csv status and stderr", (0, b""), (status, err))
    checks.true("CSV rows end in CR LF",
                out.endswith(b"\r\n") and b"\n" not in out.replace(b"\r\n", b""))
    rows = list(csv.reader(io.StringIO(out.decode("utf-8"), newline="")))
    checks.equal("the CSV header", ["section", "line", "number", "status", "suppress_label",
                                    "message", "intervals"], rows[0])
    expected_rows = []
    for index, _, notes in sections:
        for note in notes:
            times = " ".join(f"{start!r}..{stop!r}" for start, stop in note["intervals"])
            expected_rows.append([str(index), str(note["line"]), str(note["number"]),
                                  note["status"], "1" if note["suppressLabel"] else "0",
                                  note["message"], times])
    parsed = [[*row[:6], " ".join(f"{float(a)!r}..{float(b)!r}" for a, b in
                                  (pair.split("..") for pair in row[6].split()))]
              for row in rows[1:]]
    checks.equal("the CSV rows", expected_rows, parsed)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
