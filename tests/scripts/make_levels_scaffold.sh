#!/usr/bin/env bash
# scripts/levels/make_levels.py scaffolds a new level and its solution, and never
# overwrites a level file unless told to: run on a copy of the assets.
#   make_levels_scaffold.sh REPO_ROOT BRIMFUL_BINARY
set -euo pipefail
root=$1
brimful=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp -r "$root/scripts/levels" "$work/scripts/levels"
cp -r "$root/assets" "$work/assets"
make=("python3" "$work/scripts/levels/make_levels.py")
fail() { echo "$1"; exit 1; }

# Nothing named, nothing written.
if "${make[@]}" >/dev/null 2>&1; then fail "no arguments should be refused"; fi

# A hand edit of a shipped level survives a run that names it.
echo '// edited by hand' >> "$work/assets/scenes/level_007.json"
before=$(md5sum "$work/assets/scenes/level_007.json" "$work/assets/solutions/007.json")
out=$("${make[@]}" 7)
[ "$before" = "$(md5sum "$work/assets/scenes/level_007.json" "$work/assets/solutions/007.json")" ] ||
  fail "make_levels.py 7 overwrote an edited level: $out"
case $out in *kept*--force*) ;; *) fail "no word of the kept file: $out" ;; esac
"${make[@]}" --force 7 >/dev/null
grep -q 'edited by hand' "$work/assets/scenes/level_007.json" && fail "--force did not rewrite level 7"

# A new level: its scene, its solution, its place in the build, and it earns three stars.
count=$(python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['scenes']))" "$work/assets/build.json")
"${make[@]}" --new "$count" "Fresh" >/dev/null
scene=$(printf '%s/assets/scenes/level_%03d.json' "$work" "$count")
solution=$(printf '%s/assets/solutions/%03d.json' "$work" "$count")
[ -f "$scene" ] && [ -f "$solution" ] || fail "--new wrote no level or no solution"
grep -q "$(printf 'scenes/level_%03d.json' "$count")" "$work/assets/build.json" || fail "the new level is not in the build"
echo '// edited by hand' >> "$scene"
"${make[@]}" --new "$count" "Fresh" >/dev/null
grep -q 'edited by hand' "$scene" || fail "--new overwrote an existing level"
"${make[@]}" --force --new "$count" "Fresh" >/dev/null
check=$(BRIMFUL_ASSETS="$work/assets" "$brimful" --check-scenes --replay 2>&1) || fail "the scaffolded build does not check: $check"
echo "scaffolded level $count; edits kept without --force; $check"
