#!/usr/bin/env bash
# The wall chart as a screen reader meets it: on an X display of its own
# (Xvfb) and a private session bus, starts the accessibility bus, opens a
# copy of the sample planner in the built program and runs
# tests/atspi/wallchart_atspi.py, which finds the window, its table, a named
# cell and the toolbar buttons over AT-SPI and books a holiday with the
# keyboard. Where the accessibility bus cannot start, it says so in one line
# beginning "AT-SPI check skipped:" and succeeds.
#
#   bash scripts/atspi-check.sh [BUILD]      (default build/tests)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/tests}
program="$build/bin/yearwall"
skip() { echo "AT-SPI check skipped: $*"; exit 0; }

[ -x "$program" ] || { echo "AT-SPI check: $program is not built" >&2; exit 1; }
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null || skip "Xvfb is not installed (xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus-daemon)"
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed (at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (python3-pyatspi)"

# A display number nobody uses.
display=
for n in $(seq 73 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || skip "no free X display number"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || skip "Xvfb did not start"

export DISPLAY=":$display"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
timeout 120 dbus-run-session -- bash -c '"$@" 2>&1' _ "$python" tests/atspi/wallchart_atspi.py \
  --program "$program" --planner resources/sample.yrw --launcher "$launcher" 2>/dev/null
