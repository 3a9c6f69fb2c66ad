#!/usr/bin/env bash
# Counts the instructions of one operation of every benchmark with callgrind:
# each benchmark runs alone under callgrind, which collects only inside the
# function that runs its measured operation (kygx::bench::measured), so setup,
# the benchmark library and the timer stay out of the count; the count over
# the calls of that function is the instructions per operation. Instruction
# counts do not move between runs as times do on a shared machine.
#
#   scripts/bench-instructions.sh OUT.json [REGEX]
#
# REGEX selects benchmarks by name (grep -E); the default is every one.
# BENCH_JOBS (default 8) sets how many run at once; BENCH_MIN_TIME (default
# 0.05 s, under callgrind) how long each runs, so that short operations run
# many times. Symbols are bound at start (LD_BIND_NOW), so the first call's
# lazy binding is not counted as the operation's. Does not build: run
# scripts/bench.sh, or build the default preset's kygx_bench, first.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/regex.sh
source scripts/lib/regex.sh

out="${1:?usage: scripts/bench-instructions.sh OUT.json [REGEX]}"
pattern="${2:-.}"
jobs="${BENCH_JOBS:-8}"
min_time="${BENCH_MIN_TIME:-0.05}"
bench=build/default/bin/kygx_bench
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$bench" ] || { echo "$bench is not built" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mapfile -t names < <("$bench" --benchmark_list_tests | grep -E -e "$pattern" || true)
[ "${#names[@]}" -gt 0 ] || { echo "no benchmark matches $pattern" >&2; exit 1; }

# Two lines per benchmark: its index and its name as an anchored regex.
for i in "${!names[@]}"; do
  printf '%s\n^%s$\n' "$i" "$(kygx_ere_quote "${names[$i]}")"
done >"$work/list"

run_one() {
  local index="$1" regex="$2"
  LD_BIND_NOW=1 valgrind --tool=callgrind --collect-atstart=no \
    '--toggle-collect=*kygx::bench::measured<*' \
    --callgrind-out-file="$work/$index.out" \
    "$bench" --benchmark_filter="$regex" --benchmark_min_time="$min_time" \
    >"$work/$index.log" 2>&1 || { echo "failed: $regex (see below)" >&2; tail -5 "$work/$index.log" >&2; }
}
export -f run_one
export work bench min_time
xargs -d '\n' -n 2 -P "$jobs" bash -c 'run_one "$0" "$1"' <"$work/list"

args=()
for i in "${!names[@]}"; do
  [ -s "$work/$i.out" ] && args+=("${names[$i]}=$work/$i.out")
done
python3 bench/callgrind_ops.py "$out" "${args[@]}"
