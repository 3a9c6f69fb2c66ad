#!/usr/bin/env bash
# Installs what the whole suite needs when it is missing (.ci/install.sh, as
# root or through sudo), then builds and runs the suite on every target:
# natively, then cross-built for 32-bit Windows and run under Wine.
# KYGX_SKIP_WIN32=1 leaves the second out (and Wine and mingw-w64 uninstalled).
set -euo pipefail
cd "$(dirname "$0")/.."

bash .ci/install.sh

cmake --workflow --preset default

if [ "${KYGX_SKIP_WIN32:-0}" = 1 ]; then
  echo "== win32 suite skipped (KYGX_SKIP_WIN32=1)"
  exit 0
fi

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kygx_wine_env_cleanup EXIT
cmake --workflow --preset win32
