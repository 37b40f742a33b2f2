#!/usr/bin/env bash
# The game in its real window, on a virtual X display (Xvfb, with the openbox window manager,
# SDL's X11 video driver), driven as a player drives it: X keys from xdotool, a virtual game
# controller and finger events from the window program's --input script. What the window
# shows is read from X screenshots.
#
#   window_test.sh HOLLOWMERE HOLLOWMERE_SIM CASE [software|accelerated]
#
# Cases: geometry (resized windows and full screen letterbox the frame), border (the border's
# 960 x 540 canvas, letterboxed too), battle (the boss's battle in a 1280 x 720 window and in
# full screen), settings (the settings file's window scale and full screen at start), pad (a controller starts the battle, its stick moves the
# heart, it works again once plugged back in), touch (a finger on the drawn Z button of a
# resized window), escape (held one second quits, half a second does not), no_display.
# HM_WINDOW_SHOTS=DIR keeps the screenshots taken there, as CASE_RENDERER_STEP.png; the
# README's window pictures are the battle case's:
#   HM_WINDOW_SHOTS=shots tests/app/window_test.sh build/app/hollowmere \
#     build/app/hollowmere-sim battle
set -euo pipefail

game=$(realpath "$1") sim=$(realpath "$2") case=$3 renderer=${4:-accelerated}
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/hm_window_$case.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"

fail() {
  echo "FAIL ($case, $renderer): $*" >&2
  [[ -f game.log ]] && sed 's/^/  game: /' game.log >&2
  exit 1
}

export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
if [[ $renderer == software ]]; then
  export SDL_RENDER_DRIVER=software
else
  unset SDL_RENDER_DRIVER
fi

if [[ $case == no_display ]]; then
  start=$(date +%s%N)
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" >out.log 2>&1 || status=$?
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  [[ $status -eq 1 ]] || fail "exit status $status without a display, not 1"
  grep -q "no display was found" out.log || fail "no line about the display: $(cat out.log)"
  grep -q "hollowmere-sim" out.log || fail "the line does not name hollowmere-sim"
  [[ $(grep -c "hollowmere" out.log) -eq 1 ]] || fail "more than one line of ours: $(cat out.log)"
  ((elapsed_ms < 1000)) || fail "took $elapsed_ms ms to give up"
  echo "ok: no display: exit 1 in $elapsed_ms ms: $(cat out.log)"
  exit 0
fi

# The virtual display and its window manager (full screen is the window manager's to grant).
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >xvfb.log 2>&1 3>display.txt &
pids+=($!)
for _ in $(seq 50); do [[ -s display.txt ]] && break; sleep 0.1; done
[[ -s display.txt ]] || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=":$(head -n1 display.txt)" SDL_VIDEODRIVER=x11
openbox >openbox.log 2>&1 &
pids+=($!)
sleep 0.5

game_pid=
start_game() {
  "$game" "$@" >game.log 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wid=
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name '^Hollowmere$' 2>/dev/null | head -n1 || true)
    [[ -n $wid ]] && break
    sleep 0.1
  done
  [[ -n $wid ]] || fail "no window appeared"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  local want=opengl
  [[ $renderer == software ]] && want=software
  wait_log "x11 video driver, drawn by the $want renderer" ||
    fail "not drawn by the $want renderer on X11: $(grep Graphics game.log || true)"
}

shots=0
# Screenshot of the whole screen, then the window's part of it; prints the file.
capture() {
  shots=$((shots + 1))
  local file="shot_$shots.png" geometry
  geometry=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}')
  import -window root "$scratch/root.png"
  convert "$scratch/root.png" -crop "$geometry" +repage "$file"
  if [[ -n ${HM_WINDOW_SHOTS:-} ]]; then
    mkdir -p "$HM_WINDOW_SHOTS"
    cp "$file" "$HM_WINDOW_SHOTS/${case}_${renderer}_${1:-$shots}.png"
  fi
  echo "$file"
}

# "W H" of a picture, and "w h x y" of what in it is not black.
size_of() { identify -format '%w %h\n' "$1"; }
# A black edge first, so that -trim takes away black and nothing else.
content_of() {
  convert "$1" -bordercolor black -border 1 -trim -format '%w %h %X %Y\n' info: 2>/dev/null |
    tr -d '+' | awk '{ print $1, $2, $3 - 1, $4 - 1 }'
}

