#!/usr/bin/env bash
# The settings room played through hollowmere-sim, each run in a scratch working folder with
# the saves in a folder of their own (--save-dir):
#   language  Russian chosen from the title menu, back, a new game: the field runs on the
#             Russian pack with the language flag set, the file is in the save folder only;
#   rebind    Confirm rebound to SPACE, F5: on the title screen Z no longer opens the naming
#             screen (three labels stay), SPACE does (five labels);
#   volume    the music volume at 50 % reaches the audio service, before and after F5;
#   damaged   a settings file that is no table: every default and one debug line.
#
#   settings_room.sh SIM [REPO_ROOT]
set -euo pipefail

sim=$(realpath "$1")
root=$(realpath "${2:-$(dirname "$0")/../..}")
source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch settings

fail() {
  echo "settings: $1" >&2
  [[ -f $scratch/work/debug ]] && cat "$scratch/work/debug" >&2
  exit 1
}

# run NAME FRAMES ARGS...: a run in a fresh working folder with saves in $scratch/NAME (made
# afresh unless $keep_saves is set); the dump flattened to one line in $dump, the debug lines
# in $scratch/work/debug.
run() {
  local name=$1 frames=$2
  shift 2
  rm -rf "$scratch/work"
  [[ -n ${keep_saves:-} ]] || rm -rf "${scratch:?}/$name"
  link_data "$scratch/work"
  (cd "$scratch/work" && "$sim" --save-dir "$scratch/$name" --frames "$frames" --dump "$@" \
    >out.json 2>debug) || fail "$name: the simulator failed"
  dump=$(tr -d ' \n' <"$scratch/work/out.json")
}
has() { [[ $dump == *"$1"* ]] || fail "$2"; }

run language 430 --room room_menu --input "$root/tests/app/settings_language.input"
has '"name":"room_area_0"' "language: the new game did not reach room_area_0"
has '"1":{"1":{"kind":"number","value":1.0}}' "language: the field's language flag is not 1"
has '"settings_word":"Настройки"' "language: the field does not run on the Russian pack"
[[ -f $scratch/language/hollowmere_engine./flag/settings ]] || fail "language: no settings file"
[[ ! -e $scratch/work/hollowmere_engine. ]] || fail "language: files in the working folder"
if grep -q "is missing" "$scratch/work/debug"; then fail "language: a string is missing"; fi

run rebind 90 --room room_menu --input "$root/tests/app/settings_rebind.input"
has '"text_typer":3' "rebind: Z still confirms on the title screen"
has '"181":{"kind":"number","value":32.0}' "rebind: SPACE is not in the settings read at the start"
run rebind 110 --room room_menu --input "$root/tests/app/settings_rebind.input"
has '"text_typer":5' "rebind: SPACE does not confirm after the restart"

for frames in 28 60; do
  run volume $frames --room room_settings --input "$root/tests/app/settings_volume.input"
  has '"audio":{"music_volume":0.5,"sound_volume":1.0}' "volume: music at $frames frames"
done

mkdir -p "$scratch/damaged/hollowmere_engine./flag"
printf 'not a table' >"$scratch/damaged/hollowmere_engine./flag/settings"
keep_saves=1 run damaged 5
has '"audio":{"music_volume":1.0,"sound_volume":1.0}' "damaged: the volumes are not the defaults"
[[ $(grep -c "settings" "$scratch/work/debug") == 1 ]] || fail "damaged: not one debug line"
grep -q "was not loaded from damaged file" "$scratch/work/debug" || fail "damaged: no debug line"
echo "settings: the room's choices reach the game"
