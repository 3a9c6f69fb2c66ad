#!/usr/bin/env bash
# The Win32 target's tools on a Debian 12 machine (as root, or with sudo):
# mingw-w64's i686 compilers (with their binutils: objcopy, dlltool,
# windres), a 32-bit Wine, which needs the i386 architecture, and pefile,
# with which the DLL checks read its tables. Does nothing when they are all
# present, or when KYGX_SKIP_WIN32=1 leaves the Win32 suite out.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh

[ "${KYGX_SKIP_WIN32:-0}" != 1 ] || exit 0

# wine32 is an i386 package; dpkg-query finds it by its bare name.
packages=(i686-w64-mingw32-g++-posix=g++-mingw-w64-i686-posix
  i686-w64-mingw32-gcc-posix=gcc-mingw-w64-i686-posix wine32 wine=wine python3-pefile)
missing=0
for p in "${packages[@]}"; do kygx_item_present "$p" || missing=1; done
[ "$missing" = 1 ] || exit 0

if command -v dpkg >/dev/null 2>&1 && ! dpkg --print-foreign-architectures | grep -qx i386; then
  if ! kygx_can_act_as_root; then
    kygx_cannot_install wine "dpkg --add-architecture i386 must come first" "${packages[@]#*=}"
    exit 1
  fi
  kygx_as_root dpkg --add-architecture i386
fi
kygx_ensure_packages wine "${packages[@]}"
