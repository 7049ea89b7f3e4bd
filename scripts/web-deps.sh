#!/usr/bin/env bash
# The web build's libraries: Debian's own source packages, fetched once into a
# cache outside the tree and built there with Debian's emscripten. Sourced by
# scripts/web; brimful_web_deps prints the folder they were installed into.
#
# The versions are pinned and each source package's .dsc is checked against
# the SHA-256 below (dpkg-source then checks every tarball against the .dsc).
# A prefix is keyed by a hash of this file and of emcc's version, so a change
# of pins or flags builds a new one and an old one is never half-reused.
set -euo pipefail

BRIMFUL_WEB_SOURCES=(
  # package        version                  sha256 of the .dsc
  "libsdl2         2.26.5+dfsg-1            95b9a18130d98164e7856eca8ac1a2eb65d822ac4872ef8862ceed2cb1662136"
  "freetype        2.12.1+dfsg-5+deb12u4    eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389"
  "libsdl2-ttf     2.20.1+dfsg-2            46a54b380c3a81ddda5a62d31204621411276cafdebd97011b4ad2c0f085e64b"
  "libsdl2-image   2.6.3+dfsg-1             185eaaba97a90b71f2c951a60c61b7ea400129b0fefe5b9272cabd709ec0c7ed"
  "box2d           2.4.1-3                  d9937a4737cc75489094d5dece12f44de3f880191ab56381899a47a1de9fad6d"
  "bullet          3.24+dfsg-2              ce142e57647b58d72a976d5dd1612da8e305fe7374a356db474c21af271498c3"
  "openssl         3.0.17-1~deb12u2         8eff0f04976f65df9a00507f286c18f42644d73124e3844258f037ff47c4f6cf"
  "fmtlib          9.1.0+ds1-2              1c8982464f1281f5b7d42ca24e058d80d71db7c381b278cc22cbdb40c534f0c5"
  "nlohmann-json3  3.11.2-2                 70bec2cd47a992e0fcf5b92d820d264b871c15278cce68edcc05dbb579d795a0"
  "cli11           2.1.2+ds-1               bb685eff351ca4fb77cf194f5ffb80e47f96989fc200f21241eb9eb320cfbc9c"
)

# emcc's JavaScript tools need Debian's node modules (acorn), and a quick start.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1

brimful_web_cache() { echo "${BRIMFUL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brimful-web}"; }

# The machine shares its cores; the libraries build once, so a few jobs do.
brimful_web_jobs() {
  local n
  n=$(brimful_jobs)
  echo $((n < 6 ? n : 6))
}

# A private apt configuration that knows Debian's source lists: the machine's
# own sources stay as they are, and no root is needed.
brimful_web_apt() {
  local dir=$1
  shift
  apt-get -q -o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" -o Debug::NoLocking=1 \
    -o APT::Sandbox::User="$(id -un)" "$@"
}

