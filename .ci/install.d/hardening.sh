#!/usr/bin/env bash
# The hardening checks' tools on a Debian 12 machine (as root, or with
# sudo): clang with its sanitizer and libFuzzer runtimes, clang-tidy (with
# run-clang-tidy) and valgrind. Does nothing when they are all present.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh

kygx_ensure_packages hardening clang=clang libclang-rt-14-dev clang-tidy=clang-tidy \
  valgrind=valgrind
