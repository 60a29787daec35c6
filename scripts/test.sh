#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of their own and runs them all headless; then builds the benchmarks
# (optimised, separately) so they stay buildable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/tests -DCMAKE_BUILD_TYPE=Debug -DYEARWALL_SANITIZE=ON -DYEARWALL_TESTS=ON >/dev/null
cmake --build build/tests -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/tests --output-on-failure -j"$(nproc)"
# The running program over the desktop's accessibility bus (skipped, with a
# line saying why, where that bus cannot start).
bash scripts/atspi-check.sh build/tests
# Every reader of outside input under the fuzzers for 30 s each.
bash scripts/fuzz.sh 30
# The package needs a maintainer: the developer's git identity, or on a
# machine without one a stand-in for the check.
if [ -z "${DEBEMAIL:-}" ] && ! git config user.email >/dev/null 2>&1; then
  export DEBFULLNAME="Yearwall package check" DEBEMAIL="package-check@yearwall.invalid"
fi
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DYEARWALL_TESTS=OFF -DYEARWALL_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
# The Debian package and the toolbar's installed CMake package, from the
# optimised build above.
bash scripts/check-package.sh build/bench
