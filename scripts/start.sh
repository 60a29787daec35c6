#!/usr/bin/env bash
# Builds Yearwall (optimised) and starts the planner. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --gui
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DYEARWALL_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/bin/yearwall "$@"
