"""Checks a DLL's import table: from Windows' own DLLs only the functions
allowed below, each of which Windows XP SP3's KERNEL32.dll and msvcrt.dll
export (every one dates from Windows 2000 or earlier); from the host's
libraries only their services, by undecorated name, as a host's libraries
export them; nothing from any other DLL (no compiler runtime or threading
DLL). Prints the table it read.

Usage: check_imports.py <dll> [<Markdown file that shows the listing>]"""

import os
import sys
import textwrap

import pe_image

# Why each function of Windows' own DLLs is imported. The only C runtime piece
# linked in beyond the plug-in's own calls is libstdc++'s std::from_chars.
_CONVERSIONS = "libstdc++'s std::from_chars of a double"
_CONSISTENCY = ("libstdc++'s std::from_chars: its internal consistency checks, which no "
                "input reaches")

ALLOWED = {
    "kernel32.dll": {
        "DisableThreadLibraryCalls": "the process-attach entry turns thread notifications off",
    },
    "msvcrt.dll": {
        "fgetc": "the section reader's characters from the host's FILE",
        "ungetc": "the section reader gives its read-ahead character back to the host's FILE",
        "fwrite": "the section writer's blocks to the host's FILE",
        "memcpy": "the plug-in's copies",
        "memmove": _CONVERSIONS,
        "memset": _CONVERSIONS,
        "strlen": "the plug-in's texts",
        "strcmp": "keyword and command matching",
        "strncmp": "keyword and command matching",
        "strcspn": "the section writer copies a message in runs between the bytes it writes as spaces",
        "abort": _CONSISTENCY,
    },
}

# The host's libraries: their services, never the stand-in's test controls.
HOST_LIBRARIES = {"kyutil.dll", "kyutmem.dll", "kyutom.dll"}
HOST_PREFIX = "KyUt"


def main(dll, doc=None):
    table = pe_image.imports(pe_image.load(dll))
    lines = [f"imports of {os.path.basename(dll)}:"]
    for name, functions in table.items():
        lines.append(f"  {name}")
        lines += textwrap.wrap(" ".join(functions), width=76, initial_indent="    ",
                               subsequent_indent="    ")
    print("\n".join(lines))

    faults = pe_image.listing_faults(lines, doc)
    for name, functions in table.items():
        key = name.lower()
        if key in ALLOWED:
            faults += [f"{name}: {f} is not on the allowlist" for f in functions
                       if f not in ALLOWED[key]]
        elif key in HOST_LIBRARIES:
            faults += [f"{name}: {f} is not a host service" for f in functions
                       if not f.startswith(HOST_PREFIX)]
        else:
            faults.append(f"imports {name}")
        faults += [f"{name}: decorated import {f}" for f in functions if "@" in f]
    kernel = next((f for n, f in table.items() if n.lower() == "kernel32.dll"), [])
    if "DisableThreadLibraryCalls" not in kernel:
        faults.append("DisableThreadLibraryCalls is not imported: "
                      "the process-attach entry is not the plug-in's")

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
