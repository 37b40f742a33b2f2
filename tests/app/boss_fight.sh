#!/usr/bin/env bash
# The whole boss fight through hollowmere-sim, from the logo screen to the ending, with the
# player's HP held full (--god) and tests/app/boss_fight.input confirming every 10 frames: every
# menu is FIGHT and every speech is read. Fails unless the dump shows the story step passing
# through every value from 0 to 38 in order, the second phase beginning at step 18, and the
# run ending on the logo screen (the newer variant goes back to it; the vanilla one restarts the
# game, whose start-up lines then appear twice), and unless no language string was missing.
#
#   boss_fight.sh SIM REPO_ROOT english|vanilla|russian [MORE SIM OPTIONS ...]
#
# The vanilla form presses F1 on the logo screen first, the Russian one F3; the Russian
# speeches are shorter, so its confirms stop earlier (still during the ending's walk). The run
# has a scratch working directory with links to assets/ and locale/.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 SIM REPO_ROOT english|vanilla|russian [SIM OPTIONS ...]" >&2
  exit 2
fi
sim=$(realpath "$1")
root=$(realpath "$2")
variant=$3
shift 3

readonly frames=27600
readonly russian_last_confirm=26590
input="$root/tests/app/boss_fight.input"

source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch boss_fight
link_data "$scratch"

script="$scratch/fight.input"
starts=1
case "$variant" in
  english) cp "$input" "$script" ;;
  vanilla)
    { echo "5 tap F1"; cat "$input"; } >"$script"
    starts=2
    ;;
  russian)
    { echo "5 tap F3"; awk -v last="$russian_last_confirm" '!($1 ~ /^[0-9]+$/) || $1 <= last' "$input"; } \
      >"$script"
    ;;
  *)
    echo "boss_fight: unknown variant $variant" >&2
    exit 2
    ;;
esac

fail() {
  echo "boss_fight ($variant): $1" >&2
  tail -n 20 "$scratch/err.txt" >&2 || true
  exit 1
}

if ! (cd "$scratch" && "$sim" --frames "$frames" --input "$script" --god --dump "$@" \
  >"$scratch/out.json" 2>"$scratch/err.txt"); then
  fail "hollowmere-sim failed"
fi
compact=$(tr -d ' \n' <"$scratch/out.json")
steps=$(seq -s, 0 38)
grep -q "\"boss_story\":{\"phase_2_step\":18,\"steps\":\[$steps\]}" <<<"$compact" ||
  fail "the story steps were not 0 to 38 in order with the second phase from 18: $(grep -o '"boss_story":{[^}]*}' <<<"$compact")"
grep -q '"room":{"id":[0-9]*,"name":"room_logo"}' <<<"$compact" ||
  fail "the run did not end on the logo screen: $(grep -o '"room":{[^}]*}' <<<"$compact")"
if grep -q "is missing; its default is used" "$scratch/err.txt"; then
  fail "a language string was missing: $(grep -m 1 'is missing' "$scratch/err.txt")"
fi
# The dynamic flag 1 is the language: 1 Russian.
if [[ $variant == russian ]]; then
  grep -qE '"1":\{("[0-9]+":\{[^}]*\},)*"1":\{"kind":"number","value":1\.0\}' <<<"$compact" ||
    fail "the fight did not run in Russian"
fi
[[ $(grep -c "Engine Version" "$scratch/err.txt") -eq $starts ]] ||
  fail "the game started $(grep -c 'Engine Version' "$scratch/err.txt") times, not $starts"
echo "boss_fight ($variant): the story ran from 0 to 38 and ended on the logo screen"
