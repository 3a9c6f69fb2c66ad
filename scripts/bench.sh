#!/usr/bin/env bash
# Builds the benchmarks with the default preset, runs the whole suite, counts
# each benchmark's instructions per operation with callgrind
# (scripts/bench-instructions.sh) and prints one table: each entry point with
# the rows it is compared with, time and instructions per operation, the
# entry's cost over each row's in both, then the targets, each met or missed.
#
#   scripts/bench.sh [benchmark options...]
#
# Options go to the benchmark program, e.g. --benchmark_filter=Retrieve.
# BENCH_REPETITIONS (default 5) sets how often each benchmark runs; the table
# shows the median. BENCH_JSON names a file to keep the raw timings in,
# BENCH_INSTRUCTIONS_JSON one for the instruction counts; BENCH_INSTRUCTIONS=0
# skips counting them, and BENCH_INSTRUCTIONS_FILTER (a grep -E regex) counts
# only the benchmarks whose names match. BENCH_CPU pins the timing run to that
# CPU (taskset), which steadies the timings. The repetitions of all
# benchmarks run interleaved in a random order, so that a machine whose speed
# drifts (a shared virtual machine) slows a measurement and the rows it is
# compared with alike rather than one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/regex.sh
source scripts/lib/regex.sh

repetitions="${BENCH_REPETITIONS:-5}"
cmake --preset default >/dev/null
cmake --build --preset default --target kygx_bench >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
json="${BENCH_JSON:-$work/times.json}"
instructions="${BENCH_INSTRUCTIONS_JSON:-$work/instructions.json}"

pin=()
if [ -n "${BENCH_CPU:-}" ]; then pin=(taskset -c "$BENCH_CPU"); fi

# The progress goes to stderr; the table alone to stdout.
"${pin[@]}" build/default/bin/kygx_bench \
  --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json \
  "$@" >&2

table=("$json")
if [ "${BENCH_INSTRUCTIONS:-1}" != 0 ] && ! command -v valgrind >/dev/null; then
  echo "valgrind is not installed: the table has no instruction counts" >&2
elif [ "${BENCH_INSTRUCTIONS:-1}" != 0 ]; then
  # Only the benchmarks that the timing run ran.
  filter="${BENCH_INSTRUCTIONS_FILTER:-.}"
  names="$(python3 -c 'import json, sys
names = [b.get("run_name", b["name"]) for b in json.load(open(sys.argv[1]))["benchmarks"]]
print("\n".join(dict.fromkeys(names)))' "$json" | grep -E -e "$filter" || true)"
  if [ -n "$names" ]; then
    scripts/bench-instructions.sh "$instructions" "^($(kygx_ere_quote "$names" | paste -sd '|'))\$" >&2
    table+=("$instructions")
  fi
fi
python3 bench/bench_table.py "${table[@]}"
