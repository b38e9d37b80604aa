#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test program under Wine and Xvfb.
# Extra arguments go to ctest (for example -R FrameworkTests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export BUILD_DIR=$build

"$root/scripts/setup.sh"
python3 "$root/scripts/check-records.py"
python3 "$root/scripts/list-unnamed-members.py" --check
"$root/scripts/build.sh"
# After the build: the layer check reads the build's compile database.
python3 "$root/scripts/check-layers.py" --build "$build"

source "$root/scripts/wine-session.sh"
start_xvfb
start_print_spooler
prepare_prefix
start_wineserver
cd "$build"
# The programs labelled "focus" drive editors and menus that need the keyboard focus: each runs on
# a display and wineserver of its own (scripts/wine-run), so all run side by side. The program rows
# spend much of their time waiting for the program under test to settle, so half as many tests again
# as the build's jobs keep the machine busy without starving the rows' own time limits (TEST_JOBS sets
# another number).
ctest --output-on-failure --parallel "${TEST_JOBS:-$(( 3 * ${BUILD_JOBS:-$(nproc)} / 2 ))}" "$@"
