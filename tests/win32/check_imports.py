"""Checks that a DLL imports only from Windows' own DLLs and the host's
libraries (no compiler runtime DLL), every function by its undecorated name
(a host's libraries export plain names, as the plug-in does), and that its
process-attach entry is the plug-in's own: the one that calls
DisableThreadLibraryCalls.

Usage: check_imports.py <objdump> <dll>"""

import re
import sys

import pe_dump

# Windows' own DLLs the C and C++ code may need, and the host's libraries.
ALLOWED = re.compile(r"^(kernel32|msvcrt|user32|advapi32|ntdll|api-ms-win-[a-z0-9-]+"
                     r"|kyutil|kyutmem|kyutom)\.dll$", re.IGNORECASE)


def main(objdump, dll):
    table = pe_dump.imports(pe_dump.private_headers(objdump, dll))
    print(f"imports of {dll}:")
    for name, functions in table.items():
        print(f"  {name} ({len(functions)} functions)")

    faults = [f"imports {name}" for name in table if not ALLOWED.match(name)]
    faults += [f"{name}: decorated import {function}"
               for name, functions in table.items() for function in functions if "@" in function]
    kernel = next((f for n, f in table.items() if n.lower() == "kernel32.dll"), [])
    if "DisableThreadLibraryCalls" not in kernel:
        faults.append("DisableThreadLibraryCalls is not imported: "
                      "the process-attach entry is not the plug-in's")

    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
