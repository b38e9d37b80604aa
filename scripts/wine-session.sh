# Sourced by run.sh and test.sh: a private Wine prefix under the build folder, a private Xvfb
# display when needed, one persistent wineserver; everything started is stopped on exit.
# Needs $build set.

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

session_pids=()
stop_session() {
  if [ -n "${wineserver_started:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  for pid in "${session_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_session EXIT
trap 'exit 130' INT TERM

# A private X display: the first number with neither a lock nor a socket.
start_xvfb() {
  local n
  for n in $(seq 90 250); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      session_pids+=("$pid")
      export DISPLAY=":$n"
      return 0
    fi
  done
  echo "no free X display for Xvfb" >&2
  return 1
}

# The prefix is made once; Wine draws frames itself, since Xvfb has no window manager.
prepare_prefix() {
  if [ ! -f "$WINEPREFIX/.prepared" ]; then
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.prepared"
  fi
}

# The persistent server keeps Wine's own background processes (services, the desktop) alive for
# the whole run; they are started here, detached from our output, so that no test program's
# output pipe is held open by them.
start_wineserver() {
  wineserver -p
  wineserver_started=1
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
