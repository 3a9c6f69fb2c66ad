#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, ASan + UBSan, coverage
# in every library), replays each target's stored inputs, then fuzzes each for
# a bounded time from them. A crash, a leak or a broken check fails CI; the
# input that did it is printed so that it can become a regression fixture in
# fuzz/regressions/<target>/.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/../.."

seconds="${KYGX_FUZZ_SECONDS:-60}"
targets=(commands section)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzzer}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for target in "${targets[@]}"; do
  echo "-- $target: replaying the stored inputs"
  inputs=(fuzz/corpus/"$target"/* fuzz/regressions/"$target"/*)
  build/fuzz/bin/"$target"_fuzzer -runs=1 "${inputs[@]}" >"$work/$target-replay.log" 2>&1 || {
    tail -n 60 "$work/$target-replay.log"
    exit 1
  }
done

# The bounded runs go side by side; new inputs land in scratch folders.
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  seeds=()
  for folder in fuzz/corpus/"$target" fuzz/regressions/"$target"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  build/fuzz/bin/"$target"_fuzzer "$work/$target/corpus" "${seeds[@]}" \
    -dict=fuzz/keywords.dict -max_len=4096 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$target/artifacts/" >"$work/$target.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "-- $target: $(grep -E '^stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}') runs," \
      "$(grep -oE 'cov: [0-9]+' "$work/$target.log" | tail -n 1)"
  else
    failed=1
    echo "-- $target: FAILED"
    tail -n 60 "$work/$target.log"
    for artifact in "$work/$target/artifacts"/*; do
      [ -e "$artifact" ] || continue
      echo "input $(basename "$artifact") (hex):"
      od -An -tx1 -v "$artifact" | head -n 40
    done
  fi
done
exit "$failed"
