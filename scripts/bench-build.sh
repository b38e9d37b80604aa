#!/usr/bin/env bash
# Cold-build benchmark: configures and builds the whole tree from an empty build folder with the
# compiler cache off, and prints the wall time, the CPU time (user + system of every compiler and
# linker) and the number of compiled files, so that the cost of a fresh build can be compared over
# time. CPU time is the steadier figure on a shared machine.
#   scripts/bench-build.sh [build folder]        (default build-bench/, emptied first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
rm -rf "$build"
mkdir -p "$build"
log="$build/bench-build.log"
export CCACHE_DISABLE=1
start=$(date +%s.%N)
# `time -p` of a subshell counts the CPU time of all its children, the compilers included.
times=$( { TIMEFORMAT='%U %S'; time ( BUILD_DIR="$build" "$root/scripts/build.sh" >"$log" 2>&1 ); } 2>&1 ) \
  || { echo "build failed: see $log"; exit 1; }
end=$(date +%s.%N)
read -r user sys <<<"$times"
compiled=$(grep -Ec '\[[0-9]+/[0-9]+\] Building (CXX|C|RC) object' "$log" || true)
mode=$(grep -E '^CMAKE_BUILD_TYPE' "$build/CMakeCache.txt" | cut -d= -f2)
# The sum of every build step's own wall time (from Ninja's log): the CPU figure of a build folder
# whose build was not timed, inflated by the machine's load.
steps=$(awk -F'\t' '!/^#/ { sum += $2 - $1 } END { printf "%.0f", sum / 1000 }' "$build/.ninja_log")
printf 'cold %s build: wall %.0f s, cpu %.0f s (user %.0f + sys %.0f), %d compiled files, steps %s s, %d cores, load %s\n' \
  "$mode" "$(echo "$end - $start" | bc)" "$(echo "$user + $sys" | bc)" "$user" "$sys" "$compiled" "$steps" "$(nproc)" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
