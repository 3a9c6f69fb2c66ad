"""The export and import tables of a PE file, as objdump -p reports them."""

import re
import subprocess

# "[   0] +base[   1] 14c0 Export RVA": one slot of the export address table.
_ADDRESS_SLOT = re.compile(r"^\s*\[\s*(\d+)\] \+base\[\s*(\d+)\] ([0-9a-f]+) (\w+) RVA")
# "[   0] KyGxNoteAddItem": one name, by its slot of the export address table.
_NAME_ENTRY = re.compile(r"^\s*\[\s*(\d+)\] (\S+)$")
# "3f3a4	  291  DisableThreadLibraryCalls": one imported function.
_IMPORT_ENTRY = re.compile(r"^\s*[0-9a-f]+\s+\d+\s+(\S+)")


def private_headers(objdump, path):
    """Returns the text of `objdump -p path`; raises when objdump fails."""
    return subprocess.run([objdump, "-p", path], check=True, capture_output=True,
                          text=True).stdout


def exports(text):
    """Returns (ordinal base, {ordinal: kind of address}, {ordinal: name})."""
    base = None
    slots = {}
    names = {}
    section = None
    for line in text.splitlines():
        if line.startswith("Ordinal Base"):
            base = int(line.split()[-1])
        elif line.startswith("Export Address Table -- "):
            section = "slots"
        elif line.startswith("[Ordinal/Name Pointer] Table"):
            section = "names"
        elif not line.strip():
            section = None
        elif section == "slots" and (m := _ADDRESS_SLOT.match(line)):
            slots[int(m.group(2))] = m.group(4)
        elif section == "names" and (m := _NAME_ENTRY.match(line)):
            names[int(m.group(1)) + (base or 0)] = m.group(2)
    return base, slots, names


def imports(text):
    """Returns {DLL name: [imported function names]} in the file's order."""
    table = {}
    current = None
    for line in text.splitlines():
        if line.strip().startswith("DLL Name:"):
            current = table.setdefault(line.split(":", 1)[1].strip(), [])
        elif not line.strip():
            current = None
        elif current is not None and (m := _IMPORT_ENTRY.match(line)):
            current.append(m.group(1))
    return table
