#!/usr/bin/env bash
# Builds Yearwall (optimised) and starts the planner. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --gui
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DYEARWALL_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
# A first start meets the welcome window: a new planner, the sample or a browse.
settings="${XDG_CONFIG_HOME:-$HOME/.config}/yearwall/YEARWALL.INI"
if [ ! -e "$settings" ]; then
  mkdir -p "$(dirname "$settings")"
  printf '[Defaults]\r\nDefaultFile=Welcome\r\n' > "$settings"
fi
exec build/release/bin/yearwall "$@"
