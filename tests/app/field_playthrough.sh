#!/usr/bin/env bash
# The field played end to end through hollowmere-sim --room room_menu: a new game named on the
# grid, then in room_area_0 (where encounter 0 is not defined, so the room and the sign only
# write the missing-encounter line) saving at the save point, eating a donut from the field
# menu, putting the pie into the box and taking it back, and reading the sign
# (tests/app/field_playthrough.input); then a second run that continues from that save
# (tests/app/field_continue.input).
#
# The first run is played once up to each step, in a fresh scratch working folder each time
# (links to the repository's assets/ and locale/), and the step's --dump is checked and its
# flags printed. The second run continues in the folder of the complete first run.
#
#   field_playthrough.sh SIM [REPO_ROOT]
set -euo pipefail

sim=$(realpath "$1")
root=$(realpath "${2:-$(dirname "$0")/../..}")
play="$root/tests/app/field_playthrough.input"
again="$root/tests/app/field_continue.input"
source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch field
status=0

# Runs the simulator in folder $1 with input $2 for $3 frames from room_menu; the dump,
# flattened to one line without blanks, goes to $1/dump, the debug lines to $1/debug.
run() {
  link_data "$1"
  (cd "$1" && "$sim" --room room_menu --frames "$3" --input "$2" --dump >out.json 2>debug)
  tr -d ' \n' <"$1/out.json" >"$1/dump"
}

# Prints the step's flags, then checks that its dump holds each pattern after the first two
# arguments (a name for the step and its folder).
check() {
  local step=$1 dir=$2
  shift 2
  local flat flags
  flat=$(<"$dir/dump")
  flags=${flat#*\"flags\":}
  echo "field: $step: flags ${flags%%,\"frames\":*}"
  for pattern in "$@"; do
    if [[ "$flat" != *"$pattern"* ]]; then
      echo "field: $step: the dump lacks $pattern" >&2
      status=1
    fi
  done
}
lacks() {
  local step=$1 dir=$2 pattern=$3
  if [[ "$(<"$dir/dump")" == *"$pattern"* ]]; then
    echo "field: $step: the dump still holds $pattern" >&2
    status=1
  fi
}
missing_encounter_lines() { grep -c "Encounter ID 0 doesn't exists!" "$1/debug" || true; }
num() { printf '"%s":{"kind":"number","value":%s}' "$1" "$2"; }

# 1. The new game in room_area_0: the name set, the room's missing-encounter line, no save.
run "$scratch/1" "$play" 340
check "new game" "$scratch/1" '"name":"room_area_0"' '"0":{"0":{"kind":"string","value":"LIRA"}' \
  '"char_box":1'
[[ $(missing_encounter_lines "$scratch/1") == 1 ]] ||
  { echo "field: new game: no missing-encounter line from the room" >&2; status=1; }
[[ ! -e "$scratch/1/hollowmere_engine./flag/0/static" ]] ||
  { echo "field: new game: a save file exists already" >&2; status=1; }

# 2. Saved at the save point: the summary names the player and the room and carries the
# save's number (the first save), the files exist.
run "$scratch/2" "$play" 525
check "saved" "$scratch/2" '"3":{"0":{"kind":"string","value":"LIRA"}' "$(num 3 5.0),$(num 4 1.0)}" \
  "$(num 3 64.0)"
lacks "saved" "$scratch/2" '"ui_save"'
for file in static info; do
  [[ -s "$scratch/2/hollowmere_engine./flag/0/$file" ]] ||
    { echo "field: saved: no $file file" >&2; status=1; }
done

# 3. A donut eaten from the field menu: seven items, the menu closed with its text.
run "$scratch/3" "$play" 770
check "ate" "$scratch/3" "$(num 14 211.0)" "$(num 15 204.0)" "$(num 16 212.0)" "$(num 21 -1.0)"
lacks "ate" "$scratch/3" '"ui_menu"'
lacks "ate" "$scratch/3" '"ui_dialog"'

# 4. The pie put into box 0.
run "$scratch/4" "$play" 1045
check "into the box" "$scratch/4" '"ui_box":1' "$(num 38 211.0)" "$(num 14 204.0)" \
  "$(num 20 -1.0)"

# 5. The pie taken back to the end of the inventory, the screen closed.
run "$scratch/5" "$play" 1070
check "out of the box" "$scratch/5" "$(num 38 -1.0)" "$(num 19 210.0)" "$(num 20 211.0)"
lacks "out of the box" "$scratch/5" '"ui_box"'

# 6. The sign read: its text closed, its missing-encounter line, still in room_area_0.
run "$scratch/6" "$play" 1610
check "sign" "$scratch/6" '"name":"room_area_0"'
lacks "sign" "$scratch/6" '"ui_dialog"'
[[ $(missing_encounter_lines "$scratch/6") == 2 ]] ||
  { echo "field: sign: no missing-encounter line from the sign" >&2; status=1; }

# 7. Continue from the save: the name, the eight items of the save, room_area_0.
run "$scratch/6" "$again" 60
check "continue" "$scratch/6" '"name":"room_area_0"' '"0":{"0":{"kind":"string","value":"LIRA"}' \
  "$(num 14 211.0)" "$(num 21 210.0)" "$(num 36 5.0)"

[[ $status -eq 0 ]] && echo "field: the scripted play-through passed"
exit $status
