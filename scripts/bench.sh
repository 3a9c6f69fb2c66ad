#!/usr/bin/env bash
# Builds the benchmarks with the default preset, runs the whole suite and
# prints one table: entry point, size, time per operation, baseline, ratio
# (then the design targets, each met or missed).
#
#   scripts/bench.sh [benchmark options...]
#
# Options go to the benchmark program, e.g. --benchmark_filter=Retrieve.
# BENCH_REPETITIONS (default 5) sets how often each benchmark runs; the table
# shows the median. BENCH_JSON names a file to keep the raw results in.
# BENCH_CPU pins the run to that CPU (taskset), which steadies the timings.
# The repetitions of all benchmarks run interleaved in a random order, so
# that a machine whose speed drifts (a shared virtual machine) slows a
# measurement and its baseline alike rather than one of them.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions="${BENCH_REPETITIONS:-5}"
cmake --preset default >/dev/null
cmake --build --preset default --target kygx_bench >/dev/null

json="${BENCH_JSON:-}"
if [ -z "$json" ]; then
  json="$(mktemp)"
  trap 'rm -f "$json"' EXIT
fi

pin=()
if [ -n "${BENCH_CPU:-}" ]; then pin=(taskset -c "$BENCH_CPU"); fi

# The progress goes to stderr; the table alone to stdout.
"${pin[@]}" build/default/bin/kygx_bench \
  --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json \
  "$@" >&2
python3 bench/bench_table.py "$json"
