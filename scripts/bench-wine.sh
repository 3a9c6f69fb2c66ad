#!/usr/bin/env bash
# Builds the 32-bit Windows timing program (bench/wine_timing.cpp) with the
# win32 preset and runs it under Wine in a throw-away prefix
# (scripts/wine-env.sh): KyGxNoteLoad and KyGxNoteSave beside msvcrt's
# fscanf("%79s") and one fprintf per line. The figures are Wine's, on this
# machine, not those of Windows.
#
#   scripts/bench-wine.sh [NOTES [REPETITIONS]]   (default 10 000 notes, 9)
#
# BENCH_CPU pins the program to that CPU (taskset).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset win32 >/dev/null
cmake --build --preset win32 --target kygx_wine_timing >/dev/null

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
trap kygx_wine_env_cleanup EXIT

pin=()
if [ -n "${BENCH_CPU:-}" ]; then pin=(taskset -c "$BENCH_CPU"); fi
# The program and the DLLs beside it.
cd build/win32/bin
"${pin[@]}" wine kygx_wine_timing.exe "$@"
