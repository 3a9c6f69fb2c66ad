"""Checks that a DLL exports exactly the plug-in's thirteen functions, by
undecorated name, at their fixed ordinals, and prints the table it read.

Usage: check_exports.py <dll> [<Markdown file that shows the listing>]"""

import os
import sys

import pe_image

# The host finds the plug-in's functions by these names or ordinals.
EXPECTED = {
    1: "KyGxNoteAddItem",
    2: "KyGxNoteInit",
    3: "KyGxNoteSave",
    4: "KyGxNoteLoad",
    5: "KyGxNoteInquireDraw",
    6: "KyGxNoteFreeListElem",
    7: "KyGxNoteListCmp",
    8: "KyGxNoteListFree",
    10: "KyGxNoteRetrieve",
    11: "KyGxNoteSupressLabel",
    12: "KyGxNoteUpdateEpoch",
    13: "KyNoteNewRmtMsgHdlr",
    14: "KyGxNoteOldLoad",
}


def main(dll, doc=None):
    base, slots, names = pe_image.exports(pe_image.load(dll))
    lines = [f"export table of {os.path.basename(dll)} (ordinal base {base}):"]
    for ordinal in sorted(set(slots) | set(names)):
        lines.append(f"  {ordinal:3d}  {names.get(ordinal, '(no name)'):24s} "
                     f"{slots.get(ordinal, '(no address)')}")
    print("\n".join(lines))

    faults = pe_image.listing_faults(lines, doc)
    if base != 1:
        faults.append(f"ordinal base is {base}, not 1")
    for ordinal in sorted(set(EXPECTED) | set(names)):
        want, got = EXPECTED.get(ordinal), names.get(ordinal)
        if want != got:
            faults.append(f"ordinal {ordinal}: exported {got!r}, expected {want!r}")
    for ordinal in sorted(set(slots) - set(EXPECTED)):
        faults.append(f"ordinal {ordinal} has an address but the plug-in assigns it none")
    for ordinal, kind in sorted(slots.items()):
        if kind != "Export":
            faults.append(f"ordinal {ordinal} is a {kind}, not the plug-in's own code")
    faults += [f"decorated name {name}" for name in names.values() if "@" in name]

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
