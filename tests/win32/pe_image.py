"""The tables of a PE image that the DLL checks read, through pefile."""

import struct

import pefile

# Data directory slots of the optional header.
TLS_DIRECTORY = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_TLS"]
DEBUG_DIRECTORY = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DEBUG"]

# One COFF symbol table record; the string table follows the records.
_SYMBOL_SIZE = 18


def load(path):
    """Returns the parsed image; raises pefile.PEFormatError on a bad file."""
    return pefile.PE(path)


def exports(image):
    """Returns (ordinal base, {ordinal: kind of address}, {ordinal: name});
    the kind is "Export" for code or data of the DLL, "Forwarder" otherwise."""
    table = getattr(image, "DIRECTORY_ENTRY_EXPORT", None)
    if table is None:
        return None, {}, {}
    slots, names = {}, {}
    for symbol in table.symbols:
        if symbol.address:
            slots[symbol.ordinal] = "Forwarder" if symbol.forwarder else "Export"
        if symbol.name is not None:
            names[symbol.ordinal] = symbol.name.decode("ascii", "replace")
    return table.struct.Base, slots, names


def imports(image):
    """Returns {DLL name: [imported function names]} in the file's order; a
    function imported by ordinal alone is named "#<ordinal>"."""
    table = {}
    for entry in getattr(image, "DIRECTORY_ENTRY_IMPORT", []):
        functions = table.setdefault(entry.dll.decode("ascii", "replace"), [])
        for function in entry.imports:
            if function.name is not None:
                functions.append(function.name.decode("ascii", "replace"))
            else:
                functions.append(f"#{function.ordinal}")
    return table


def section_names(image):
    """Returns the sections' names, long ones ("/4") looked up in the COFF
    string table as the GNU tools write them."""
    header = image.FILE_HEADER
    strings_at = header.PointerToSymbolTable + header.NumberOfSymbols * _SYMBOL_SIZE
    data = image.__data__
    names = []
    for section in image.sections:
        name = section.Name.rstrip(b"\0").decode("ascii", "replace")
        if name.startswith("/") and name[1:].isdigit() and header.PointerToSymbolTable:
            start = strings_at + int(name[1:])
            end = data.find(b"\0", start)
            name = data[start:end].decode("ascii", "replace")
        names.append(name)
    return names


def section_data(image, name):
    """Returns the bytes of the first section called `name`, or None."""
    for section, section_name in zip(image.sections, section_names(image)):
        if section_name == name:
            return section.get_data()
    return None


def directory(image, slot):
    """Returns (RVA, size) of a data directory entry."""
    entry = image.OPTIONAL_HEADER.DATA_DIRECTORY[slot]
    return entry.VirtualAddress, entry.Size


def version_info(image):
    """Returns ({string name: value}, (file version), (product version)) of
    the version resource; ({}, None, None) without one."""
    strings = {}
    for info in getattr(image, "FileInfo", []) or []:
        for block in info:
            for table in getattr(block, "StringTable", []):
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    fixed = getattr(image, "VS_FIXEDFILEINFO", None)
    if not fixed:
        return strings, None, None
    fixed = fixed[0]

    def split(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    return (strings, split(fixed.FileVersionMS, fixed.FileVersionLS),
            split(fixed.ProductVersionMS, fixed.ProductVersionLS))


def debuglink(image):
    """Returns (file name, CRC-32) from the .gnu_debuglink section, or None."""
    data = section_data(image, ".gnu_debuglink")
    if data is None:
        return None
    end = data.find(b"\0")
    crc_at = (end + 4) & ~3  # the name, its terminator, padding to 4 bytes
    (crc,) = struct.unpack_from("<I", data, crc_at)
    return data[:end].decode("ascii", "replace"), crc


def listing_faults(lines, doc):
    """Returns a fault unless the Markdown file `doc` shows `lines` as one
    indented block (four spaces before each), as the check printed them."""
    if doc is None:
        return []
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    block = "".join(f"    {line}\n" if line else "\n" for line in lines)
    if block in text:
        return []
    return [f"{doc} does not show the listing above as printed"]


def report(faults):
    """Prints each fault; returns the script's exit status (1 with faults)."""
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0
