# Sourced by run.sh and test.sh: a private Wine prefix under the build folder, a private Xvfb
# display when needed, one persistent wineserver; everything started is stopped on exit.
# Needs $build set.

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

session_pids=()
stop_session() {
  declare -F stop_print_spooler >/dev/null && stop_print_spooler
  if [ -n "${wineserver_started:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  for pid in "${session_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${own_prefix_dir:-}" ] && rm -rf "$own_prefix_dir"
  [ -n "${own_installation_dir:-}" ] && rm -rf "$own_installation_dir"
  return 0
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
    # The display is ours only when the lock names our server: two sessions starting at once can both
    # see it free, and the one whose server lost would otherwise run on the other's display.
    if kill -0 "$pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ] &&
       [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ]; then
      session_pids+=("$pid")
      export DISPLAY=":$n"
      return 0
    fi
  done
  echo "no free X display for Xvfb" >&2
  return 1
}

# The prefix is made once; Wine draws frames itself, since Xvfb has no window manager. A crashing
# program prints its backtrace and ends: a crash dialog on the test display would hold it until the
# test's timeout.
prepare_prefix() {
  if [ ! -f "$WINEPREFIX/.prepared-2" ]; then
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.prepared-2"
  fi
  install_caption_font
}

# The caption buttons' symbol font of the distribution's Wine font package, in the prefix's font
# folder where Wine finds it: this Wine build does not search the package's folder, and without the
# font the caption buttons draw as the letters "0 1 r". Only this font: the others would change
# the text the tests measure.
install_caption_font() {
  local font=/usr/share/wine/fonts/marlett.ttf fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [ -f "$font" ] || { echo "no caption font $font (package fonts-wine)" >&2; return 0; }
  mkdir -p "$fonts"
  [ -f "$fonts/marlett.ttf" ] || cp "$font" "$fonts/"
}

# A program that needs the keyboard focus runs in a prefix of its own, with its own wineserver and
# display: the server keeps one foreground window per desktop, so programs sharing a server would
# take the focus from each other. The prefix is the shared one's copy: Wine's own files are hard
# links (only read), the registry, the spooler's folder, the settings files and the user's folders
# are copied, the user's temporary folder starts empty.
use_own_prefix() {
  local from=$1
  own_prefix_dir=$(mktemp -d "$build/own-prefix.XXXXXX")
  local to=$own_prefix_dir
  cp -a "$from"/*.reg "$from/.update-timestamp" "$from"/.prepared-* "$from/dosdevices" "$to/"
  mkdir -p "$to/drive_c"
  cp -al "$from/drive_c/windows" "$to/drive_c/"
  rm -rf "$to/drive_c/windows/system32/spool"
  cp -a "$from/drive_c/windows/system32/spool" "$to/drive_c/windows/system32/"
  find "$to/drive_c/windows" -maxdepth 1 -type f -iname '*.ini' \
    -exec sh -c 'cp --remove-destination "$0" "$0.copy" && mv "$0.copy" "$0"' {} \;
  tar -C "$from/drive_c" --exclude=./windows --exclude='./users/*/Temp/*' -cf - . | tar -C "$to/drive_c" -xf -
  export WINEPREFIX=$to
}

# A program that adds files to the installation folder, checks it for leftovers or hides one of its
# libraries gets an installation of its own, so that such programs run beside each other: a copy of
# the build's installation folder in which the libraries and programs are hard links (only read and
# loaded; one a test hides is moved, never written) and every other file, the settings files among
# them, a copy. The test programs find it through VQ_INSTALLATION_FOLDER (Testing/InstallationFolder).
use_own_installation() {
  local from=$1
  own_installation_dir=$(mktemp -d "$build/own-dist.XXXXXX")
  local to=$own_installation_dir
  cp -al "$from/." "$to/"
  find "$to" -type f ! -iname '*.dll' ! -iname '*.exe' \
    -exec sh -c 'for f; do cp --remove-destination "$f" "$f.copy" && mv "$f.copy" "$f"; done' sh {} +
  local windows="Z:$to\\"
  export VQ_INSTALLATION_FOLDER="${windows//\//\\}"
}

# The persistent server keeps Wine's own background processes (services, the desktop) alive for
# the whole run; they are started here, detached from our output, so that no test program's
# output pipe is held open by them. An optional number of seconds makes the server end that long
# after its last program, in case the run that started it is killed before it could stop it.
start_wineserver() {
  wineserver -p${1:-}
  wineserver_started=1
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# A private print spooler with one PDF queue, for the tests that print: its own configuration, socket
# and spool under $build/cups, the queue named after the display so that parallel runs do not meet.
# Wine finds it through CUPS_SERVER; the tests through VQ_TEST_PRINTER and VQ_TEST_PDF_FOLDER (the folder
# the queue writes its PDF files into). Its per-queue settings file is removed again on exit.
start_print_spooler() {
  command -v cupsd >/dev/null && [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "no print spooler" >&2; return 0; }
  local dir="$build/cups" queue="VQ_PDF_${DISPLAY#:}"
  rm -rf "$dir"
  mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/pdf"
  chmod 1777 "$dir/spool/tmp" "$dir/pdf"
  cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing No
WebInterface No
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
  cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
CONF
  cp "$dir/cupsd.conf" "$dir/etc/cupsd.conf"
  printf 'Out %s\nAnonDirName %s\nLabel 1\nGrp root\n' "$dir/pdf" "$dir/pdf" > "/etc/cups/cups-pdf-$queue.conf"
  spooler_queue_conf="/etc/cups/cups-pdf-$queue.conf"
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
  session_pids+=("$!")
  export CUPS_SERVER="$dir/cups.sock"
  for _ in $(seq 50); do [ -S "$dir/cups.sock" ] && break; sleep 0.1; done
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
  export VQ_TEST_PRINTER="$queue" VQ_TEST_PDF_FOLDER="$dir/pdf"
}
stop_print_spooler() {
  [ -n "${spooler_queue_conf:-}" ] && rm -f "$spooler_queue_conf"
  return 0
}
