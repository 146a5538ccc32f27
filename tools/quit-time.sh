#!/usr/bin/env bash
# Measures how long the desktop application takes to quit on a display: from
# File > Quit (Ctrl+Q sent to its window) to the process gone, on a virtual
# screen (xvfb-run), with no unsaved change (so no prompt is waited for).
#
#   tools/quit-time.sh [BUILD_DIR] [ROUNDS]
#       BUILD_DIR  default: build-release, else build
#       ROUNDS     default 5
#
# Needs xvfb-run and xdotool (apt-get install xvfb xdotool). Each round
# starts the application in fresh user folders, waits until its
# identification form has loaded, quits it and prints the time; the median
# comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-}"
rounds="${2:-5}"
if [ -z "$dir" ]; then
  if [ -x build-release/t1desk ]; then dir=build-release; else dir=build; fi
fi
exe="$dir/t1desk"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "quit-time.sh: $tool is needed (apt-get install xvfb xdotool)" >&2; exit 1; }
done
if [ ! -x "$exe" ]; then
  echo "quit-time.sh: $exe not found; build it first (cmake --build $dir --target t1desk)" >&2
  exit 1
fi
if [ -z "${T1_QUIT_TIME_INNER:-}" ]; then
  # Once on a virtual screen of its own.
  T1_QUIT_TIME_INNER=1 exec xvfb-run -a -s '-screen 0 1400x900x24' "$0" "$dir" "$rounds"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

one() {
  local home="$work/home$1" out="$work/out$1" pid win="" i t0 t1
  mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" T1_STARTUP_TIMING=hold "$exe" >"$out" 2>/dev/null &
  pid=$!
  for ((i = 0; i < 600; i++)); do
    grep -q '^t1desk ready ' "$out" && break
    kill -0 "$pid" 2>/dev/null || { echo "quit-time.sh: the application ended before its form" >&2; exit 1; }
    sleep 0.05
  done
  win=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n 1 || true)
  if [ -z "$win" ]; then
    kill "$pid" 2>/dev/null || true
    echo "quit-time.sh: no window of the application" >&2
    exit 1
  fi
  sleep 0.5   # what the start left queued settles
  t0=$(date +%s%3N)
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key ctrl+q
  # Ended here if it has not quit within 5 s.
  (sleep 5 && kill "$pid" 2>/dev/null) &
  local dog=$!
  wait "$pid" 2>/dev/null || true
  t1=$(date +%s%3N)
  kill "$dog" 2>/dev/null || true
  wait "$dog" 2>/dev/null || true
  if ((t1 - t0 >= 5000)); then
    echo "quit-time.sh: the application did not quit within 5 s" >&2
    exit 1
  fi
  echo $((t1 - t0))
}

: >"$work/times"
for ((r = 1; r <= rounds; r++)); do
  ms=$(one "$r")
  echo "$ms" >>"$work/times"
  printf 'round %d: quit in %4d ms\n' "$r" "$ms"
done
printf 'median: %d ms (target: under 500 ms)\n' "$(sort -n "$work/times" | awk '{a[NR] = $1} END { print a[int((NR + 1) / 2)] }')"
