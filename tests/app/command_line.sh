#!/usr/bin/env bash
# Both programs' command lines as a user meets them: --help on standard output with exit 0,
# --version with both versions, an unknown option or a missing value one line and a hint on
# standard error with exit 2, and a --room that names no room a player can stand in listing
# those rooms. Nothing opens a window: every case stops before the game starts.
#
#   command_line.sh GAME SIM
set -euo pipefail

game=$1
sim=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/hm_command_line.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

fail() {
  echo "command_line: $1" >&2
  exit 1
}

matches() {
  if [[ $1 == empty ]]; then [[ ! -s $2 ]]; else grep -Eq "$1" "$2"; fi
}

# expect CODE STDOUT_REGEX STDERR_REGEX PROGRAM ARGS...: the exit code and both streams; the
# regex "empty" means the stream must be empty.
expect() {
  local code=$1 out=$2 err=$3
  shift 3
  local got=0
  "$@" >"$scratch/out" 2>"$scratch/err" || got=$?
  [[ $got == "$code" ]] || fail "$* exited $got, not $code: $(cat "$scratch/err")"
  matches "$out" "$scratch/out" || fail "$* printed on standard output: $(cat "$scratch/out")"
  matches "$err" "$scratch/err" || fail "$* printed on standard error: $(cat "$scratch/err")"
}

for program in "$game" "$sim"; do
  name=$(basename "$program")
  run=()  # what the program needs to run at all
  [[ $program == "$sim" ]] && run=(--frames 1)
  expect 0 "^Usage: $name " empty "$program" --help
  expect 0 "^$name 1\.0\.0$" empty "$program" --version
  grep -q "Hollowmere v1.0.0, engine v0.6.0" "$scratch/out" || fail "$name --version: no versions"
  expect 2 empty "^$name: unknown option --bogus$" "$program" --bogus
  grep -q "Try '$name --help'" "$scratch/err" || fail "$name gives no hint"
  [[ $(wc -l <"$scratch/err") == 2 ]] || fail "$name --bogus wrote more than the line and the hint"
  expect 2 empty "^$name: --room needs a value$" "$program" --room
  expect 2 empty "room_logo, room_menu, room_area_0" "$program" "${run[@]}" --room room_battle
done
# The simulator's own: --frames is needed, and --frames x is no number.
expect 2 empty '^hollowmere-sim: --frames is required$' "$sim"
expect 2 empty '^hollowmere-sim: --frames needs a whole number' "$sim" --frames x
echo "command_line: both programs answer as expected"
