#!/usr/bin/env bash
# The exact-replay check: plays a scripted run with --record-demo, then replays the demo file
# it saved with --play-demo, no input file and another seed, and fails unless both runs end in
# the same --dump and draw byte-identical screenshots at the same frames. A third run without
# input must show something else at the first screenshot frame (or, without screenshots, end in
# another dump), so the replay cannot pass by doing nothing.
#
#   demo_replay_compare.sh SIM REPO_ROOT INPUT FRAMES [SHOT_FRAME...] [-- SIM OPTIONS...]
#
# The options after -- go to all three runs (e.g. --practice, or --god --no-draw for a whole
# fight replayed without drawing, compared by its dumps alone).
# Each run has its own scratch working directory (the demo file lives under it) holding links
# to the repository's assets/ and locale/; the recording's demo file is copied to the replay's.
# Both runs hide the demo indicator, the one thing that differs on screen by design.
set -euo pipefail

if [[ $# -lt 4 ]]; then
  echo "usage: $0 SIM REPO_ROOT INPUT FRAMES [SHOT_FRAME...] [-- SIM OPTIONS...]" >&2
  exit 2
fi
sim=$(realpath "$1")
root=$(realpath "$2")
input=$(realpath "$3")
frames=$4
shift 4
shots=()
while [[ $# -gt 0 && $1 != "--" ]]; do
  shots+=("$1")
  shift
done
[[ $# -gt 0 ]] && shift
options=("$@")
readonly demo_file="hollowmere_engine./flag/demo/0"

source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch replay

# run NAME FRAMES SHOT_FRAMES ARGS...: runs the simulator in $scratch/NAME for FRAMES frames
# with screenshots at SHOT_FRAMES (a space-separated list); leaves out.txt (the dump), err.txt
# (the debug lines) and shot_FRAME.png there.
run() {
  local dir="$scratch/$1" run_frames=$2 run_shots=$3
  shift 3
  link_data "$dir"
  local args=(--frames "$run_frames" --dump --hide-demo-indicator "${options[@]}" "$@")
  for frame in $run_shots; do args+=(--screenshot "$frame:$dir/shot_$frame.png"); done
  if ! (cd "$dir" && "$sim" "${args[@]}" >"$dir/out.txt" 2>"$dir/err.txt"); then
    cat "$dir/err.txt" >&2
    echo "replay: the $(basename "$dir") run failed" >&2
    return 1
  fi
}

run record "$frames" "${shots[*]}" --seed 7 --input "$input" --record-demo
if [[ ! -s "$scratch/record/$demo_file" ]]; then
  echo "replay: the recording run saved no demo file" >&2
  exit 1
fi
mkdir -p "$scratch/play/$(dirname "$demo_file")"
cp "$scratch/record/$demo_file" "$scratch/play/$demo_file"
run play "$frames" "${shots[*]}" --seed 8 --play-demo
if [[ ${#shots[@]} -gt 0 ]]; then
  run idle "${shots[0]}" "${shots[0]}" --seed 7
else
  run idle "$frames" "" --seed 7
fi

status=0
if grep -E "The demo was not played|Attempted to load flag type 5" "$scratch/play/err.txt" >&2; then
  echo "replay: the demo file did not play" >&2
  status=1
fi
if ! diff -u "$scratch/record/out.txt" "$scratch/play/out.txt"; then
  echo "replay: the dumps differ" >&2
  status=1
fi
if [[ ${#shots[@]} -gt 0 ]]; then
  if cmp -s "$scratch/record/shot_${shots[0]}.png" "$scratch/idle/shot_${shots[0]}.png"; then
    echo "replay: frame ${shots[0]} looks the same without input; the input proves nothing" >&2
    status=1
  fi
elif cmp -s "$scratch/record/out.txt" "$scratch/idle/out.txt"; then
  echo "replay: the run ends the same without input; the input proves nothing" >&2
  status=1
fi
for frame in "${shots[@]}"; do
  if ! cmp -s "$scratch/record/shot_$frame.png" "$scratch/play/shot_$frame.png"; then
    echo "replay: the screenshots of frame $frame differ" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "replay: $frames frames of $(basename "$input") replayed exactly"
exit $status
