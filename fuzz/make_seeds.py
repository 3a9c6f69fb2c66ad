#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/.

commands/: the command sequences of the examples (each object's "send" lines,
with the connection settings in force), the command forms one by one, long
arguments and allocation failures at the first attempts. section/: note
sections: the writer's worked example, the readers' awkward cases, tokens of
78 to 81 characters and beyond. Run it again after changing the examples; it
replaces the seeds it writes and leaves other files alone.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent
EXAMPLES = ROOT.parent / "examples"
MAX_COMMANDS = 16  # kMaxCommands of the drivers

# Connection-flag bits of a command record (command_driver.cpp).
REDRAW_NOW, REDRAW_LIST, FORMAT_REPLIES, ISO_TIMES = 1, 2, 4, 8


def header(fail=0, start_with_list=False, epoch=0, time_quarters=40):
    return bytes([fail, 1 if start_with_list else 0, epoch & 0xFF, time_quarters])


def record(flags, word, args=""):
    text = word + (" " + args if args or word else "")
    return bytes([flags]) + text.encode("latin-1")


def sequence(records, **kw):
    return header(**kw) + b"\x00".join(records[:MAX_COMMANDS])


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r", "t": "\t"}.get(m.group(1), m.group(1)), text)


def example_sequences():
    """One sequence per object and example file, in the order of its sends."""
    for path in sorted(EXAMPLES.glob("*.notes")):
        flags = 0
        by_object = {}
        for line in path.read_text(encoding="latin-1").splitlines():
            words = line.split(" ", 3)
            if words[0] == "conn" and len(words) >= 3:
                bit = {"now": REDRAW_NOW, "queue": REDRAW_LIST, "format": FORMAT_REPLIES}.get(words[1], 0)
                flags = flags | bit if words[2] == "on" else flags & ~bit
            elif words[0] == "timeformat":
                flags = flags | ISO_TIMES if "iso" in line else flags & ~ISO_TIMES
            elif words[0] == "send" and len(words) >= 3:
                args = unescape(words[3]) if len(words) > 3 else ""
                by_object.setdefault(words[1], []).append(record(flags, words[2], args))
        for name, records in by_object.items():
            yield f"example-{path.stem}-{name}", sequence(records)


LONG = "x" * 100
FORMS = [
    ("REGISTERNOTE", '7 "Ground contact"'),
    ("SETNOTEINTERVAL", '7 2 "12.5" "250" "600" "720.25"'),
    ("SETNOTEINTERVAL", '8 3 "1" "2" "3" "4" '),
    ("SETNOTEINTERVAL", "9 0"),
    ("SETALLNOTES", "ON"),
    ("SETNOTELABEL", "7 OFF"),
    ("SETNOTE", "7 interval"),
    ("REMOVENOTE", "8"),
    ("GETNUMNOTES", ""),
    ("LABELNOTES", 'ADD 11 "Battery low"'),
    ("LABELNOTES", 'MODIFY 11 "Battery at 5%"'),
    ("LABELNOTES", "SETSTATE ALL OFF"),
    ("LABELNOTES", "LABELSTATE 11 ON"),
    ("LABELNOTES", 'INTERVALS 11 2 "100" "200" "300" "400"'),
    ("LABELNOTES", "INTERVALS 11 CLEAR"),
    ("LABELNOTES", "DELETE 11"),
    ("LABELNOTES", "DELETE all"),
    ("REMOVEALLNOTES", ""),
]


def command_seeds():
    yield from example_sequences()
    forms = [record(REDRAW_LIST, w, a) for w, a in FORMS]
    yield "forms-queued", sequence(forms)
    yield "forms-now-formatted", sequence([record(REDRAW_NOW | FORMAT_REPLIES, w, a) for w, a in FORMS])
    for fail in (1, 2, 3, 5, 0x81, 0x83):
        yield f"forms-failing-{fail:02x}", sequence(forms, fail=fail)
    yield "long-arguments", sequence([
        record(0, "REGISTERNOTE", f'1 "{LONG}\\n{LONG}"'),
        record(0, "LABELNOTES", f'ADD 2 " {LONG}\r{LONG}"'),
        record(0, "SETNOTEINTERVAL", '1 1 "1e300" "-1e300"'),
        record(0, "SETNOTEINTERVAL", f'2 1 "{"9" * 90}" "0.1234567"'),
        record(0, "REGISTERNOTE", '2147483648 "too big"'),
        record(0, "SETNOTE", "99999999999 ON"),
    ], start_with_list=True, epoch=-7)
    yield "iso-times", sequence([
        record(ISO_TIMES, "SETNOTEINTERVAL", '3 1 "2026-12-18T09:30:00Z" "2026-12-18T10:00:00.5Z"'),
        record(ISO_TIMES | REDRAW_NOW, "LABELNOTES", 'INTERVALS 3 1 "1970-01-01T00:00:00Z" "bad"'),
    ], epoch=100)
    yield "unknown-and-lower-case", sequence([
        record(0, "setnote", "1 ON"), record(0, "SETNOTEX", "1 ON"), record(0, "LABEL", "ADD 1 \"a\""),
        record(0, "", ""), record(0, "REGISTERNOTEX", '1"a"'),
    ])


