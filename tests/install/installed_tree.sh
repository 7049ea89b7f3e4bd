#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the binary, the assets, the desktop
# entry and the icon land where a desktop expects them, and the installed game
# checks every scene from another folder, with no source tree to lean on.
#   installed_tree.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/brimful share/brimful/assets/build.json share/applications/brimful.desktop \
            share/icons/hicolor/scalable/apps/brimful.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -q '^Exec=brimful$' "$prefix/share/applications/brimful.desktop" || { echo "desktop entry has no Exec"; exit 1; }

cd /
unset BRIMFUL_ASSETS
"$prefix/bin/brimful" --check-scenes >"$prefix/check.log" 2>&1 || { cat "$prefix/check.log"; exit 1; }

# It read the installed copy, not the source tree: a damaged copy fails the check.
echo '{' >"$prefix/share/brimful/assets/build.json"
if "$prefix/bin/brimful" --check-scenes >"$prefix/check.log" 2>&1; then
  echo "the installed game did not read its installed assets"; exit 1
fi
echo "installed tree: ok"