# The frame's content as the simulator draws it, 640 x 480 or the border's 960 x 540 (the
# reference), against a window capture: scaled by the largest factor that fits, centred.
# Every edge within 1 % of the window (2 px at least), so the aspect holds within 1 %. With
# INTEGER_SCALING=1 the factor is a whole number (when the window holds the frame once).
letterboxed() {
  local ref=$1 shot=$2
  read -r fw fh < <(size_of "$ref")
  read -r rw rh rx ry < <(content_of "$ref")
  read -r W H < <(size_of "$shot")
  read -r w h x y < <(content_of "$shot")
  awk -v fw="$fw" -v fh="$fh" -v rw="$rw" -v rh="$rh" -v rx="$rx" -v ry="$ry" -v W="$W" \
    -v H="$H" -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v whole="${INTEGER_SCALING:-0}" 'BEGIN {
      s = W / fw < H / fh ? W / fw : H / fh
      if (whole && s >= 1) s = int(s)
      ox = (W - fw * s) / 2; oy = (H - fh * s) / 2
      tx = W / 100 > 2 ? W / 100 : 2; ty = H / 100 > 2 ? H / 100 : 2
      ex = ox + rx * s; ey = oy + ry * s; ew = rw * s; eh = rh * s
      d = 0
      if (x - ex > tx || ex - x > tx || y - ey > ty || ey - y > ty) d = 1
      if (w - ew > tx || ew - w > tx || h - eh > ty || eh - h > ty) d = 1
      printf "%dx%d window: content %dx%d at %d,%d, expected %.0fx%.0f at %.0f,%.0f\n",
        W, H, w, h, x, y, ew, eh, ex, ey
      exit d }'
}

# Polls the window until its content is letterboxed like the reference (the game may still be
# on its way there), up to `tries` captures.
expect_letterboxed() {
  local ref=$1 label=$2 tries=${3:-20} shot report
  for _ in $(seq "$tries"); do
    shot=$(capture "$label")
    if report=$(letterboxed "$ref" "$shot"); then
      echo "ok: $label: $report"
      return 0
    fi
    sleep 0.5
  done
  fail "$label: $report"
}

resize() {
  xdotool windowsize --sync "$wid" "$1" "$2" 2>/dev/null || xdotool windowsize "$wid" "$1" "$2"
  sleep 0.5
}

key() {  # held long enough to span whole frames
  xdotool keydown "$1"
  sleep "${2:-0.25}"
  xdotool keyup "$1"
}

reference() {  # NAME FRAMES [input lines...]: the simulator's screenshot of that state
  local name=$1 frames=$2
  shift 2
  printf '%s\n' "$@" >"ref_$name.input"
  SDL_VIDEODRIVER=dummy "$sim" --frames "$frames" --input "ref_$name.input" \
    --screenshot "$frames:ref_$name.png" >sim.log 2>&1 || fail "the reference $name failed: $(cat sim.log)"
}

# The red of the heart, within the window's bottom fifth (the battle's buttons): "x" of its
# left edge in frame pixels, or nothing when it is not there.
heart_x() {
  local shot=$1 W H
  read -r W H < <(size_of "$shot")
  local box
  box=$(convert "$shot" -crop "${W}x$((H / 5))+0+$((H * 4 / 5))" +repage -fill black \
    +opaque '#ff0000' -trim -format '%w %X' info: 2>/dev/null | tr -d '+' || true)
  [[ -z $box || $box == 1\ -1 || $box == 0\ * ]] && return 0
  awk -v W="$W" -v H="$H" -v b="$box" 'BEGIN { split(b, p, " ")
    s = W / 640 < H / 480 ? W / 640 : H / 480; ox = (W - 640 * s) / 2
    printf "%d\n", (p[2] - ox) / s }'
}

# Polls until the heart's left edge is between `low` and `high`, in frame pixels.
expect_heart() {
  local label=$1 low=$2 high=$3 x=
  for _ in $(seq 60); do
    x=$(heart_x "$(capture "$label")")
    if [[ -n $x ]] && ((x >= low && x <= high)); then
      echo "ok: $label: the heart at x $x"
      return 0
    fi
    sleep 0.5
  done
  fail "$label: the heart is not between x $low and $high (last seen at '${x:-nowhere}')"
}

wait_log() {
  local pattern=$1 count=${2:-1}
  for _ in $(seq 100); do
    (($(grep -c -- "$pattern" game.log || true) >= count)) && return 0
    sleep 0.2
  done
  fail "the game never wrote '$pattern' ($count times)"
}

