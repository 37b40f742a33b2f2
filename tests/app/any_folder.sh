#!/usr/bin/env bash
# The simulator started from a new empty folder outside the source tree finds the game's data
# by itself: it loads every asset and the language packs (the input starts the battle, which
# loads the English pack), and writes nothing but what a run writes into the working folder.
#
#   any_folder.sh SIM              the simulator as built
#   any_folder.sh --data SIM       with --data naming a folder of its own that lists one pack
#   any_folder.sh --install BUILD  `cmake --install BUILD` (and its sim component) into a new
#                                  prefix, then its copy
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/hm_any_folder.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

args=()
packs=2
case $1 in
  --install)
    cmake --install "$2" --prefix "$scratch/prefix" >"$scratch/install.txt"
    cmake --install "$2" --prefix "$scratch/prefix" --component sim >>"$scratch/install.txt"
    sim="$scratch/prefix/bin/hollowmere-sim"
    ;;
  --data)
    sim=$(realpath "$2")
    mkdir -p "$scratch/data/locale"
    ln -s "$root/assets" "$scratch/data/assets"
    # A copy: a pack folder linked from elsewhere leads out of the data folder and is refused.
    cp -r "$root/locale/english" "$scratch/data/locale/english"
    echo english >"$scratch/data/locale/list.txt"
    args=(--data "$scratch/data")
    packs=1
    ;;
  *) sim=$(realpath "$1") ;;
esac

mkdir "$scratch/work"
cd "$scratch/work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
if ! "$sim" "${args[@]}" --frames 200 --input "$root/tests/app/logo_to_battle.input" --dump >out.txt 2>err.txt; then
  cat err.txt >&2
  echo "any_folder: $sim failed" >&2
  exit 1
fi
fail() {
  echo "any_folder: $1" >&2
  cat err.txt >&2
  exit 1
}
grep -q '"assets": true' out.txt || fail "the assets did not all load"
grep -q "\"packs\": $packs" out.txt || fail "the language packs are not listed"
grep -Eq '"strings": [1-9]' out.txt || fail "no language strings loaded"
grep -q '"name": "room_battle"' out.txt || fail "the battle did not start"
if grep -Eq 'Assets:|Language ' err.txt; then fail "a data file was missing"; fi
rm out.txt err.txt
leftover=$(ls -A)
[[ -z $leftover ]] || fail "the run left files in the working folder: $leftover"
echo "any_folder: $sim found its data"
