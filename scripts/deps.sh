#!/usr/bin/env bash
# Installs the Debian packages Yearwall needs to build, test and run, when missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 libical-dev pkgconf)
# The Debian package and its check: dependencies computed from the binaries,
# the menu entry validated, the planner file type looked up as a desktop does,
# Debian's policy checked (lintian), the software-centre metadata validated
# (appstreamcli, from appstream) and the manual page shown as man shows it.
packages+=(dpkg-dev desktop-file-utils xdg-utils libfile-mimeinfo-perl lintian appstream man-db)
# The published web page is drawn with Qt SVG and checked in a headless browser.
packages+=(qt6-svg-dev chromium)
# The printout tests read the text back out of the PDF files (pdftotext).
packages+=(poppler-utils)

# The wall chart as a screen reader meets it (scripts/atspi-check.sh): the
# program on an X display of its own (Xvfb, Qt's xcb plugin), a private
# session bus (dbus-run-session) with the accessibility bus (at-spi2-core),
# read through pyatspi, with keys typed by xdotool.
packages+=(xvfb qt6-qpa-plugins dbus-daemon at-spi2-core python3-pyatspi xdotool)
if [ "${1:-}" = "--gui" ]; then
  packages+=(qt6-qpa-plugins)
fi
# The fuzz targets need clang and its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
