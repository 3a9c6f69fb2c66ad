#!/usr/bin/env bash
# A locale with a decimal comma (de_DE.UTF-8), so that the note section tests
# check that saved and loaded numbers never follow the process's locale.
# Does nothing when it is already there.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && exit 0
if ! dpkg -s locales >/dev/null 2>&1; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq locales
fi
$SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
