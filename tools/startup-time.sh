#!/usr/bin/env bash
# Measures how long the desktop application takes from its start to the
# identification form loaded and filled, offscreen: on a first start (fresh
# user folders: no installed configuration, no web cache) and warm (the same
# folders again).
#
#   tools/startup-time.sh [BUILD_DIR] [ROUNDS]
#       BUILD_DIR  default: build-release, else build
#       ROUNDS     default 5
#
# One start in a scratch folder comes first and is not counted: it brings
# the program, Qt and the web engine into the system's file cache, so that
# the first start measures the application's first start and not the disk.
# Then each round is a first start in fresh folders followed by a warm start
# in the same folders; the medians are printed, with the median of each
# round's difference (first minus warm) and where the time goes (the
# application's own marks, milliseconds from launch).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-}"
rounds="${2:-5}"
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
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One start in the folder $1: prints the marks "name ms-from-launch", the
# last one "ready". The application quits by itself once it has reported;
# one that lingers is ended here, so no start waits out the time-out.
one() {
  local home="$1" start ready="" out="$work/ready.out" pid i
  mkdir -p "$home"
  : >"$out"
  start=$(date +%s%3N)
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" T1_STARTUP_TIMING=1 "$exe" >"$out" 2>/dev/null &
  pid=$!
  for ((i = 0; i < 600; i++)); do
    ready=$(awk '/^t1desk ready /{print $3; exit}' "$out")
    [ -n "$ready" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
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
  awk -v s="$start" '/^t1desk (mark|ready) /{ n = ($2 == "ready") ? "ready" : $3; t = ($2 == "ready") ? $3 : $4; print n, t - s }' "$out"
}

median() { sort -n | awk '{a[NR] = $1} END { if (NR) print a[int((NR + 1) / 2)]; else print 0 }'; }

one "$work/scratch" >/dev/null
: >"$work/first" ; : >"$work/warm" ; : >"$work/gap"
for ((r = 1; r <= rounds; r++)); do
  home="$work/home$r"
  one "$home" >"$work/first.$r"
  one "$home" >"$work/warm.$r"
  f=$(awk '$1 == "ready" {print $2}' "$work/first.$r")
  w=$(awk '$1 == "ready" {print $2}' "$work/warm.$r")
  echo "$f" >>"$work/first"; echo "$w" >>"$work/warm"; echo $((f - w)) >>"$work/gap"
  printf 'round %d: first %5d ms, warm %5d ms\n' "$r" "$f" "$w"
  rm -rf "$home"
done
first=$(median <"$work/first")
warm=$(median <"$work/warm")
gap=$(median <"$work/gap")
printf 'first start: %5d ms   (target under 3000 ms; median of %d)\n' "$first" "$rounds"
printf 'warm start:  %5d ms   (target under 1500 ms; median of %d)\n' "$warm" "$rounds"
printf 'first - warm: %4d ms   (target under 200 ms; median of the rounds)\n' "$gap"
# Where the time goes: each mark's median, first and warm.
echo "marks (ms from launch, median)   first   warm"
for m in $(awk '{print $1}' "$work/first.1"); do
  mf=$(cat "$work"/first.* | awk -v m="$m" '$1 == m {print $2}' | median)
  mw=$(cat "$work"/warm.* | awk -v m="$m" '$1 == m {print $2}' | median)
  printf '  %-30s %6d %6d\n' "$m" "$mf" "$mw"
done
