#!/usr/bin/env bash
# The committed screenshots as references: runs the lines of docs/screenshots/shots.txt with
# hollowmere-sim and compares each picture they take with the committed one, pixel for pixel
# (the PNG encoder's bytes play no part).
#
#   screenshots.sh check SIM ROOT NAME [DIFF_DIR]   the line whose first picture is NAME.png;
#       fails with the screen's name and the count of differing pixels, and leaves the new
#       picture and a difference image in DIFF_DIR (default: the working folder)
#   screenshots.sh update SIM ROOT [NAME...]        takes the pictures again (all by default)
#       and writes them over the committed ones
#   screenshots.sh names ROOT                        the NAME of every line
set -euo pipefail

mode=$1
shift
if [[ $mode == names ]]; then
  root=$1
else
  sim=$(realpath "$1")
  root=$(realpath "$2")
  shift 2
fi
shots="$root/docs/screenshots"
manifest="$shots/shots.txt"

source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"

# The lines of the manifest that run something.
lines() { grep -v '^[[:space:]]*\(#\|$\)' "$manifest"; }
# The first picture a line takes, without ".png".
name_of() { grep -o -- '--screenshot [0-9]*:[^ ]*\.png' <<<"$1" | sed -n 1p | sed 's/.*://; s/\.png$//'; }

if [[ $mode == names ]]; then
  while IFS= read -r line; do name_of "$line"; done < <(lines)
  exit 0
fi

# The installed versions of what the pictures depend on, against those they were taken with.
versions_note() {
  local package version now notes=()
  while read -r package version; do
    [[ -z $package || $package == \#* ]] && continue
    now=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null || echo "not installed")
    [[ $now == "$version" ]] || notes+=("$package is $now here, the pictures were taken with $version")
  done <"$shots/versions.txt"
  ((${#notes[@]} == 0)) || printf 'screenshots: note: %s\n' "${notes[@]}" >&2
}

# run_line LINE DIR: runs every run of the line in working folder DIR; the pictures land in DIR
# under their own names. Paths are the repository's.
run_line() {
  local line=$1 dir=$2 name
  name=$(name_of "$line")
  link_data "$dir"
  if [[ -d "$shots/setup/$name" ]]; then cp -r "$shots/setup/$name/." "$dir/"; fi
  local run
  while IFS= read -r run; do
    local args=() words=() previous= word
    read -r -a words <<<"$run"
    for word in "${words[@]}"; do
      case $previous in
        --input) word="$root/$word" ;;
        --screenshot) word="${word%%:*}:$dir/${word#*:}" ;;
      esac
      args+=("$word")
      previous=$word
    done
    if ! (cd "$dir" && "$sim" "${args[@]}" >"$dir/out.txt" 2>"$dir/err.txt"); then
      tail -n 20 "$dir/err.txt" >&2
      echo "screenshots: the run for $name failed: $run" >&2
      return 1
    fi
  done < <(sed 's/ *;; */\n/g' <<<"$line")
}

pictures_of() { grep -o -- '--screenshot [0-9]*:[^ ]*\.png' <<<"$1" | sed 's/.*://'; }

case $mode in
  check)
    wanted=$1
    diff_dir=$(realpath -m "${2:-.}")
    line=$(lines | while IFS= read -r l; do
      if [[ $(name_of "$l") == "$wanted" ]]; then echo "$l"; fi
    done)
    [[ -n $line ]] || { echo "screenshots: no line takes $wanted.png" >&2; exit 2; }
    sim_scratch "shot_$wanted"
    run_line "$line" "$scratch/run"
    failed=0
    while IFS= read -r picture; do
      screen=${picture%.png}
      committed="$shots/$picture" taken="$scratch/run/$picture"
      if [[ ! -f $committed ]]; then
        echo "screenshots: $screen: no committed picture $committed" >&2
        failed=1
        continue
      fi
      if [[ "$(identify -format '%wx%h' "$committed")" != "$(identify -format '%wx%h' "$taken")" ]]; then
        differing="all (the sizes differ)"
      else
        differing=$(compare -metric AE "$committed" "$taken" null: 2>&1 || true)
      fi
      if [[ $differing != 0 ]]; then
        mkdir -p "$diff_dir"
        cp "$taken" "$diff_dir/$screen.taken.png"
        compare "$committed" "$taken" "$diff_dir/$screen.diff.png" 2>/dev/null || true
        echo "screenshots: $screen: $differing pixels differ from docs/screenshots/$picture" \
          "(taken: $diff_dir/$screen.taken.png, difference: $diff_dir/$screen.diff.png)" >&2
        failed=1
      else
        echo "screenshots: $screen: the same as docs/screenshots/$picture"
      fi
    done < <(pictures_of "$line")
    ((failed == 0)) || versions_note
    exit "$failed"
    ;;
  update)
    sim_scratch shots_update
    n=0
    while IFS= read -r line; do
      name=$(name_of "$line")
      if (($# > 0)) && ! printf '%s\n' "$@" | grep -qx -- "$name"; then continue; fi
      n=$((n + 1))
      run_line "$line" "$scratch/$n"
      while IFS= read -r picture; do
        cp "$scratch/$n/$picture" "$shots/$picture"
        echo "screenshots: took docs/screenshots/$picture"
      done < <(pictures_of "$line")
    done < <(lines)
    ;;
  *)
    echo "usage: see the top of $0" >&2
    exit 2
    ;;
esac
