#!/usr/bin/env bash
# The tour on a bare Debian 12 machine: installs the compilers, CMake, Ninja
# and the fast_float headers (the stand-in's) when they are missing (as
# root, or through sudo), builds only what the tour needs with the demo
# preset (the plug-in, the stand-in host and notehost; no tests, no
# benchmarks), then runs notehost on the tour script inside the build
# folder, where the tour's section file lands.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/packages.sh
source scripts/lib/packages.sh

kygx_ensure_packages tour cmake=cmake ninja=ninja-build gcc=gcc g++=g++ libfast-float-dev || exit 1

cmake --preset demo >/dev/null
cmake --build --preset demo
cd build/demo && bin/notehost ../../examples/tour.notes
