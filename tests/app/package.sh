#!/usr/bin/env bash
# The packages as a user gets them: `cpack -G DEB` from the build tree, both .deb files unpacked
# with dpkg-deb -x into a scratch folder, the unpacked hollowmere-sim run from another folder
# through the logo-to-battle script (it must find the unpacked data and load all of it), the
# programs stripped, the desktop entry and the AppStream metadata valid, and the manual pages
# there. Prints the installed size of the game's package.
#
#   package.sh BUILD REPO_ROOT
set -euo pipefail

build=$(realpath "$1")
root=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch package

fail() {
  echo "package: $1" >&2
  exit 1
}

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/debs" \
  >cpack.txt 2>&1) || { cat "$scratch/cpack.txt" >&2; fail "cpack failed"; }
game_deb=$(ls "$scratch"/debs/hollowmere_*.deb)
sim_deb=$(ls "$scratch"/debs/hollowmere-sim_*.deb)
dpkg-deb -x "$game_deb" "$scratch/root"
dpkg-deb -x "$sim_deb" "$scratch/root"
usr="$scratch/root/usr"

for program in hollowmere hollowmere-sim; do
  [[ -x $usr/bin/$program ]] || fail "no $program in the packages"
  if readelf -S "$usr/bin/$program" | grep -q '\.debug_info'; then fail "$program is not stripped"; fi
  [[ -f $usr/share/man/man6/$program.6 ]] || fail "no manual page for $program"
done
[[ ! -e $usr/bin/hollowmere-smoke ]] || fail "the smoke test is packaged"
dpkg-deb -c "$game_deb" | grep -q 'usr/bin/hollowmere-sim' && fail "the game's package holds the simulator"
dpkg-deb -f "$sim_deb" Depends | grep -q 'hollowmere (= ' || fail "hollowmere-sim does not depend on hollowmere"
desktop-file-validate "$usr/share/applications/org.hollowmere.Hollowmere.desktop" ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$usr/share/metainfo/org.hollowmere.Hollowmere.metainfo.xml" \
  >"$scratch/appstream.txt" || { cat "$scratch/appstream.txt" >&2; fail "the metadata is not valid"; }
for size in 48 128 256; do
  if [[ -f $root/assets/icons/hollowmere_$size.png ]]; then
    [[ -f $usr/share/icons/hicolor/${size}x$size/apps/hollowmere.png ]] || fail "no $size px icon"
  fi
done

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
"$usr/bin/hollowmere-sim" --frames 200 --input "$root/tests/app/logo_to_battle.input" --dump \
  >out.json 2>err.txt || { cat err.txt >&2; fail "the unpacked simulator failed"; }
grep -q "\"folder\": \"$usr/share/hollowmere\"" out.json || fail "the data came from elsewhere"
grep -q '"assets": true' out.json || fail "the unpacked simulator did not load every asset"
grep -q '"name": "room_battle"' out.json || fail "the battle did not start"
if grep -Eq 'Assets:|Language ' err.txt; then cat err.txt >&2; fail "a data file was missing"; fi
echo "package: $(basename "$game_deb") installs $(dpkg-deb -f "$game_deb" Installed-Size) KiB;" \
  "the unpacked simulator found its data"
