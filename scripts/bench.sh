#!/usr/bin/env bash
# Every benchmark of docs/BENCHMARKS.md in the optimised build, in one go under one Wine session on a private
# display (with the private print queue): one line per benchmark and size with our time, the
# baseline's time in the same run and their ratio (scripts/bench-summary.py). Each program's own
# output is kept as build-release/bench/<program>.log. Do not run it beside the tests.
#   scripts/bench.sh [program ...]        (default: all of them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_TYPE=Release
build=${BUILD_DIR:-$root/build-release}
export BUILD_DIR=$build

"$root/scripts/setup.sh"
mkdir -p "$build"
"$root/scripts/build.sh" >"$build/bench-build-output.log" 2>&1 || { tail -n 30 "$build/bench-build-output.log"; exit 1; }

source "$root/scripts/wine-session.sh"
start_xvfb
start_print_spooler
prepare_prefix
start_wineserver
export WINEPATH="Z:${build//\//\\}\\dist"
# A benchmark that crashes ends with its failure instead of waiting in Wine's debugger.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"

# Each benchmark with its arguments (the sizes docs/BENCHMARKS.md gives).
benchmarks=(StartupBench CIniFileBench ListGridBench DeviceManagerBench TagUseBench PartDrawingBench
            RepresentationBench UndoRedoBench ScreenEntitiesBench ScreenDocumentBench ScreenViewBench TextTableBench
            SideFileBench PictureCodecBench NativeTagTableBench SerializationBench ProjectOpenSaveBench
            DocumentWriterBench PrintBench SlotTableBench MainFrameBench ProjectTreeBench
            ScreenListBench MonitorRefreshBench ObjectListBench ScreenOpenBench
            Serialization410Bench Serialization270Bench Serialization230Bench OlderProjectConversionHost)
[ $# -gt 0 ] && benchmarks=("$@")

run_benchmark() {
  local name=$1 bin="$build/bench"
  case "$name" in
    StartupBench)
      # Each start of the program follows one of the bare window, so that both meet the same load.
      (cd "$build/dist" && wine "$bin/StartupBench.exe" --beside "$bin/BareWindow.exe" "$build/dist/Vistrel-VQ2.exe" 9) ;;
    # The screen list and the message files, each size in a fresh process of its own.
    ScreenDocumentBench)
      (cd "$bin" && wine "$bin/$name.exe") || return 1
      local screens
      for screens in 250 500 1000; do (cd "$bin" && wine "$bin/$name.exe" "$screens" lists) || return 1; done ;;
    ScreenEntitiesBench)
      # Every mode runs; the benchmark fails when any mode fails.
      local result=0
      for mode in "" --edit --parts; do (cd "$bin" && wine "$bin/$name.exe" $mode) || result=1; done
      return $result ;;
    # Plain Wine, as the editor runs: the test runner's heap warnings fill every split free block
    # of the heap, a cost that grows with the heap and the project, not with the open's own work.
    ProjectOpenSaveBench)
      (cd "$bin" && wine "$bin/$name.exe" 1000) ;;
    # The generated screens of 100, 1,000 and 5,000 figures opened by double clicks in the running editor's
    # project tree; the project is made first by the build's generator.
    ScreenOpenBench)
      local projects="$bin/open-bench" project
      rm -rf "$projects"
      mkdir -p "$projects"
      wine "$build/sample-tools/SampleProjectGenerator.exe" "Z:${projects//\//\\}" open-bench >"$projects.log" 2>&1 || true
      cat "$projects.log"
      project=$(tail -n 1 "$projects.log" | tr -d '\r')
      local result=0
      (cd "$bin" && wine "$bin/$name.exe" "Z:${build//\//\\}\\dist\\Vistrel-VQ2.exe" "$project") || result=1
      rm -rf "$projects" "$projects.log"
      return $result ;;
    # The 4.10 screens and project files, then the same screens through the Rask 4.50 service window
    # and, of the kinds each older format stores, through the Lobi 3.30, Tavo 3.10 and Mivo 2.90 ones.
    Serialization410Bench)
      (cd "$bin" && wine "$bin/$name.exe") && (cd "$bin" && wine "$bin/$name.exe" 1000 s 4.50) &&
        (cd "$bin" && wine "$bin/$name.exe" 1000 s 3.30) && (cd "$bin" && wine "$bin/$name.exe" 1000 s 3.10) &&
        (cd "$bin" && wine "$bin/$name.exe" 1000 s 2.90) ;;
    # A generated 4.10 project of 250, 500 and 1,000 screens of at least 100 objects each, with every
    # data file, opened and converted through the installed Rask project manager (a program of the
    # build's sample tools); then the 4.20 project of the same files in its own layouts through the same
    # manager and "Rask\RaskSerialization_420.dll", a 3.10 project through the Tavo one, a 2.70 project
    # of the same sizes through the Cimo one, a 2.90 and a 2.80 project through the Mivo ones, a 2.60 project
    # through the Lobi one and a Brax 2.00 and a Brax 2.20 project, whose opens convert them whole (1043)
    # through their progress windows.
    OlderProjectConversionHost)
      # Every size runs; the benchmark fails when any size's conversion fails or differs.
      local projects="$bin/conversion" result=0
      for format in "" "--series=Rask --format=4.20" "--series=Tavo --format=3.10" "--series=Cimo --format=2.70" "--series=Mivo --format=2.90" "--series=Mivo --format=2.80" "--series=Lobi --format=2.60" "--series=Brax --format=2.00" "--series=Brax --format=2.20"; do
        # The Brax 2.00 and 2.20 panels hold at most 512 screens: their projects grow to 500.
        local sizes="250x100 500x100 1000x100"
        case "$format" in *"--series=Brax --format=2."[02]0) sizes="125x100 250x100 500x100" ;; esac
        for size in $sizes; do
          rm -rf "$projects"
          wine "$build/sample-tools/$name.exe" "Z:${projects//\//\\}" convert $size $format || result=1
        done
      done
      rm -rf "$projects"
      return $result ;;
    *)
      (cd "$bin" && wine "$bin/$name.exe") ;;
  esac
}

failed=0
for name in "${benchmarks[@]}"; do
  log="$build/bench/$name.log"
  if ! run_benchmark "$name" >"$log" 2>&1 </dev/null; then
    echo "$name: the program failed (see $log)"
    failed=1
  fi
  python3 "$root/scripts/bench-summary.py" "$name" <"$log" || failed=1
done
exit $failed
