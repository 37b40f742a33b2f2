#!/usr/bin/env bash
# The golden determinism check: runs two hollowmere-sim binaries (the same one twice, or a
# normal and a sanitizer build) with one fixed seed, input file and frame count, and fails
# unless their output (the --dump), their debug lines and their screenshots agree byte for byte.
#
#   golden_compare.sh SIM_A SIM_B [REPO_ROOT]
#
# Each run gets a scratch working directory holding links to the repository's assets/ and
# locale/, so a file the game writes (a save, settings) cannot reach the other run or the tree.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 SIM_A SIM_B [REPO_ROOT]" >&2
  exit 2
fi
sim_a=$(realpath "$1")
sim_b=$(realpath "$2")
root=$(realpath "${3:-$(dirname "$0")/../..}")

readonly frames=300
readonly seed=20240611
readonly shots=(150 300)
input="$root/tests/app/golden.input"

source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch golden

# run NAME SIM: runs SIM in $scratch/NAME; leaves out.txt (the dump), log.txt (the debug lines,
# without a sanitizer's own "==PID==" lines) and shot_FRAME.png there.
run() {
  local dir="$scratch/$1"
  link_data "$dir"
  local args=(--frames "$frames" --seed "$seed" --input "$input" --dump)
  for frame in "${shots[@]}"; do args+=(--screenshot "$frame:$dir/shot_$frame.png"); done
  if ! (cd "$dir" && "$2" "${args[@]}" >"$dir/out.txt" 2>"$dir/err.txt"); then
    cat "$dir/err.txt" >&2
    echo "golden: $2 failed" >&2
    return 1
  fi
  grep -v '^==[0-9]*==' "$dir/err.txt" >"$dir/log.txt" || true
  if ! grep -q '"frames": '"$frames" "$dir/out.txt"; then
    echo "golden: $2 printed no dump of $frames frames" >&2
    return 1
  fi
}

run a "$sim_a"
run b "$sim_b"

status=0
if ! diff -u "$scratch/a/out.txt" "$scratch/b/out.txt"; then
  echo "golden: the dumps differ" >&2
  status=1
fi
if ! diff -u "$scratch/a/log.txt" "$scratch/b/log.txt"; then
  echo "golden: the debug lines differ" >&2
  status=1
fi
for frame in "${shots[@]}"; do
  hash_a=$(sha256sum <"$scratch/a/shot_$frame.png" | cut -d' ' -f1)
  hash_b=$(sha256sum <"$scratch/b/shot_$frame.png" | cut -d' ' -f1)
  echo "golden: frame $frame screenshot $hash_a"
  if [[ "$hash_a" != "$hash_b" ]]; then
    echo "golden: the screenshots of frame $frame differ ($hash_b)" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "golden: $sim_a and $sim_b agree"
exit $status
