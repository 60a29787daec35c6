#!/usr/bin/env bash
# Redraws the README's pictures (docs/*.png) with the program's own windows,
# offscreen, from the sample planner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/dev -DCMAKE_BUILD_TYPE=Debug -DYEARWALL_TESTS=ON >/dev/null
cmake --build build/dev -j"$(nproc)" --target yearwall-screenshots
QT_QPA_PLATFORM=offscreen build/dev/bin/yearwall-screenshots docs