WORKED = ("\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t7\n\t\t\t\tStatus \t\t\tInterval\n"
          "\t\t\t\tSuppressLabel \t\tOn\n\t\t\t\tMessage \t\t\tGround contact\n"
          "\t\t\t\tBegin Intervals\n\t\t\t\t12.500000 250.000000 \n\t\t\t\t600.000000 720.250000 \n"
          "\t\t\t\tEnd Intervals\n\t\t\tEnd Note\n")


def token(n):
    return "T" * n


def section_seeds():
    yield "worked-example", "\tBegin LblNotes\n" + WORKED + "\tEnd LblNotes\n\tEnd Object\n"
    yield "empty", ""
    yield "comments", "# one\n#BEGIN NOTE\n   #  END LBLNOTES\n#"
    yield "mixed-case", ("begin note\nnoteNumber 3\nstatus on\nsuppresslabel on\nmessage hi There\n"
                         "END NOTE\nEnd LblNotes rest of line\nBEGIN NOTE\n")
    yield "partial-keywords", ("BEGINS NOTES\nNOTENUMBERS 5\nSTATUSES ONWARD\nSUPPRESSLABELS ONX\n"
                               "MESSAGES text\nENDING NOTES\nENDX LBLNOTESX")
    yield "open-notes", ("BEGIN NOTE\nNOTENUMBER 1\nMESSAGE first\nMESSAGE second\nBEGIN NOTE\n"
                         "NOTENUMBER 2\nBEGIN INTERVALS\n1 2\nEND NOTE\n3 4\nend intervals\n"
                         "BEGIN INTERVALS\n5 6\nEND INTERVALS\nEND NOTE\nEND NOTE\nBEGIN NOTE\nEND LBLNOTES\n")
    yield "intervals-without-note", "BEGIN INTERVALS\n1 2\nEND INTERVALS\nEND LBLNOTES\n"
    yield "unterminated-interval-block", "BEGIN NOTE\nBEGIN INTERVALS\n1 2\n3"
    yield "bad-stop-time", "BEGIN NOTE\nBEGIN INTERVALS\n1 x\n# 5\nEND INTERVALS\nEND NOTE\nEND LBLNOTES\n"
    yield "numbers", ("BEGIN NOTE\nNOTENUMBER 2147483647\nEND NOTE\nBEGIN NOTE\nNOTENUMBER 2147483648\n"
                      "END NOTE\nBEGIN NOTE\nNOTENUMBER -2147483648\nNOTENUMBER x\nEND NOTE\nEND LBLNOTES")
    yield "crlf", WORKED.replace("\n", "\r\n") + "END LBLNOTES\r\n"
    yield "message-edges", ("BEGIN NOTE\nMESSAGE\nEND NOTE\nBEGIN NOTE\nMESSAGE \t \r\nEND NOTE\n"
                            "BEGIN NOTE\nMESSAGE a\rb\nEND NOTE\nEND LBLNOTES\n")
    for n in (78, 79, 80, 81, 200):
        yield f"token-{n}", (f"BEGIN NOTE\nNOTENUMBER 1\n{token(n)} STATUS ON\nMESSAGE {token(n)}\n"
                             f"BEGIN {token(n)}\nBEGIN INTERVALS\n{'1' * n} 2\nEND {token(n)}\nEND INTERVALS\n"
                             f"END NOTE\nEND {'L' * n}\nEND LBLNOTES{token(n)}\n")
    yield "huge-times", ("BEGIN NOTE\nBEGIN INTERVALS\n1e300 -1e300\n-1e78 1e999\n0x10 inf\nnan 0.1234567\n"
                         "END INTERVALS\nEND NOTE\nEND LBLNOTES\n")


def write(folder, name, data):
    path = ROOT / "corpus" / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main():
    for name, data in command_seeds():
        write("commands", name, data)
    for name, text in section_seeds():
        write("section", name, text.encode("latin-1"))


if __name__ == "__main__":
    main()
