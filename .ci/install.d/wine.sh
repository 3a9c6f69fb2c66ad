#!/usr/bin/env bash
# The Win32 target's tools on a fresh Debian 12 machine (as root, or with
# sudo): mingw-w64's i686 compilers (with their binutils: objcopy, dlltool,
# windres), a 32-bit Wine, which needs the i386 architecture, and pefile,
# with which the DLL checks read its tables. Does nothing when they are all
# present.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

packages=(g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix wine32 wine python3-pefile)
missing=()
for p in "${packages[@]}"; do
  # wine32 is an i386 package; dpkg -s finds it by its bare name.
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ "${#missing[@]}" -gt 0 ] || exit 0

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
