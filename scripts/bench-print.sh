#!/usr/bin/env bash
# Print benchmark: prints a generated project of 100, 1,000 and 10,000 screens and 1,000 to 100,000
# addresses on the printer device's memory page, and 100 and 1,000 screens to a private PDF queue, under
# Wine on a private display. The 100-screen report is kept as build/bench/PrintSample.pdf with its pages
# as PNG files beside it (PrintSample-1.png ...); the 100-screen report as a document file is kept as
# build/bench/PrintSample.rtf and, where a word processor is installed (soffice), its pages too
# (PrintSampleRtf-1.png ...).
#   scripts/bench-print.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export BUILD_DIR=$build

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

source "$root/scripts/wine-session.sh"
start_xvfb
start_print_spooler
prepare_prefix
start_wineserver
export WINEPATH="Z:${build//\//\\}\\dist"
(cd "$build/bench" && wine "$build/bench/PrintBench.exe")
sample=$(ls -tr "$build"/cups/pdf/*.pdf 2>/dev/null | tail -n 2 | head -n 1 || true)
if [ -n "$sample" ]; then
  cp "$sample" "$build/bench/PrintSample.pdf"
  rm -f "$build"/bench/PrintSample-*.png
  pdftoppm -r 50 -l 12 -png "$build/bench/PrintSample.pdf" "$build/bench/PrintSample"
  echo "sample report: $build/bench/PrintSample.pdf ($(pdfinfo "$build/bench/PrintSample.pdf" | awk '/^Pages:/ {print $2}') pages)"
fi
if [ -f "$build/bench/PrintSample.rtf" ] && command -v soffice >/dev/null; then
  rm -f "$build"/bench/PrintSampleRtf-*.png
  (cd "$build/bench" && soffice --headless --convert-to pdf --outdir "$build/bench/rtf" PrintSample.rtf >/dev/null 2>&1 || true)
  if [ -f "$build/bench/rtf/PrintSample.pdf" ]; then
    pdftoppm -r 50 -l 12 -png "$build/bench/rtf/PrintSample.pdf" "$build/bench/PrintSampleRtf"
    echo "sample document: $build/bench/PrintSample.rtf ($(pdfinfo "$build/bench/rtf/PrintSample.pdf" | awk '/^Pages:/ {print $2}') pages)"
  fi
fi
