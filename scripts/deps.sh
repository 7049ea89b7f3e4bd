#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by scripts/test and scripts/play (or run on its own); prints nothing
# when everything is there. Set BRIMFUL_SKIP_DEPS=1 to skip the check.
set -euo pipefail

BRIMFUL_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev fonts-dejavu-core
  libbox2d-dev libbullet-dev libssl-dev openssl nlohmann-json3-dev libcli11-dev libfmt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps
)

# Prints the packages of "$@" that are not installed, space-separated.
brimful_missing_packages() {
  local installed
  # One query for all; unknown packages are simply absent from its output.
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null |
              awk '$2 == "installed" { print $1 }' || true)
  local missing=() p
  for p in "$@"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
  done
  echo "${missing[*]:-}"
}

brimful_install() {
  if [ "${BRIMFUL_SKIP_DEPS:-0}" = 1 ]; then return 0; fi
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "deps: not a Debian system; make sure these are installed: $*" >&2
    return 0
  fi
  local missing
  missing=$(brimful_missing_packages "$@")
  [ -z "$missing" ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "deps: missing packages: $missing; run as root: apt-get install $missing" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "deps: installing $missing"
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086  # the list is meant to split into words
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cd "$(dirname "$0")/.."
fi
brimful_install "${BRIMFUL_PACKAGES[@]}"