brimful_web_fetch() {
  local src=$1 apt=$1/apt line pkg version sum dsc wanted=()
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  for line in "${BRIMFUL_WEB_SOURCES[@]}"; do
    read -r pkg version sum <<<"$line"
    dsc="$src/${pkg}_${version#*:}.dsc"
    [ -f "$dsc" ] || wanted+=("$pkg=$version")
  done
  if [ ${#wanted[@]} -gt 0 ]; then
    cat >"$apt/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
    echo "web: fetching ${wanted[*]}" >&2
    brimful_web_apt "$apt" update >/dev/null
    (cd "$src" && brimful_web_apt "$apt" source --download-only "${wanted[@]}" >/dev/null) || {
      echo "web: could not fetch the pinned sources; Debian may have replaced a version (see scripts/web-deps.sh)" >&2
      return 1
    }
  fi
  for line in "${BRIMFUL_WEB_SOURCES[@]}"; do
    read -r pkg version sum <<<"$line"
    dsc="$src/${pkg}_${version#*:}.dsc"
    if ! echo "$sum  $dsc" | sha256sum --check --status; then
      echo "web: $dsc does not match its pinned SHA-256; delete it to fetch it again" >&2
      return 1
    fi
  done
}

# Unpacks a checked source package into build/NAME (afresh).
brimful_web_unpack() {
  local src=$1 work=$2 pkg=$3 line p version sum
  for line in "${BRIMFUL_WEB_SOURCES[@]}"; do
    read -r p version sum <<<"$line"
    [ "$p" = "$pkg" ] && break
  done
  rm -rf "${work:?}/$pkg"
  dpkg-source --no-check -x "$src/${pkg}_${version#*:}.dsc" "$work/$pkg" >/dev/null
}

# One CMake project into the prefix.
brimful_web_cmake() {
  local dir=$1 prefix=$2
  shift 2
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$BRIMFUL_WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$BRIMFUL_WEB_CFLAGS -fexceptions" "$@" >/dev/null
  cmake --build "$dir/build-web" -j "$(brimful_web_jobs)" >/dev/null
  cmake --install "$dir/build-web" >/dev/null
}

# Each brimful_web_build_PKG builds the unpacked package in $dir into $prefix.
brimful_web_build_fmtlib() { brimful_web_cmake "$dir" "$prefix" -DFMT_TEST=OFF -DFMT_DOC=OFF; }
brimful_web_build_nlohmann-json3() { brimful_web_cmake "$dir" "$prefix" -DJSON_BuildTests=OFF; }
brimful_web_build_cli11() {
  brimful_web_cmake "$dir" "$prefix" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
}

# Box2D with 64-bit user data, and without its default heap hooks: the game
# has its own, which a static link would otherwise meet twice.
brimful_web_build_box2d() {
  cp cmake/web/b2_user_settings.h "$dir/include/box2d/"
  # Always, for the library and for every program that includes its headers:
  # Box2D's package does not pass its B2_USER_SETTINGS on.
  sed -i 's|^#ifdef B2_USER_SETTINGS$|#if 1 // B2_USER_SETTINGS|' "$dir/include/box2d/b2_settings.h"
  grep -q '^#if 1 // B2_USER_SETTINGS' "$dir/include/box2d/b2_settings.h"
  sed -i -e 's|^void\* b2Alloc_Default(int32 size)$|#if 0|' \
    -e 's|^// You can modify this to use your logging facility.$|#endif|' "$dir/src/common/b2_settings.cpp"
  grep -q '^#if 0' "$dir/src/common/b2_settings.cpp"
  brimful_web_cmake "$dir" "$prefix" -DBOX2D_USER_SETTINGS=ON -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# As the desktop's default: single precision.
brimful_web_build_bullet() {
  brimful_web_cmake "$dir" "$prefix" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON
}

brimful_web_build_libsdl2() {
  brimful_web_cmake "$dir" "$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

brimful_web_build_freetype() {
  brimful_web_cmake "$dir" "$prefix" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

brimful_web_build_libsdl2-ttf() {
  brimful_web_cmake "$dir" "$prefix" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

# PNG only, through stb_image (loading) and miniz (saving): no libpng needed.
brimful_web_build_libsdl2-image() {
  local off=() f
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  brimful_web_cmake "$dir" "$prefix" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON "${off[@]}"
  # Its package file asks for libpng even when stb_image reads the PNGs.
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
}

# libcrypto alone: portable C, no threads, no sockets.
brimful_web_build_openssl() {
  (cd "$dir" &&
    CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
      no-sock no-ui-console no-afalgeng no-tests --prefix="$prefix" --libdir=lib CFLAGS="$BRIMFUL_WEB_CFLAGS" >/dev/null &&
    make -j "$(brimful_web_jobs)" build_generated >/dev/null &&
    make -j "$(brimful_web_jobs)" libcrypto.a >/dev/null) || return 1
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$dir/libcrypto.a" "$prefix/lib/"
  cp -r "$dir/include/openssl" "$prefix/include/"
}

BRIMFUL_WEB_ORDER=(fmtlib nlohmann-json3 cli11 box2d bullet libsdl2 freetype libsdl2-ttf libsdl2-image openssl)

# A package that built is not built again, so a run that stopped half-way goes on.
brimful_web_build_all() {
  local src=$1 work=$2 prefix=$3 pkg dir
  # Results must match the desktop's: no contraction into fused multiply-adds.
  export BRIMFUL_WEB_CFLAGS="-O2 -ffp-contract=off"
  for pkg in "${BRIMFUL_WEB_ORDER[@]}"; do
    [ -f "$prefix/.built-$pkg" ] && continue
    echo "web: building $pkg" >&2
    brimful_web_unpack "$src" "$work" "$pkg"
    dir="$work/$pkg"
    "brimful_web_build_$pkg" || { echo "web: $pkg did not build (in $dir)" >&2; return 1; }
    mkdir -p "$prefix"
    touch "$prefix/.built-$pkg"
    rm -rf "${dir:?}"
  done
}

# Prints the prefix with every library, building it first if needed.
brimful_web_deps() {
  local cache key prefix src work
  cache=$(brimful_web_cache)
  key=${BRIMFUL_WEB_DEPS_KEY:-$( { cat scripts/web-deps.sh cmake/web/b2_user_settings.h; emcc --version | head -1; } | sha256sum | cut -c1-16)}
  prefix="$cache/prefix-$key"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  src="$cache/src"
  work="$cache/work-$key"
  mkdir -p "$src" "$work"
  brimful_web_fetch "$src" || return 1
  echo "web: building the libraries into $prefix (once; a few minutes)" >&2
  SECONDS=0
  brimful_web_build_all "$src" "$work" "$prefix" || return 1
  touch "$prefix/.complete"
  rm -rf "$work"
  echo "web: libraries built in ${SECONDS}s" >&2
  echo "$prefix"
}
