#!/usr/bin/env bash
# Builds the Debian package yearwall_<version>_<arch>.deb in build/package
# (an optimised build of its own). Install it with
#   apt-get install ./build/package/yearwall_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DYEARWALL_TESTS=OFF >/dev/null
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/yearwall_*.deb
