"""Checks, in the DLL's link map, that the process-attach entry DllMain@12
came from the plug-in's own object and not from the runtime's default one
(which the linker takes silently when the plug-in's signature is off).

Usage: check_entry.py <link map> <object file name>"""

import re
import sys

# An input section with the object it came from; a long section name puts
# the address, size and object on a line of their own.
_INPUT_SECTION = re.compile(r"^ (?:\S+)?\s+0x[0-9a-f]+\s+0x[0-9a-f]+ (\S+)$")
_ENTRY_SYMBOL = re.compile(r"^\s+0x[0-9a-f]+\s+_?DllMain@12$")


def main(link_map, object_name):
    origins = []
    current = None
    with open(link_map, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if m := _INPUT_SECTION.match(line):
                current = m.group(1)
            elif _ENTRY_SYMBOL.match(line):
                origins.append(current)
    print(f"DllMain@12 defined by: {origins}")
    if len(origins) != 1 or not origins[0] or not origins[0].endswith(object_name):
        print(f"FAULT: the process-attach entry is not the one of {object_name}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
