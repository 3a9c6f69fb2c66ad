#!/usr/bin/env python3
"""kynotes timeline: the SVG is well-formed XML whatever the messages hold
(markup, quotes, ampersands cannot break or inject into it), each note is a
row with its <title>, long labels end in an ellipsis, the axis has round
ticks, and rsvg-convert, where it is installed, renders it at its size.

    timeline_test.py WORKDIR [EMULATOR...] KYNOTES
"""

import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import kynotes_run

SVG = "{http://www.w3.org/2000/svg}"
HOSTILE = [b'</text><script>alert("x")</script>', b'a & b "c" <d>', b"]]> caf\xe9",
           b"A long message that goes on well past what a label can hold"]


def main():
    workdir, kynotes = kynotes_run.setup()
    blocks = b"".join(
        kynotes_run.note_block(i + 1, b"Interval", False, message, [(10.0 * i, 10.0 * i + 25)])
        for i, message in enumerate(HOSTILE))
    blocks += kynotes_run.note_block(9, b"On", False, b"Always", [])
    blocks += kynotes_run.note_block(10, b"Off", False, b"Never", [])
    (workdir / "notes.scn").write_bytes(b"Object\nBEGIN LBLNOTES\n" + blocks + b"END LBLNOTES\n")
    checks = kynotes_run.Checks()

    status, out, err = kynotes_run.run(kynotes, workdir, "timeline", "notes.scn", "--svg",
                                       "notes.svg", "--from", "0", "--to", "100")
    checks.equal("timeline status and output", (0, b"", b""), (status, out, err))
    root = ElementTree.parse(workdir / "notes.svg").getroot()
    checks.equal("the root", SVG + "svg", root.tag)
    checks.equal("elements beside the drawing's own", set(),
                 {e.tag for e in root.iter()} - {SVG + t for t in ("svg", "rect", "line", "text",
                                                                    "g", "title")})
    rows = root.findall(SVG + "g")
    checks.equal("one row per note", 6, len(rows))
    labels = [row.find(SVG + "text").text for row in rows]
    checks.equal("the labels, escaped and cut",
                 [m.decode("latin-1") for m in HOSTILE[:3]]
                 + ["A long message that goes on well past\u2026", "Always", "Never"], labels)
    checks.true("each row's title names its note and line",
                all(row.find(SVG + "title").text.startswith(f"note {n}, line ")
                    for row, n in zip(rows, [1, 2, 3, 4, 9, 10])))
    ticks = [t.text for t in root.findall(SVG + "text") if t.get("text-anchor") == "middle"]
    checks.equal("round ticks over --from 0 --to 100", ["0", "20", "40", "60", "80", "100"], ticks)
    never = rows[5].find(SVG + "rect")
    checks.true("a note that never shows is a faint bar", float(never.get("fill-opacity")) < 0.5)

    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", "-o", workdir / "notes.png", workdir / "notes.svg"],
                       check=True, timeout=kynotes_run.TIMEOUT_SECONDS)
        png = (workdir / "notes.png").read_bytes()
        checks.equal("a PNG of the SVG's size", (int(root.get("width")), int(root.get("height"))),
                     struct.unpack(">II", png[16:24]))
    else:
        print("rsvg-convert is not installed: the picture is not rendered")
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
