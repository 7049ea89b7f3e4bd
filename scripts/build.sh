#!/usr/bin/env bash
# Configures (when needed) and builds one CMake preset. Sourced by the other scripts.
set -euo pipefail

# brimful_build PRESET: the presets are in CMakePresets.json (default: build/).
brimful_build() {
  local preset=$1 dir
  dir=$(brimful_build_dir "$preset")
  # A folder without a generated build system (a configure that failed half-way)
  # is configured again; otherwise the build re-runs CMake itself when a list changed.
  # BRIMFUL_WERROR=ON (CI sets it) makes warnings in our own code errors; it is
  # written into the configuration, so a set value configures again.
  local werror=()
  [ -n "${BRIMFUL_WERROR:-}" ] && werror=("-DBRIMFUL_WERROR=$BRIMFUL_WERROR")
  if [ ! -f "$dir/CMakeCache.txt" ] || { [ ! -f "$dir/Makefile" ] && [ ! -f "$dir/build.ninja" ]; } || [ ${#werror[@]} -gt 0 ]; then
    cmake --preset "$preset" "${werror[@]}" >/dev/null
  fi
  cmake --build "$dir" -j "$(brimful_jobs)"
}

brimful_build_dir() {
  case $1 in
    default) echo build ;;
    *) echo "build-$1" ;;
  esac
}

# One compile per core, but no more than memory allows (about 1 GiB a job).
brimful_jobs() {
  local cores mem_gib
  cores=$(nproc)
  mem_gib=$(awk '/MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || echo "$cores")
  [ "$mem_gib" -lt 1 ] && mem_gib=1
  echo $((cores < mem_gib ? cores : mem_gib))
}
