#!/usr/bin/env bash
# The hardening checks' tools on a fresh Debian 12 machine (as root, or with
# sudo): clang with its sanitizer and libFuzzer runtimes, clang-tidy (with
# run-clang-tidy) and valgrind. Does nothing when they are all present.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

packages=(clang libclang-rt-14-dev clang-tidy valgrind)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ "${#missing[@]}" -gt 0 ] || exit 0

$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
