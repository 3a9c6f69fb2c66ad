"""Checks the DLL's start-up: its entry point is the plug-in's own DllMain@12
(from the named object, which the link map shows), called by the loader
directly; the DLL has no TLS directory and no .tls section, so Windows lets it
turn thread notifications off; and it has no static constructors or
destructors, which nothing would run without the C runtime's start-up code.

Usage: check_entry.py <dll> <link map> <object file name>"""

import re
import sys

import pe_image

# An input section with the object it came from; a long section name puts
# the address, size and object on a line of their own.
_INPUT_SECTION = re.compile(r"^ (\S+)?\s+0x[0-9a-f]+\s+0x[0-9a-f]+ (\S+)$")
_ENTRY_SYMBOL = re.compile(r"^\s+0x([0-9a-f]+)\s+_?DllMain@12$")
# Input sections that hold static constructors and destructors.
_CONSTRUCTORS = re.compile(r"^\.(ctors|dtors|init_array|fini_array)|^\.CRT\$X[CIPT]")


def read_map(link_map):
    """Returns ([(object, address) of each DllMain@12], [constructor sections])."""
    entries, constructors = [], []
    current = section = None
    with open(link_map, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if m := _INPUT_SECTION.match(line):
                section = m.group(1) or section
                current = m.group(2)
                if section and _CONSTRUCTORS.match(section):
                    constructors.append(f"{section} of {current}")
            elif re.match(r"^ \S+$", line):  # a long input section name alone
                section = line.strip()
            elif m := _ENTRY_SYMBOL.match(line):
                entries.append((current, int(m.group(1), 16)))
    return entries, constructors


def main(dll, link_map, object_name):
    image = pe_image.load(dll)
    entries, constructors = read_map(link_map)
    entry_point = image.OPTIONAL_HEADER.ImageBase + image.OPTIONAL_HEADER.AddressOfEntryPoint
    tls = pe_image.directory(image, pe_image.TLS_DIRECTORY)
    print(f"entry point 0x{entry_point:08x}; DllMain@12 defined by: "
          f"{[(o, hex(a)) for o, a in entries]}")
    print(f"TLS directory (RVA, size): {tls}; sections: {' '.join(pe_image.section_names(image))}")

    faults = []
    if len(entries) != 1 or not entries[0][0] or not entries[0][0].endswith(object_name):
        faults.append(f"DllMain@12 is not the one of {object_name}")
    elif entries[0][1] != entry_point:
        faults.append("the entry point is not DllMain@12: the loader calls other start-up code")
    if tls != (0, 0):
        faults.append("the DLL has a TLS directory")
    if ".tls" in pe_image.section_names(image):
        faults.append("the DLL has a .tls section")
    faults += [f"static constructor or destructor: {c}" for c in constructors]

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
