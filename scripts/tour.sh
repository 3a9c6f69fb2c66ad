#!/usr/bin/env bash
# Builds everything with the default preset, then runs notehost on the tour
# script inside the build folder, where the tour's section file lands.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default
cmake --build --preset default
cd build/default && bin/notehost ../../examples/tour.notes
