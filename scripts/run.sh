#!/usr/bin/env bash
# Sets up the machine, builds, and starts the main program from the installation folder under
# Wine: on the user's display when there is one, else on a private Xvfb display. A screenshot
# of the screen is left as build/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export BUILD_DIR=$build
program="$build/dist/Vistrel-VQ2.exe"

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

if [ ! -f "$program" ]; then
  echo "Everything is built, but the main program is not built yet: there is nothing to start."
  exit 0
fi

source "$root/scripts/wine-session.sh"
private_display=
if [ -z "${DISPLAY:-}" ]; then
  start_xvfb
  private_display=1
fi
prepare_prefix
start_wineserver

cd "$build/dist"
wine "$program" "$@" &
app=$!
session_pids+=("$app")
sleep "${SCREENSHOT_DELAY:-8}"
xwd -root -silent -display "$DISPLAY" | convert xwd:- "$build/screenshot.png" &&
  echo "Screenshot: $build/screenshot.png"
if [ -n "$private_display" ]; then
  echo "No display of your own: the program ran on a private display and is closed now."
else
  wait "$app" || true
fi
