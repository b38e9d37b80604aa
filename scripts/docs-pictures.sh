#!/usr/bin/env bash
# Makes the README's pictures from the running program, each on a private display as the run command
# starts it, and keeps them in docs/images/: the program without a project, and the sample project
# with base screen 1 and the popup open (the run command's own screenshot).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
images="$root/docs/images"
mkdir -p "$images"

picture() { # <name> [run.sh arguments]
  local name=$1
  shift
  rm -f "$build/screenshot.png"
  env -u DISPLAY "$root/scripts/run.sh" "$@"
  if [ ! -f "$build/screenshot.png" ]; then
    echo "The run left no screenshot for $name." >&2
    exit 1
  fi
  # The private display is larger than the program's window: keep the window's part of it.
  convert "$build/screenshot.png" -trim +repage "$images/$name.png"
  echo "Picture: docs/images/$name.png"
}

picture start --no-project
picture sample
