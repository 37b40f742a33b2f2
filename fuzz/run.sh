#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each for a time and at most a number of inputs, from
# the repository root (the typer and the manifest targets read the shipped data there).
#
#   fuzz/run.sh BUILD_DIR SECONDS [RUNS] [TARGET ...]
#
# Each target starts from its committed seeds in fuzz/corpus/NAME and keeps what it learns in
# BUILD_DIR/fuzz/corpus/NAME (the seeds stay as they are). A finding stops that target with the
# input saved as BUILD_DIR/fuzz/crash-*; the script then fails. The last lines print how many
# inputs each target ran.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 BUILD_DIR SECONDS [RUNS] [TARGET ...]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
runs=${3:--1}
shift $(($# < 3 ? $# : 3))
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets <"$build/fuzz/targets.txt"
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cd "$root"
status=0
summary=()
for name in "${targets[@]}"; do
  work="$build/fuzz/corpus/$name"
  log="$build/fuzz/$name.log"
  mkdir -p "$work"
  echo "fuzz: $name for ${seconds}s (at most $runs inputs)"
  if ! "$build/fuzz/$name" -max_total_time="$seconds" -runs="$runs" -timeout=30 \
      -rss_limit_mb=3072 -print_final_stats=1 -artifact_prefix="$build/fuzz/" \
      "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz: $name found a fault; the input is in $build/fuzz/" >&2
    status=1
  fi
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$name: ${inputs:-?} inputs")
done
printf 'fuzz: %s\n' "${summary[@]}"
exit $status
