#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs the tests;
# then every test again under the address and undefined-behaviour
# sanitizers (a clang tree in build-asan/, the desktop and its tests
# included: the programs that run the web engine carry the sanitizers'
# settings for its own code, tools/sanitizer_options.cpp), and a short run
# of each fuzz target of the readers of outside files (T1_FUZZ_SECONDS
# each, default 60; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# The tests run side by side (the desktop's cases one at a time).
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
ctest --test-dir build --output-on-failure --parallel "$jobs"

CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DT1_SANITIZE=ON -DT1_BUILD_FUZZERS=ON -DT1_BUILD_DESKTOP=ON -DT1_BUILD_BENCHMARKS=OFF
cmake --build build-asan
ASAN_OPTIONS=strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
fuzz_seconds=${T1_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  tools/fuzz.sh "$fuzz_seconds"
fi
