#!/usr/bin/env bash
# Times typing into the form view: a digit typed into an amount until the
# page's frame shows it, and leaving the amount (Enter) until the refund on
# the chart and the page's total show the new figures. It runs the
# TypingLatency case of the desktop tests with more keys, once with the
# renderer the application chooses on this machine and once with each of
# Qt Quick's renderers forced.
#
# The medians are printed beside the target: one frame at 60 Hz (16.7 ms)
# for the digit and for the refund.
#
#   tools/typing-latency.sh [BUILD_DIR] [KEYS]
#       BUILD_DIR  default: build-release, else build
#       KEYS       keys timed per run, default 30
#
# Offscreen by default; set DISPLAY (or run under xvfb-run) with
# QT_QPA_PLATFORM=xcb to time it on a window system. Forcing: QSG_RHI_BACKEND
# (the graphics card's path through OpenGL) and QT_QUICK_BACKEND=software.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-}"
keys="${2:-30}"
if [ -z "$dir" ]; then
  if [ -x build-release/app/app_tests ]; then dir=build-release; else dir=build; fi
fi
exe="$dir/app/app_tests"
if [ ! -x "$exe" ]; then
  echo "typing-latency.sh: $exe not found; build it first (cmake --build $dir --target app_tests)" >&2
  exit 1
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox ${QTWEBENGINE_CHROMIUM_FLAGS:-}"
fi
run() {
  echo "== $1"
  shift
  env "$@" T1_LATENCY_RUNS="$keys" "$exe" --gtest_filter='TypingLatency.ADigit*' 2>/dev/null | grep '^\[ latency \]' ||
    echo "   (the case failed; run it alone to see why)"
}
run "the application's choice"
run "graphics card path (OpenGL)" QSG_RHI_BACKEND=opengl
run "Qt Quick's software renderer" QT_QUICK_BACKEND=software
