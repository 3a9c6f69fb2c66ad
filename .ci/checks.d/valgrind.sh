#!/usr/bin/env bash
# The whole default test suite under valgrind's memcheck: any memory error or
# definitely or indirectly lost block fails its test (--error-exitcode). The
# stand-in host keeps a few registries for the life of the process on
# purpose; those stay reachable and are not reported. Tests labelled shell
# are shell scripts that drive compilers, installs and packages: memcheck
# would check bash itself, so they are left out, and so are tests labelled
# long (a gigabyte read character by character), which memcheck would take
# many minutes over.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset default >/dev/null
cmake --build --preset default

options=(
  --error-exitcode=1
  --leak-check=full
  --errors-for-leak-kinds=definite,indirect
  --show-leak-kinds=definite,indirect
  --num-callers=30
)
logs=build/default/Testing/Temporary
rm -f "$logs"/MemoryChecker.*.log
if ! ctest --test-dir build/default -T memcheck -LE 'shell|long' -j "$(nproc)" --output-on-failure \
  --overwrite "MemoryCheckCommand=$(command -v valgrind)" \
  --overwrite "MemoryCheckCommandOptions=${options[*]}"; then
  # valgrind writes its reports into one log per test, not to the test's output.
  for log in "$logs"/MemoryChecker.*.log; do
    [ -s "$log" ] || continue
    echo "== $log"
    head -n 80 "$log"
  done
  exit 1
fi
