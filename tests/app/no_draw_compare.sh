#!/usr/bin/env bash
# Drawing changes nothing the game does: runs hollowmere-sim on one input file for a number of
# frames twice, drawn and with --no-draw (the null graphics backend, where draw handlers still
# run but nothing is drawn), and fails unless the two --dump outputs and debug lines agree byte
# for byte. Then checks that --no-draw refuses a screenshot.
#
#   no_draw_compare.sh SIM REPO_ROOT INPUT FRAMES [MORE SIM OPTIONS ...]
#
# Each run has a scratch working directory with links to assets/ and locale/.
set -euo pipefail

if [[ $# -lt 4 ]]; then
  echo "usage: $0 SIM REPO_ROOT INPUT FRAMES [SIM OPTIONS ...]" >&2
  exit 2
fi
sim=$(realpath "$1")
root=$(realpath "$2")
input=$(realpath "$3")
frames=$4
shift 4

source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch no_draw

# run NAME [OPTIONS ...]: runs the simulator in $scratch/NAME, leaving out.txt and err.txt.
run() {
  local dir="$scratch/$1"
  shift
  link_data "$dir"
  if ! (cd "$dir" && "$sim" --frames "$frames" --input "$input" --dump "$@" >"$dir/out.txt" \
      2>"$dir/err.txt"); then
    cat "$dir/err.txt" >&2
    echo "no_draw: the run $* failed" >&2
    return 1
  fi
  if ! grep -q '"frames": '"$frames" "$dir/out.txt"; then
    echo "no_draw: the run $* printed no dump of $frames frames" >&2
    return 1
  fi
}

run drawn "$@"
run undrawn --no-draw "$@"

status=0
if ! diff -u "$scratch/drawn/out.txt" "$scratch/undrawn/out.txt"; then
  echo "no_draw: the dumps differ" >&2
  status=1
fi
if ! diff -u "$scratch/drawn/err.txt" "$scratch/undrawn/err.txt"; then
  echo "no_draw: the debug lines differ" >&2
  status=1
fi
if (cd "$scratch/undrawn" && "$sim" --frames 1 --no-draw --screenshot 1:shot.png \
    2>"$scratch/refused.txt"); then
  echo "no_draw: a screenshot was not refused" >&2
  status=1
elif ! grep -q "cannot be used with --no-draw" "$scratch/refused.txt"; then
  echo "no_draw: the refusal does not say why" >&2
  status=1
fi
[[ $status -eq 0 ]] && echo "no_draw: $frames frames of $(basename "$input") agree with and without drawing"
exit $status
