#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by scripts/test and scripts/play; quiet when everything is there.
set -euo pipefail

BRIMFUL_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  libbox2d-dev libbullet-dev libssl-dev openssl nlohmann-json3-dev libcli11-dev libfmt-dev
  libtweeny-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool
)

brimful_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

brimful_install() {
  local missing
  missing=$(brimful_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

brimful_install "${BRIMFUL_PACKAGES[@]}"
