#!/usr/bin/env bash
# Installs what the project needs, builds everything and runs the tests;
# then runs them again under the address and undefined-behaviour sanitizers
# (a clang tree in build-asan/, desktop included): every test of the core
# and every desktop case that needs no window, and a representative set of
# the desktop's window cases (T1_ASAN_DESKTOP, a ctest regular expression;
# the whole set takes too long for the time the script may take); then a
# short run of each fuzz target of the readers of outside files
# (T1_FUZZ_SECONDS each, default 60; 0 skips them).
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
export ASAN_OPTIONS=strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The desktop's window cases run one at a time, each starting the web engine.
window_suites='Window|Interview|Commands|CloseDown|Screenshot'
ctest --test-dir build-asan --output-on-failure --parallel "$jobs" -E "^($window_suites)\."
desktop=${T1_ASAN_DESKTOP:-'^(Window\.(StartUpShows|AnAmountTyped|ARefusedEntry|TextFromTheModel|TheLateEndOfASupersededLoad|APageWithoutABody|ThePageLoadsNothing|AddingT4Copies)|Interview\.(AFlagTicked|NamesOfTheReturn|FormListAdds)|Commands\.(FileCommands|ExportThenImport))'}
ctest --test-dir build-asan --output-on-failure -R "$desktop"
fuzz_seconds=${T1_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  tools/fuzz.sh "$fuzz_seconds"
fi
