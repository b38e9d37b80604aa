#!/usr/bin/env bash
# Configures (once) and builds everything into $BUILD_DIR, in parallel. BUILD_TYPE picks the build:
# Debug (the default, into build/) or Release (optimised, into build-release/), for the benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${BUILD_TYPE:-Debug}
case "$type" in
  Debug) build=${BUILD_DIR:-$root/build} ;;
  Release) build=${BUILD_DIR:-$root/build-release} ;;
  *) echo "BUILD_TYPE is Debug or Release, not $type" >&2; exit 2 ;;
esac
# Paths relative to the checkout, so that other checkouts of the tree share the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
# Every file starts from a precompiled header: without these the cache takes none of them.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
configured=
if [ -f "$build/CMakeCache.txt" ]; then
  configured=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
fi
if [ ! -f "$build/build.ninja" ] || [ "$configured" != "$type" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
fi
# CONFIGURE_ONLY=1 stops here (scripts/check-release.py compiles from the configured folder itself).
[ "${CONFIGURE_ONLY:-}" = 1 ] && exit 0
# BUILD_JOBS bounds the parallel jobs where several checkouts build on one machine.
cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}"
