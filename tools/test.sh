#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs every test
# once, in one tree that checks the most: clang with the address and
# undefined-behaviour sanitizers (build-asan/), the desktop and its tests
# included (the programs that run the web engine carry the sanitizers'
# settings for its own code, tools/sanitizer_options.cpp); then a short run
# of each fuzz target of the readers of outside input (T1_FUZZ_SECONDS
# each, default 60; 0 skips them), side by side. The plain optimised tree
# of run.sh and bench.sh is not built here: every case it would run, runs
# here under the sanitizers. Prints the time of each phase at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
phases=()
phase_start=$SECONDS
phase() {   # phase NAME: closes the phase that ran since the last call
  phases+=("$(printf '%-22s %4d s' "$1" $((SECONDS - phase_start)))")
  phase_start=$SECONDS
}
report() {
  echo "== time by phase"
  printf '  %s\n' "${phases[@]}"
  printf '  %-22s %4d s\n' total "$SECONDS"
}
trap report EXIT

bash tools/install-deps.sh
phase "installing"

CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DT1_SANITIZE=ON -DT1_BUILD_FUZZERS=ON -DT1_BUILD_DESKTOP=ON -DT1_BUILD_BENCHMARKS=ON -DT1_TEST_SHARDS=4
cmake --build build-asan
phase "building"

# Each test program runs as four shards, side by side; a desktop shard
# counts for two processors (the web engine's processes), and the typing
# timings run alone. A failing shard's output names its failing cases.
ASAN_OPTIONS=strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
phase "testing"

fuzz_seconds=${T1_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  T1_FUZZ_JOBS=$jobs tools/fuzz.sh "$fuzz_seconds"
  phase "fuzzing"
fi
