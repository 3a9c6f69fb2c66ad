#!/usr/bin/env bash
# Builds and runs the whole test suite on every target: natively, then
# cross-built for 32-bit Windows and run under Wine. KYGX_SKIP_WIN32=1 leaves
# the second out on a machine without mingw-w64 and Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset default

if [ "${KYGX_SKIP_WIN32:-0}" = 1 ]; then
  echo "== win32 suite skipped (KYGX_SKIP_WIN32=1)"
  exit 0
fi
for tool in i686-w64-mingw32-g++-posix wine wineboot wineserver; do
  if ! command -v "$tool" >/dev/null; then
    echo "test-all: $tool is missing; install them with .ci/install.sh," \
      "or set KYGX_SKIP_WIN32=1 to run the native suite only" >&2
    exit 1
  fi
done

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kygx_wine_env_cleanup EXIT
cmake --workflow --preset win32
