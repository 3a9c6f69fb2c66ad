"""Checks that a DLL exports exactly the functions that the public header
lists, by undecorated name, at the header's ordinals (KYGX_ORDINAL_<name>),
and prints the table it read.

Usage: check_exports.py <dll> <kygfxutil.h> [<Markdown file that shows the
listing>]"""

import os
import re
import sys

import pe_image

_ORDINAL = re.compile(r"^#define KYGX_ORDINAL_(\w+) (\d+)$", re.M)


def header_exports(header):
    """Returns {ordinal: name} as the header's ordinal macros give them."""
    with open(header, encoding="utf-8") as text:
        return {int(ordinal): name for name, ordinal in _ORDINAL.findall(text.read())}


def main(dll, header, doc=None):
    expected = header_exports(header)
    base, slots, names = pe_image.exports(pe_image.load(dll))
    lines = [f"export table of {os.path.basename(dll)} (ordinal base {base}):"]
    for ordinal in sorted(set(slots) | set(names)):
        lines.append(f"  {ordinal:3d}  {names.get(ordinal, '(no name)'):24s} "
                     f"{slots.get(ordinal, '(no address)')}")
    print("\n".join(lines))

    faults = pe_image.listing_faults(lines, doc)
    if base != 1:
        faults.append(f"ordinal base is {base}, not 1")
    for ordinal in sorted(set(expected) | set(names)):
        want, got = expected.get(ordinal), names.get(ordinal)
        if want != got:
            faults.append(f"ordinal {ordinal}: exported {got!r}, expected {want!r}")
    for ordinal in sorted(set(slots) - set(expected)):
        faults.append(f"ordinal {ordinal} has an address but the plug-in assigns it none")
    for ordinal, kind in sorted(slots.items()):
        if kind != "Export":
            faults.append(f"ordinal {ordinal} is a {kind}, not the plug-in's own code")
    faults += [f"decorated name {name}" for name in names.values() if "@" in name]

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
