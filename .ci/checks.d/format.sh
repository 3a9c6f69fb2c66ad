#!/usr/bin/env bash
# Every C and C++ source of the project is clang-format clean.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang-format >/dev/null || { apt-get install -y -qq clang-format >/dev/null; }
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: clean"
