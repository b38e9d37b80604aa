#!/usr/bin/env bash
# Start-up benchmark: starts the main program and a bare Win32 program N times each, in turns, under
# Wine on a private display and prints the median time to the idle main window and from close to exit
# with the ratios of the pairs; then
# the Seva main frame's creation with its ribbon, status bar and panes beside a bare MDI frame, and
# one idle update pass over every ribbon element with 0, 5 and 20 screens open (MainFrameBench).
#   scripts/bench-startup.sh [runs] [an older installation folder]
# With an older installation folder (a copy of an earlier build's dist/), its program and this build's
# take turns after the bare window in every round, and each is compared with the bare window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export BUILD_DIR=$build
runs=${1:-9}
older=${2:-}

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

source "$root/scripts/wine-session.sh"
start_xvfb
prepare_prefix
start_wineserver
export WINEPATH="Z:${build//\//\\}\\dist"
if [ -n "$older" ] && [ -f "$build/dist/Vistrel-VQ2.exe" ]; then
  (cd "$build/dist" && wine "$build/bench/StartupBench.exe" --rounds "$runs" "$build/bench/BareWindow.exe" \
                            "$(cd "$older" && pwd)/Vistrel-VQ2.exe" "$build/dist/Vistrel-VQ2.exe")
elif [ -f "$build/dist/Vistrel-VQ2.exe" ]; then
  (cd "$build/dist" && wine "$build/bench/StartupBench.exe" --beside "$build/bench/BareWindow.exe" \
                            "$build/dist/Vistrel-VQ2.exe" "$runs")
else
  wine "$build/bench/StartupBench.exe" "$build/bench/BareWindow.exe" "$runs"
  echo "The main program is not built yet."
fi
(cd "$build/bench" && wine "$build/bench/MainFrameBench.exe")
