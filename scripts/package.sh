#!/usr/bin/env bash
# Builds the Debian package yearwall_<version>_<arch>.deb in build/package
# (an optimised build of its own). Install it with
#   apt-get install ./build/package/yearwall_*.deb
# The maintainer comes from YEARWALL_MAINTAINER ("Name <mail>"), else from
# DEBFULLNAME and DEBEMAIL, else from git's user; YEARWALL_HOMEPAGE gives the
# project's web address for the software-centre metadata.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
settings=()
[ -n "${YEARWALL_MAINTAINER:-}" ] && settings+=("-DYEARWALL_MAINTAINER=$YEARWALL_MAINTAINER")
[ -n "${YEARWALL_HOMEPAGE:-}" ] && settings+=("-DYEARWALL_HOMEPAGE=$YEARWALL_HOMEPAGE")
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DYEARWALL_TESTS=OFF "${settings[@]}" >/dev/null
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/yearwall_*.deb
