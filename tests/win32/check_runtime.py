"""Checks, in the DLL's link map, which pieces of the compiler's runtime were
linked in: no threading library, no unwinder and none of libstdc++'s
exception, terminate or RTTI support, so that nothing can throw, unwind into
the host or end it through std::terminate. Prints the runtime members linked.

Usage: check_runtime.py <link map>"""

import re
import sys

import pe_image

# "path/libstdc++.a(member.o)" at the start of a line of the map's list of
# archive members and the reasons they were included.
_MEMBER = re.compile(r"^(\S*?lib([\w+-]+)\.a)\(([^)]+)\)")
RUNTIME_LIBRARIES = {"stdc++", "supc++", "gcc", "gcc_eh", "pthread", "winpthread"}
FORBIDDEN_LIBRARIES = {"gcc_eh", "pthread", "winpthread"}
# libstdc++'s exception, terminate and type-information objects.
FORBIDDEN_MEMBERS = re.compile(r"^(eh_\w+|vterminate|tinfo\w*|\w*class_type_info)\.o$")


def main(link_map):
    members = []
    in_list = False
    with open(link_map, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("Archive member included"):
                in_list = True
            elif in_list and line.startswith(("Discarded input sections", "Memory Configuration")):
                break
            elif in_list and (m := _MEMBER.match(line)):
                if m.group(2) in RUNTIME_LIBRARIES:
                    members.append((m.group(2), m.group(3)))
    print("compiler runtime linked in:")
    for library, member in members:
        print(f"  lib{library}.a({member})")

    faults = [f"lib{library}.a({member}) is linked in" for library, member in members
              if library in FORBIDDEN_LIBRARIES or FORBIDDEN_MEMBERS.match(member)]
    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
