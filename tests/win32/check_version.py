"""Checks the DLL's version resource: the fixed file and product versions and
the FileVersion and ProductVersion strings are the project's version; the
names are the plug-in's; the description and copyright are there.

Usage: check_version.py <dll> <project version, such as 0.1.0>"""

import sys

import pe_image


def main(dll, version):
    strings, file_version, product_version = pe_image.version_info(pe_image.load(dll))
    print(f"version resource of {dll}: file {file_version}, product {product_version}")
    for name, value in sorted(strings.items()):
        print(f"  {name}: {value}")

    numbers = tuple(int(part) for part in version.split("."))
    numbers = (numbers + (0, 0, 0, 0))[:4]
    expected = {
        "FileVersion": version,
        "ProductVersion": version,
        "ProductName": "KyGfxUtil",
        "InternalName": "KyGfxUtil",
        "OriginalFilename": "KyGfxUtil.dll",
    }
    faults = []
    if file_version != numbers:
        faults.append(f"file version {file_version}, expected {numbers}")
    if product_version != numbers:
        faults.append(f"product version {product_version}, expected {numbers}")
    for name, value in expected.items():
        if strings.get(name) != value:
            faults.append(f"{name} is {strings.get(name)!r}, expected {value!r}")
    for name in ("FileDescription", "LegalCopyright"):
        if not strings.get(name):
            faults.append(f"no {name}")

    return pe_image.report(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
