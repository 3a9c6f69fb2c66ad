#!/usr/bin/env bash
# Builds the benchmarks and runs each one once, briefly, so that they keep
# building and keep measuring what they claim: every benchmark checks first
# that its entry point does the work it times, and a benchmark that stops
# with an error fails this check. The timings themselves are not checked.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset default >/dev/null
cmake --build --preset default --target kygx_bench

json="$(mktemp)"
trap 'rm -f "$json"' EXIT
build/default/bin/kygx_bench --benchmark_min_time=0.001 \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null
python3 bench/bench_table.py --smoke "$json"
