#!/usr/bin/env bash
# Checks the Debian package and the toolbar control's CMake package from an
# optimised build folder that is already built (default build/package):
# the .deb's contents and dependencies, lintian with no error or warning, the
# software-centre metadata and the manual page, the installed program run
# from an extracted tree, and the example host built against an installed
# package.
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
          ./usr/share/icons/hicolor/scalable/apps/yearwall.svg
          ./usr/share/man/man1/yearwall.1.gz
          ./usr/share/bash-completion/completions/yearwall
          ./usr/share/metainfo/org.yearwall.Yearwall.metainfo.xml
          ./usr/share/doc/yearwall/copyright
          ./usr/share/doc/yearwall/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/yearwall.png")
done
for path in "${expected[@]}"; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
if grep -Eq '^\./usr/(include|lib/cmake|bin/zorvtoolbar-testcon)' <<<"$contents"; then
  fail "the package holds files for developers"
fi

# Debian's policy: any error or warning fails the check.
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

# The extracted tree runs as it stands, with no loader path set.
root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/yearwall.desktop"
# The software-centre metadata, and its launchable menu entry in the tree.
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/org.yearwall.Yearwall.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$root" >/dev/null || fail "appstreamcli validate-tree failed"
# The manual page as man shows it, with no complaint from its formatter.
page=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/yearwall.1.gz" 2>"$work/man-warnings")
[ ! -s "$work/man-warnings" ] || fail "man warns: $(cat "$work/man-warnings")"
grep -q '^SYNOPSIS' <<<"$page" || fail "the manual page shows no synopsis"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
env -u LD_LIBRARY_PATH "$root/usr/bin/yearwall" --export-json "$root/usr/share/yearwall/sample.yrw" "$work/sample.json"
grep -q '"nameLines"' "$work/sample.json" || fail "the installed program exported no planner"
# Help and the version with no display at all.
version=$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/yearwall" --version)
[ "$version" = "Yearwall $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version'"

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
