#!/usr/bin/env bash
# Builds the game for the browser (`make web`): build-web/web/hollowmere.html with its .js,
# .wasm and .data.
#
# 1. Installs the Debian packages it needs when any is missing (emscripten and the tools to
#    unpack Debian source packages).
# 2. Fetches the Debian source packages of the libraries at the versions pinned below
#    (`apt-get source`; when apt knows no deb-src entry, one is added beside the system's
#    sources, and the script says so), and builds each with emscripten into a cache folder
#    outside the repository, HM_WEB_CACHE (~/.cache/hollowmere-web by default). A library
#    already built at its pinned version is not built again, so later builds and CI reuse it.
# 3. Builds the game with emcmake into BUILD_WEB (build-web by default).
#
# Nothing is downloaded from anywhere but Debian's archive: emscripten's own ports are not
# used, and its prebuilt system libraries (OpenAL among them) come with its package.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CACHE="${HM_WEB_CACHE:-${HOME:-/root}/.cache/hollowmere-web}"
BUILD_WEB="${BUILD_WEB:-$ROOT/build-web}"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
PREFIX="$CACHE/prefix"

# Source package, its pinned Debian version, the upstream folder it unpacks to.
LIBS=(
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2 2.26.5+dfsg-1"
  "libsdl2-image 2.6.3+dfsg-1"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsndfile 1.2.0-1+deb12u1"
)

say() { echo "web: $*"; }

install_packages() {
  local packages=(emscripten cmake make dpkg-dev xz-utils gzip nlohmann-json3-dev libsimpleini-dev)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  as_root apt-get update -qq
  say "installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${missing[@]}"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "web: run as root or install sudo to let the build install packages ($*)" >&2
    exit 1
  fi
}

# apt-get source needs a deb-src entry; Debian's images ship only deb entries. The entry added
# mirrors the system's first Debian source (deb822 or one-line form) with Types: deb-src.
ensure_deb_src() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then return 0; fi
  local list=/etc/apt/sources.list.d/hollowmere-deb-src.sources
  local uri suites
  uri="$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | grep -v security | head -1 | awk '{print $2}')"
  suites="$(grep -hs '^Suites:' /etc/apt/sources.list.d/*.sources | grep -v security | head -1 | cut -d' ' -f2-)"
  if [ -z "$uri" ]; then
    read -r uri suites < <(awk '$1 == "deb" && $0 !~ /security/ {print $2, $3; exit}' \
      /etc/apt/sources.list 2>/dev/null || true)
  fi
  uri="${uri:-http://deb.debian.org/debian}"
  suites="${suites:-$(. /etc/os-release && echo "$VERSION_CODENAME")}"
  say "apt has no deb-src entry: adding $list ($uri $suites main) for apt-get source"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uri" "$suites" | as_root tee "$list" >/dev/null
  as_root apt-get update -qq
}

# Unpacks the pinned source package into $CACHE/src and prints its folder. A pinned version
# that the archive no longer serves (a point release replaced it) stops the build: the
# version is then to be raised here, on purpose.
fetch_source() {
  local pkg="$1" version="$2" dir="$CACHE/src/$1_$2"
  if [ ! -f "$dir/.unpacked" ]; then
    mkdir -p "$CACHE/src/download"
    if ! (cd "$CACHE/src/download" && apt-get source -qq --download-only "$pkg=$version" >&2); then
      echo "web: Debian's archive does not serve $pkg $version; pin the version it has" \
           "(apt-cache showsrc $pkg) in tools/web/build.sh" >&2
      exit 1
    fi
    rm -rf "$dir"
    dpkg-source --no-check -x "$CACHE/src/download/${pkg}_${version#*:}.dsc" "$dir" >&2
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# emcmake configure, build and install of one CMake project into the prefix.
cmake_install() {
  local name="$1" src="$2"
  shift 2
  local out="$CACHE/build/$name"
  mkdir -p "$CACHE/build"
  rm -rf "$out"
  emcmake cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="-O2" "$@" >"$out.log" 2>&1 ||
    { tail -30 "$out.log" >&2; exit 1; }
  { cmake --build "$out" -j "$JOBS" && cmake --install "$out"; } >>"$out.log" 2>&1 ||
    { tail -30 "$out.log" >&2; exit 1; }
}

build_lib() {
  local pkg="$1" version="$2" stamp="$PREFIX/.built-$1_$2"
  [ -f "$stamp" ] && return 0
  local src
  src="$(fetch_source "$pkg" "$version")"
  say "building $pkg $version with emscripten"
  local start=$SECONDS
  case "$pkg" in
    freetype)
      cmake_install freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2)
      cmake_install sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF ;;
    libsdl2-image)
      # PNG (and the other formats it decodes itself) through its built-in stb decoder.
      cmake_install sdl2_image "$src" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF ;;
    libsdl2-ttf)
      cmake_install sdl2_ttf "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_SAMPLES=OFF ;;
    libsndfile)
      # WAV only: no codec libraries.
      cmake_install sndfile "$src" -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_TESTING=OFF -DBUILD_REGTEST=OFF -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF \
        -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF -DINSTALL_PKGCONFIG_MODULE=ON ;;
  esac
  touch "$stamp"
  say "built $pkg in $((SECONDS - start)) s"
}

install_packages
# Debian's node modules for emcc (this image's node may not be Debian's).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
ensure_deb_src
mkdir -p "$PREFIX"
for entry in "${LIBS[@]}"; do
  read -r pkg version <<<"$entry"
  build_lib "$pkg" "$version"
done

# The header-only libraries, from their Debian packages, where the web build looks for them.
mkdir -p "$PREFIX/include/hm-headers"
cp -r /usr/include/nlohmann /usr/include/SimpleIni.h "$PREFIX/include/hm-headers/"

say "building the game into $BUILD_WEB"
emcmake cmake -S "$ROOT" -B "$BUILD_WEB" -DCMAKE_BUILD_TYPE=Release -DHM_WEB_PREFIX="$PREFIX" \
  -DHM_BENCH=OFF ${CMAKE_FLAGS:-} >"$CACHE/build/game-configure.log" 2>&1 ||
  { cat "$CACHE/build/game-configure.log" >&2; exit 1; }
cmake --build "$BUILD_WEB" --target hollowmere_web -j "$JOBS"
out="$BUILD_WEB/web"
for f in hollowmere.html hollowmere.js hollowmere.wasm hollowmere.data; do
  [ -f "$out/$f" ] || { echo "web: $out/$f was not built" >&2; exit 1; }
done
total=$(cat "$out"/hollowmere.{html,js,wasm,data} | wc -c)
packed=$(for f in "$out"/hollowmere.{html,js,wasm,data}; do gzip -9c "$f"; done | wc -c)
say "built $out/hollowmere.html: $total bytes, $packed gzip-compressed"