case $case in
  geometry)
    # The logo with its hint shown (from frame 400 on), stable from then.
    reference logo 500 "# the logo, settled"
    start_game
    # The window carries the game's 48-pixel icon.
    # (Read whole first: grep -q leaving early would break xprop's pipe under pipefail.)
    icon=$(xprop -id "$wid" _NET_WM_ICON)
    [[ $icon == *"Icon (48 x 48)"* ]] || fail "the window has no 48 x 48 icon: ${icon:0:200}"
    expect_letterboxed ref_logo.png "640x480" 40
    resize 1280 720
    expect_letterboxed ref_logo.png "1280x720"
    resize 1000 1000
    expect_letterboxed ref_logo.png "1000x1000"
    resize 640 480
    key F4
    expect_letterboxed ref_logo.png "fullscreen"
    read -r W H < <(size_of "$(capture fullscreen_size)")
    [[ "$W $H" == "1920 1080" ]] || fail "full screen is ${W}x$H, not the screen's 1920x1080"
    key F4
    ;;
  border)
    # Border mode, then the boss's battle, which shows the border's picture around the frame.
    reference border 600 "10 tap F2" "20 tap Z"
    start_game
    sleep 1
    key F2
    key z
    wait_log "Battle initialized"
    expect_letterboxed ref_border.png "border_960x540" 40
    read -r W H < <(size_of "$(capture border_size)")
    [[ "$W $H" == "960 540" ]] || fail "the border's window is ${W}x$H, not 960x540"
    resize 1280 720
    expect_letterboxed ref_border.png "border_1280x720"
    resize 1000 1000
    expect_letterboxed ref_border.png "border_1000x1000"
    key F4
    expect_letterboxed ref_border.png "border_fullscreen"
    ;;
  battle)
    # The boss's battle, as the README's window pictures show it.
    reference battle 600 "10 tap Z"
    start_game
    key z
    wait_log "Battle initialized"
    # The battle sets the window's size as it starts (to the border's, or back to 640 x 480).
    sleep 1
    resize 1280 720
    expect_letterboxed ref_battle.png "1280x720" 40
    key F4
    expect_letterboxed ref_battle.png "fullscreen"
    ;;
  settings)
    # The settings file the settings room writes, read at start: window scale 2 opens a
    # 1280 x 960 window, then full screen takes the whole screen; the picture is letterboxed
    # in both.
    reference logo 500 "# the logo, settled"
    mkdir -p hollowmere_engine./flag
    printf '[[3.0,2.0]]\n' >hollowmere_engine./flag/settings
    start_game
    read -r W H < <(size_of "$(capture scale_2_size)")
    [[ "$W $H" == "1280 960" ]] || fail "window scale 2 gave a ${W}x$H window, not 1280x960"
    expect_letterboxed ref_logo.png "scale_2" 40
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    # Integer scaling: in a 1000 x 1000 window the frame is shown at 1x, not 1.5625x.
    printf '[[4.0,1.0]]\n' >hollowmere_engine./flag/settings
    start_game
    resize 1000 1000
    INTEGER_SCALING=1 expect_letterboxed ref_logo.png "integer_1000x1000" 40
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    printf '[[2.0,1.0]]\n' >hollowmere_engine./flag/settings
    start_game
    expect_letterboxed ref_logo.png "settings_fullscreen" 40
    read -r W H < <(size_of "$(capture settings_fullscreen_size)")
    [[ "$W $H" == "1920 1080" ]] || fail "the full-screen setting gave ${W}x$H, not 1920x1080"
    ;;
  pad)
    # A pad plugged in on the logo, A starts the practice battle, the stick moves the heart from
    # FIGHT to ACT; pulled out and plugged in again, the stick moves it on to ITEM.
    cat >pad.input <<'EOF'
30 pad attach
90 pad tap A
600 pad axis LEFTX 1
606 pad axis LEFTX 0
700 pad detach
760 pad attach
820 pad axis LEFTX 0.9
826 pad axis LEFTX 0.1
EOF
    # A data folder with a gamecontrollerdb.txt beside the game's data: SDL learns its mapping.
    mkdir -p data
    ln -s "$root/assets" data/assets
    ln -s "$root/locale" data/locale
    echo "03000000ffff00001111000000000000,Hollowmere Test Pad,a:b0,b:b1,platform:Linux," \
      >data/gamecontrollerdb.txt
    start_game --practice --input pad.input --data "$scratch/data"
    wait_log "Gamepad mappings read from .*gamecontrollerdb.txt: 1."
    wait_log "Gamepad 0 connected"
    wait_log "Battle initialized"
    expect_heart "fight" 20 80
    expect_heart "act" 180 240
    wait_log "Gamepad 0 connected" 2
    expect_heart "item" 340 400
    ;;
  touch)
    # The drawn Z button (centred near 550, 380 of the frame) touched in a 1280 x 720 window,
    # once the window has been resized (frame 420 comes seven seconds after start at the
    # soonest): at scale 1.5 and 160 px of bar on the left it is at 985, 570.
    printf '420 window-touch 985 570\n426 window-release\n' >touch.input
    start_game --touch --practice --input touch.input
    resize 1280 720
    capture touch_1280x720 >/dev/null
    wait_log "Battle initialized"
    echo "ok: a finger on the drawn Z button of a 1280x720 window started the battle"
    ;;
  escape)
    start_game
    sleep 1
    key Escape 0.5
    sleep 1.5
    kill -0 "$game_pid" 2>/dev/null || fail "Escape held for half a second quit the game"
    echo "ok: Escape held for half a second: still running"
    # Held until the game ends: that takes a second of frames, and the exit status is 0.
    xdotool keydown Escape
    start=$(date +%s%N)
    for _ in $(seq 80); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    held_ms=$((($(date +%s%N) - start) / 1000000))
    xdotool keyup Escape
    kill -0 "$game_pid" 2>/dev/null && fail "Escape held for $held_ms ms did not quit"
    ((held_ms >= 900)) || fail "the game quit after Escape was held for only $held_ms ms"
    status=0
    wait "$game_pid" || status=$?
    [[ $status -eq 0 ]] || fail "quitting with Escape gave exit status $status"
    echo "ok: Escape held for $held_ms ms quit with exit status 0"
    ;;
  *)
    fail "unknown case"
    ;;
esac
