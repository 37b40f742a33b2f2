#!/usr/bin/env bash
# --frame-times FILE: one line per frame with its logic and drawing time in milliseconds, and
# nothing else changes: the --dump and the debug lines are those of the same run without it.
# An unwritable file fails the run.
#
#   frame_times.sh SIM REPO_ROOT INPUT FRAMES
set -euo pipefail

if [[ $# -ne 4 ]]; then
  echo "usage: $0 SIM REPO_ROOT INPUT FRAMES" >&2
  exit 2
fi
sim=$(realpath "$1")
root=$(realpath "$2")
input=$(realpath "$3")
frames=$4

source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch frame_times

for name in plain timed; do
  link_data "$scratch/$name"
done
(cd "$scratch/plain" && "$sim" --frames "$frames" --input "$input" --dump >out.txt 2>err.txt)
(cd "$scratch/timed" &&
  "$sim" --frames "$frames" --input "$input" --dump --frame-times times.txt >out.txt 2>err.txt)
for f in out.txt err.txt; do
  if ! cmp -s "$scratch/plain/$f" "$scratch/timed/$f"; then
    echo "frame_times: $f differs with --frame-times" >&2
    exit 1
  fi
done

times="$scratch/timed/times.txt"
if [[ "$(head -n 1 "$times")" != "# frame logic_ms draw_ms" ]]; then
  echo "frame_times: no header line" >&2
  exit 1
fi
# Every frame once, in order, with two non-negative times; about half of them drawn.
awk -v frames="$frames" '
  NR == 1 { next }
  $0 !~ /^[0-9]+ [0-9]+\.[0-9][0-9][0-9][0-9] [0-9]+\.[0-9][0-9][0-9][0-9]$/ { print "bad line: " $0; bad = 1; exit }
  $1 != NR - 1 { print "frame " NR - 1 " missing"; bad = 1; exit }
  $3 > 0 { drawn++ }
  END {
    if (bad) exit 1
    if (NR - 1 != frames) { print NR - 1 " lines for " frames " frames"; exit 1 }
    if (drawn < frames / 2 - 2 || drawn > frames / 2 + 2) { print drawn " frames drawn"; exit 1 }
  }' "$times" >&2

if (cd "$scratch/timed" && "$sim" --frames 2 --frame-times "$scratch/timed/out.txt/t.txt" \
    >/dev/null 2>&1); then
  echo "frame_times: an unwritable file did not fail the run" >&2
  exit 1
fi
