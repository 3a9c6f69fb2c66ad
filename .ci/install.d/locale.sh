#!/usr/bin/env bash
# A locale with a decimal comma (de_DE.UTF-8), so that the note section tests
# check that saved and loaded numbers never follow the process's locale.
# Does nothing when it is already there; without it those tests are skipped,
# so a machine where it cannot be made only gets a note.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh

locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && exit 0
if ! kygx_ensure_packages locale locales; then
  echo "locale: the decimal-comma tests will be skipped" >&2
  exit 0
fi
kygx_as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 ||
  echo "locale: localedef failed; the decimal-comma tests will be skipped" >&2
