#!/usr/bin/env bash
# Time conversions of the plug-in and the stand-in against correctly rounded
# reference values: natively, then the win32 build under Wine with each x87
# control word a host may run with (64-, 53- and 24-bit precision). Prints
# the mismatches of each road and the calls that changed the control word.
#
#   scripts/time-differential.sh [COUNT [SEED]]   (default 100 000 texts, seed 20)
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in default win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target kygx_time_differential >/dev/null
done
cases="$(mktemp "${TMPDIR:-/tmp}/kygx-time-cases.XXXXXX")"
trap 'rm -f "$cases"' EXIT
python3 tests/win32/time_cases.py "${1:-100000}" "${2:-20}" >"$cases"

echo "native: $(build/default/bin/kygx_time_differential "$cases")"
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap 'kygx_wine_env_cleanup; rm -f "$cases"' EXIT
for word in 0x37f 0x27f 0x07f; do
  echo "wine $word: $(wine build/win32/bin/kygx_time_differential.exe "$(winepath -w "$cases")" "$word")"
done
