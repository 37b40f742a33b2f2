#!/usr/bin/env bash
# The touch controls end to end: hollowmere-sim --touch plays tests/app/touch_controls.input in
# a scratch working folder (links to the repository's assets/ and locale/), so the layout file
# it writes stays there. Fails unless the run reached the battle in vanilla mode and Russian,
# confirm was never pressed while the Z button was dragged, and touchconfig.ini holds the 18
# keys in order with Z at its new place.
#
#   touch_controls.sh SIM [REPO_ROOT]
set -euo pipefail

sim=$(realpath "$1")
root=$(realpath "${2:-$(dirname "$0")/../..}")
source "$(dirname "${BASH_SOURCE[0]}")/sim_scratch.sh"
sim_scratch touch
link_data "$scratch"
(cd "$scratch" && "$sim" --frames 170 --touch --practice --input "$root/tests/app/touch_controls.input" \
  --dump >"$scratch/out.json")

status=0
# The dump without blanks or line breaks, so each check is one pattern.
flat=$(tr -d ' \n' <"$scratch/out.json")
check() {
  if [[ "$flat" != *"$1"* ]]; then
    echo "touch: the dump lacks $1 ($2)" >&2
    status=1
  fi
}
check '"name":"room_battle"' "the battle was not reached"
check '"vanilla":true' "button 1 did not press F1"
check '"1":{"1":{"kind":"number","value":1.0}' "button 3 did not press F3"
if ! [[ "$flat" =~ \"battle\":\{[^}]*\"menu\":0[,}] ]]; then
  echo "touch: the battle's menu moved: confirm was pressed while editing" >&2
  status=1
fi

config="$scratch/touchconfig.ini"
expected="zx zy xx xy cx cy rx ry px py gkx gky analog_posx analog_posy button_scale analog_scale joystick_type controls_opacity"
keys=$(grep -o '^[a-z_]*' "$config" | grep -v '^$' | tr '\n' ' ' | sed 's/ $//')
if [[ "$keys" != "$expected" ]]; then
  echo "touch: touchconfig.ini holds \"$keys\"" >&2
  status=1
fi
grep -Eq '^zx *= *241\.5$' "$config" || { echo "touch: Z was not dragged in x" >&2; status=1; }
grep -Eq '^zy *= *246$' "$config" || { echo "touch: Z was not dragged in y" >&2; status=1; }
[[ $status -eq 0 ]] && echo "touch: the scripted touch run passed"
exit $status
