#!/usr/bin/env bash
# Installs the build and test tools on a fresh Debian machine (as root), then
# whatever each .ci/install.d/*.sh adds.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev python3 binutils)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi

for step in .ci/install.d/*.sh; do
  [ -e "$step" ] || continue
  bash "$step"
done
