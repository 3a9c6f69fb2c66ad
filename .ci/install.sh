#!/usr/bin/env bash
# Installs, on a Debian 12 machine, what is missing of the tools the suite
# and the CI checks need (as root, or through sudo; when neither works it
# says which packages to install and fails): CMake, Ninja, gcc and g++, the
# fast_float headers (the stand-in's time texts), GoogleTest, Google
# Benchmark, Python 3, binutils, LLVM's tools and lld (the MSVC-style import
# library and its link test), pkg-config (the installed package's test),
# clang-format (the format check), rsvg-convert (kynotes' pictures render);
# then each .ci/install.d/*.sh adds its own: a decimal-comma locale
# (locale.sh), mingw-w64 and a 32-bit Wine (wine.sh), clang, its sanitizer
# and fuzzer runtimes, clang-tidy and valgrind (hardening.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh

kygx_ensure_packages install cmake=cmake ninja=ninja-build gcc=gcc g++=g++ libgtest-dev libfast-float-dev \
  libbenchmark-dev python3=python3 objdump=binutils llvm-dlltool=llvm lld-link=lld \
  pkg-config=pkgconf clang-format=clang-format rsvg-convert=librsvg2-bin

for step in .ci/install.d/*.sh; do
  [ -e "$step" ] || continue
  bash "$step"
done
