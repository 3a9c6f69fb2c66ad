"""Checks a DLL's import table: from Windows' own DLLs only the functions
allowed below, each of which Windows XP SP3's KERNEL32.dll and msvcrt.dll
export (every one dates from Windows 2000 or earlier); from each host library
exactly the services that the shipped host header declares for it, by
undecorated name, as a host's libraries export them; nothing from any other
DLL (no compiler runtime or threading DLL). Prints the table it read, which
the Markdown file must show.

Usage: check_imports.py <dll> <Markdown file> <library>:<service>...

The services are those the host header declares, as
tests/header/host_services.cmake reads them (KyUtMem:KyUtMemAlloc ...)."""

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
        "GetModuleHandleA": "the save and the loads find msvcrt.dll's image, to refuse another "
                            "C runtime's FILE",
        "VirtualQuery": "the save and the loads find the module image that holds the host's FILE",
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
HOST_LIBRARIES = ("kyutil.dll", "kyutmem.dll", "kyutom.dll")


def declared_services(services):
    """Returns {host library's DLL, in lower case: set of its services} of
    the <library>:<service> words."""
    declared = {}
    for word in services:
        library, _, name = word.partition(":")
        declared.setdefault(f"{library.lower()}.dll", set()).add(name)
    return declared


def host_faults(table, declared):
    """Each host library's imports against the services the header declares
    for it: none missing on either side."""
    faults = []
    imported = {name.lower(): set(functions) for name, functions in table.items()}
    for library in HOST_LIBRARIES:
        functions = imported.get(library, set())
        wanted = declared.get(library, set())
        faults += [f"{library}: {f} is not declared in the host header" for f in
                   sorted(functions - wanted)]
        faults += [f"{library}: {f} is declared in the host header but not imported" for f in
                   sorted(wanted - functions)]
    return faults


def main(dll, doc, *services):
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
        elif key not in HOST_LIBRARIES:
            faults.append(f"imports {name}")
        faults += [f"{name}: decorated import {f}" for f in functions if "@" in f]
    faults += host_faults(table, declared_services(services))
    kernel = next((f for n, f in table.items() if n.lower() == "kernel32.dll"), [])
    if "DisableThreadLibraryCalls" not in kernel:
        faults.append("DisableThreadLibraryCalls is not imported: "
                      "the process-attach entry is not the plug-in's")

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
