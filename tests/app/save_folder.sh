#!/usr/bin/env bash
# Where the programs write the player's files. Each run records a demo (saved when the program
# ends; the window build is ended by SIGINT, as a desktop closes it) and checks where it went:
#   the installed game          the per-user data folder ($XDG_DATA_HOME/hollowmere/), nothing
#                               in the working folder;
#   the installed game, --save-dir DIR   DIR;
#   the game in its build tree  the working folder;
#   hollowmere-sim --touch --save-dir DIR   DIR, the touch layout (touchconfig.ini) too.
#
#   save_folder.sh BUILD REPO_ROOT
set -euo pipefail

build=$(realpath "$1")
root=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch save_folder
export XDG_DATA_HOME="$scratch/xdg"
demo="hollowmere_engine./flag/demo/0"

fail() {
  echo "save_folder: $1" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

# window GAME WORK ARGS...: the game in WORK, closed once it has started (its start-up lines
# are out, a minute at most).
window() {
  local game=$1 work=$2
  shift 2
  mkdir -p "$work"
  rm -f "$scratch/log"
  (cd "$work" && exec "$game" --record-demo "$@" >/dev/null 2>"$scratch/log") &
  local pid=$! waited=0
  until grep -q "Game Version" "$scratch/log" 2>/dev/null || ((waited++ > 600)); do sleep 0.1; done
  kill -INT "$pid"
  wait "$pid" || true
}

window "$scratch/prefix/bin/hollowmere" "$scratch/w1"
[[ -f $XDG_DATA_HOME/hollowmere/$demo ]] || fail "the installed game saved outside the per-user folder"
[[ -z $(ls -A "$scratch/w1") ]] || fail "the installed game wrote into the working folder"

window "$scratch/prefix/bin/hollowmere" "$scratch/w2" --save-dir "$scratch/chosen"
[[ -f $scratch/chosen/$demo ]] || fail "--save-dir was not followed"

window "$build/app/hollowmere" "$scratch/w3"
[[ -f $scratch/w3/$demo ]] || fail "the game in its build tree did not save in the working folder"

link_data "$scratch/w4"
(cd "$scratch/w4" && "$build/app/hollowmere-sim" --frames 170 --touch --practice \
  --input "$root/tests/app/touch_controls.input" --save-dir "$scratch/sim" >/dev/null 2>&1) ||
  fail "the simulator failed"
[[ -f $scratch/sim/touchconfig.ini ]] || fail "the touch layout did not follow --save-dir"
[[ ! -e $scratch/w4/touchconfig.ini ]] || fail "the touch layout went to the working folder"
echo "save_folder: every program saved where it should"
