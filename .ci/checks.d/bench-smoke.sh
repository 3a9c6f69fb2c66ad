#!/usr/bin/env bash
# Builds the benchmarks and runs each one once, briefly, so that they keep
# building and keep measuring what they claim: every benchmark checks first
# that its entry point does the work it times, and a benchmark that stops
# with an error fails this check. The largest section (1 000 000 notes) is
# left out: it takes long to build and runs the same code as the smaller
# ones. Then the instruction count runs on a few short benchmarks, so that
# the counting keeps working too, and the Windows timing program runs once
# on a small section under Wine (unless KYGX_SKIP_WIN32=1 or the tools are
# missing), so that it keeps checking the save's bytes and the load's notes
# there. The timings themselves are not checked.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset default >/dev/null
cmake --build --preset default --target kygx_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/default/bin/kygx_bench --benchmark_min_time=0.001 --benchmark_filter='-notes:1000000$' \
  --benchmark_out="$work/times.json" --benchmark_out_format=json >/dev/null
python3 bench/bench_table.py --smoke "$work/times.json"

if command -v valgrind >/dev/null; then
  BENCH_MIN_TIME=0.001 scripts/bench-instructions.sh "$work/instructions.json" \
    '/(intervals:1|notes:10)$'
  python3 - "$work/instructions.json" <<'PY'
import json, sys
counts = json.load(open(sys.argv[1]))
bad = [name for name, value in counts.items() if not value["instructions"] > 0]
print(f"{len(counts)} instruction counts, {len(bad)} empty")
sys.exit(1 if bad or not counts else 0)
PY
fi

if [ "${KYGX_SKIP_WIN32:-}" != 1 ] && command -v wine >/dev/null &&
  command -v i686-w64-mingw32-g++-posix >/dev/null; then
  scripts/bench-wine.sh 1000 1
fi
