#!/usr/bin/env bash
# The browser tests (make web-test, .ci/run): installs Debian's Chromium, ChromeDriver and
# Selenium when missing, serves the built page and the repository's input scripts from a
# static server on 127.0.0.1, and runs web/tests/browser_test.py in headless Chromium.
#
#   web/tests/run.sh WEB_DIR NATIVE_SIM [SCREENSHOT_DIR]
#
# WEB_DIR holds hollowmere.html (make web); NATIVE_SIM is the desktop hollowmere-sim the
# browser's boss fight is compared with.
set -euo pipefail

web=$(realpath "$1")
sim=$(realpath "$2")
shots="${3:-}"
root=$(realpath "$(dirname "$0")/../..")

packages=(chromium chromium-driver python3-selenium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  run=()
  [ "$(id -u)" -eq 0 ] || run=(sudo)
  echo "Installing: ${missing[*]}"
  "${run[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The served folder: the page's files and, under app/, the input scripts.
site=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$site"
}
trap cleanup EXIT
for f in "$web"/hollowmere.*; do ln -s "$f" "$site/"; done
ln -s "$root/tests/app" "$site/app"

# A free port, then Debian's python as the static server (this image's first python3 may not
# be Debian's, and only Debian's has Selenium).
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" \
  >"$site/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/hollowmere.html')" \
    2>/dev/null && break
  sleep 0.1
done

[ -n "$shots" ] && mkdir -p "$shots"
/usr/bin/python3 "$root/web/tests/browser_test.py" "http://127.0.0.1:$port/" "$sim" "$root" ${shots:+"$(realpath "$shots")"}
