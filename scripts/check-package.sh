#!/usr/bin/env bash
# Checks the Debian package and the toolbar control's CMake package from an
# optimised build folder that is already built (default build/package):
# the .deb's contents and dependencies, the installed program run from an
# extracted tree, and the example host built against an installed package.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/yearwall_*.deb)

[ "$(dpkg-deb -f "$deb" Package)" = yearwall ] || fail "the package is not named yearwall"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation2 qt6-qpa-plugins shared-mime-info; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(./usr/bin/yearwall
          ./usr/lib/yearwall/components/libzorvtoolbar.so
          ./usr/lib/yearwall/components/Help/ZorvtHelp.html
          ./usr/share/yearwall/sample.yrw
          ./usr/share/yearwall/help/index.html
          ./usr/share/applications/yearwall.desktop
          ./usr/share/mime/packages/yearwall.xml
          ./usr/share/icons/hicolor/scalable/apps/yearwall.svg)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/yearwall.png")
done
for path in "${expected[@]}"; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
if grep -Eq '^\./usr/(include|lib/cmake|bin/zorvtoolbar-testcon)' <<<"$contents"; then
  fail "the package holds files for developers"
fi

# The extracted tree runs as it stands, with no loader path set.
root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/yearwall.desktop"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
env -u LD_LIBRARY_PATH "$root/usr/bin/yearwall" --export-json "$root/usr/share/yearwall/sample.yrw" "$work/sample.json"
grep -q '"nameLines"' "$work/sample.json" || fail "the installed program exported no planner"

# The planner file type: by name, and by the header line under another name.
mime="$work/mime"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/yearwall.xml" "$mime/packages/"
XDG_DATA_HOME="$work" update-mime-database "$mime"
cp "$root/usr/share/yearwall/sample.yrw" "$work/planner-without-extension"
for file in "$root/usr/share/yearwall/sample.yrw" "$work/planner-without-extension"; do
  type=$(XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work:/usr/share" xdg-mime query filetype "$file")
  [ "$type" = application/x-yearwall-planner ] || fail "$file is $type"
done

# The control for other hosts: install, then build and run the example host
# against the installed package only.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S toolbar/examples -B "$work/example" -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/example" -j"$(nproc)" >/dev/null
shown=$(QT_QPA_PLATFORM=offscreen "$work/example/zorvtoolbar-example" --quit-after 300)
grep -q '^toolbar height [1-9]' <<<"$shown" || fail "the example host did not show its docked toolbar"
echo "check-package: all well ($(basename "$deb"))"
