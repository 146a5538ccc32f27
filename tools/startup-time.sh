#!/usr/bin/env bash
# Measures how long the desktop application takes from its start to the
# identification form loaded and filled, offscreen: once on a first start
# (fresh user folders: no installed configuration, no web cache) and then
# warm (the same folders again, best of three).
#
#   tools/startup-time.sh [BUILD_DIR]     (default: build-release, else build)
#
# Prints "first start: N ms" and "warm start: N ms" beside their targets.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-}"
if [ -z "$dir" ]; then
  if [ -x build-release/t1desk ]; then dir=build-release; else dir=build; fi
fi
exe="$dir/t1desk"
if [ ! -x "$exe" ]; then
  echo "startup-time.sh: $exe not found; build it first (cmake --build $dir --target t1desk)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox ${QTWEBENGINE_CHROMIUM_FLAGS:-}"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

# One start: milliseconds from launch to the form filled. The application
# quits by itself once it has reported; one that lingers is ended here, so
# no start waits out the time-out.
one() {
  local start ready="" out="$home/ready.out" pid i
  : >"$out"
  start=$(date +%s%3N)
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" T1_STARTUP_TIMING=1 "$exe" >"$out" 2>/dev/null &
  pid=$!
  for ((i = 0; i < 600; i++)); do
    ready=$(awk '/^t1desk ready /{print $3; exit}' "$out")
    [ -n "$ready" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # A moment to quit on its own, then it is ended.
  for ((i = 0; i < 20; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$ready" ]; then
    echo "startup-time.sh: the application did not report the form (timed out or failed)" >&2
    exit 1
  fi
  echo $((ready - start))
}

first=$(one)
warm=$(one)
for _ in 1 2; do
  t=$(one)
  [ "$t" -lt "$warm" ] && warm=$t
done
printf 'first start: %5d ms   (target under 3000 ms)\n' "$first"
printf 'warm start:  %5d ms   (target under 1500 ms)\n' "$warm"
