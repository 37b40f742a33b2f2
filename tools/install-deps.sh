#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libopenal-dev libsndfile1-dev
  nlohmann-json3-dev libsimpleini-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-unifont fonts-terminus-otb fonts-fantasque-sans
  # The window tests: a virtual X display with a window manager, Mesa's GPU renderer, X keys
  # and screenshots.
  xvfb xauth openbox xdotool x11-utils imagemagick libgl1-mesa-dri
  # The package test: dpkg-deb and dpkg-shlibdeps, and the validators of the desktop files.
  dpkg-dev desktop-file-utils appstream
)

# "fuzz" also brings clang, which the fuzz targets need (libFuzzer), and zlib's header, with
# which the picture target builds its PNG files.
[ "${1:-}" = "fuzz" ] && packages+=(clang zlib1g-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Missing packages (${missing[*]}) and no apt-get here: install them by hand." >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Missing packages (${missing[*]}): run as root or install sudo to let make install them." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${run[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq "${missing[@]}"
