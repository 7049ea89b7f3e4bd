#!/usr/bin/env bash
# Configures (once) and builds into the given folder. Sourced by the other scripts.
set -euo pipefail

brimful_build() {
  local dir=$1 type=$2; shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)"
}
