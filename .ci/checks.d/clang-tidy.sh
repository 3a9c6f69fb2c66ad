#!/usr/bin/env bash
# clang-tidy over the plug-in's and the stand-in's sources with the checks of
# .clang-tidy, whose WarningsAsErrors makes any finding fail CI.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/tidy
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DKYGX_BUILD_TESTS=OFF -DKYGX_BUILD_TOOLS=OFF -DKYGX_BUILD_BENCH=OFF >/dev/null

run-clang-tidy -p "$build" -quiet -j "$(nproc)" \
  "$PWD/(text|notes|persist|commands|module|standin)/.*\\.cpp$"
echo "clang-tidy: clean"
