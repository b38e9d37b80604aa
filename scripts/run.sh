#!/usr/bin/env bash
# Sets up the machine, builds, and starts the main program from the installation folder under
# Wine: on the user's display when there is one, else on a private Xvfb display. A screenshot
# of the screen is left as build/screenshot.png.
# The program opens the sample project (made in build/sample/ when it is missing) with base screen 1
# and the popup open; with --no-project it starts without a project. Further arguments go to the
# program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export BUILD_DIR=$build
program="$build/dist/Vistrel-VQ2.exe"
tools="$build/sample-tools"
with_project=1
if [ "${1:-}" = "--no-project" ]; then
  with_project=
  shift
fi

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

# The sample project, made once by the build's generator.
project=
sample="$build/sample/Sample/Sample.SVA"
if [ -n "$with_project" ]; then
  if [ ! -f "$sample" ]; then
    rm -rf "$build/sample"
    mkdir -p "$build/sample"
    "$root/scripts/wine-run" "$tools/SampleProjectGenerator.exe" "$(winepath -w "$build/sample" 2>/dev/null)" \
      > "$build/sample/generator.log" 2>&1 ||
      echo "The sample project could not be made (see $build/sample/generator.log); starting without it."
  fi
  [ -f "$sample" ] && project=$(winepath -w "$sample" 2>/dev/null)
fi

cd "$build/dist"
if [ -n "$project" ]; then
  wine "$program" "$project" "$@" &
else
  wine "$program" "$@" &
fi
app=$!
session_pids+=("$app")
sleep "${SCREENSHOT_DELAY:-8}"
# The sample's screens open by double clicks on their project tree nodes, as the user opens them.
if [ -n "$project" ]; then
  "$root/scripts/wine-run" "$tools/TreeScreensDriver.exe" base:1 popup:3 || echo "The sample's screens did not open."
  sleep 2
fi
xwd -root -silent -display "$DISPLAY" | convert xwd:- "$build/screenshot.png" &&
  echo "Screenshot: $build/screenshot.png"
if [ -n "$private_display" ]; then
  # ended as a user ends it, so that it leaves no working copy of the project behind
  "$root/scripts/wine-run" "$tools/TreeScreensDriver.exe" --exit || echo "The program did not end by itself."
  echo "No display of your own: the program ran on a private display and is closed now."
else
  wait "$app" || true
fi
