"""Checks that a binary is stripped: no debug sections, no COFF symbol table
and no debug directory; its .gnu_debuglink names the debug file beside it,
with that file's CRC-32, and the debug file holds the debug information.
With --no-unwind-tables (the plug-in's DLL, in which nothing throws or
registers them) it must hold no unwind tables (.eh_frame) either; a program
built with exceptions, such as kyhostcheck.exe or kynotes.exe, keeps them. Prints the sizes.

Usage: check_release.py [--no-unwind-tables] <binary>"""

import os
import sys
import zlib

import pe_image

DEBUG_SECTION_PREFIXES = (".debug", ".zdebug", ".stab")


def main(*args):
    no_unwind = args[0] == "--no-unwind-tables"
    dll = args[-1]
    image = pe_image.load(dll)
    names = pe_image.section_names(image)
    symbols = image.FILE_HEADER.NumberOfSymbols
    link = pe_image.debuglink(image)
    print(f"{dll}: {os.path.getsize(dll)} bytes; sections: {' '.join(names)}; "
          f"{symbols} COFF symbols; debug link {link}")

    faults = [f"debug section {n}" for n in names if n.startswith(DEBUG_SECTION_PREFIXES)]
    if no_unwind:
        faults += [f"unwind tables {n}" for n in names if n.startswith(".eh_frame")]
    if symbols:
        faults.append(f"a COFF symbol table of {symbols} symbols")
    if pe_image.directory(image, pe_image.DEBUG_DIRECTORY) != (0, 0):
        faults.append("a debug directory")
    if link is None:
        faults.append("no .gnu_debuglink section")
    else:
        name, crc = link
        debug_file = os.path.join(os.path.dirname(dll), name)
        if name != os.path.basename(dll) + ".debug":
            faults.append(f"the debug link names {name}")
        elif not os.path.exists(debug_file):
            faults.append(f"{debug_file} is missing")
        else:
            with open(debug_file, "rb") as f:
                data = f.read()
            print(f"{debug_file}: {len(data)} bytes")
            if zlib.crc32(data) != crc:
                faults.append(f"{name} does not match the link's CRC-32")
            if ".debug_info" not in pe_image.section_names(pe_image.load(debug_file)):
                faults.append(f"{name} holds no .debug_info")

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
