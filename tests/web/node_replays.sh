#!/usr/bin/env bash
# Every level's recorded solution, replayed by the desktop program and by the
# node build of the same sources: each level must end in the same result line.
#   node_replays.sh ASSETS BRIMFUL BRIMFUL_NODE_JS
set -euo pipefail
assets=$1 native=$2 node_js=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export BRIMFUL_ASSETS=$assets

# One level: both programs, each with a data folder of its own; "level N: ..." on a difference.
replay() {
  local file=$1 level line_native line_node
  level=$((10#$(basename "$file" .json)))
  line_native=$("$native" --headless --scene "$level" --input "$file" --until-settled --data-dir "$tmp/native-$level" 2>"$tmp/native-$level.err") ||
    { echo "level $level: the desktop program failed: $(cat "$tmp/native-$level.err")"; return 1; }
  line_node=$(node --no-experimental-fetch "$node_js" --headless --scene "$level" --input "$file" --until-settled \
                --data-dir "$tmp/node-$level" 2>"$tmp/node-$level.err") ||
    { echo "level $level: the node build failed: $(cat "$tmp/node-$level.err")"; return 1; }
  case $line_native in
    '{"scene":'*) ;;
    *) echo "level $level: no result line from the desktop program: $line_native"; return 1 ;;
  esac
  if [ "$line_native" != "$line_node" ]; then
    printf 'level %s differs\n  desktop: %s\n  node:    %s\n' "$level" "$line_native" "$line_node"
    return 1
  fi
  echo "level $level: $line_node"
}
export -f replay
export native node_js tmp

shopt -s nullglob
files=("$assets"/solutions/[0-9][0-9][0-9].json)  # a level's solution is named by its build index
[ ${#files[@]} -gt 0 ] || { echo "no solutions in $assets/solutions"; exit 1; }
# A few at a time: the machine is shared.
printf '%s\n' "${files[@]}" | xargs -P 6 -I{} bash -c 'replay "$1"' _ {} >"$tmp/out" || status=$?
sort -V "$tmp/out"
if [ "${status:-0}" -ne 0 ]; then
  echo "node_replays: the node build does not replay every level as the desktop does"
  exit 1
fi
echo "node_replays: ${#files[@]} levels, the same result lines"
