#!/usr/bin/env bash
# Builds a Release tree in build-release/ and runs the engine benchmarks and
# t1calc (also the peak memory of opening a file of 10,000 copies, written
# by hand and as t1calc saves it), printing
# each figure beside its target (tools/bench_report.py);
# with --desktop, the desktop's start-up as well (tools/startup-time.sh),
# the keystroke path (tools/typing-latency.sh: a typed digit shown, the
# refund redrawn after leaving an amount) and printing a couple's whole
# return to PDF (t1printbench).
# Other arguments go to the benchmark program (e.g. --benchmark_filter=Open).
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=0
args=()
for a in "$@"; do
  if [ "$a" = "--desktop" ]; then desktop=1; else args+=("$a"); fi
done
bash tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DT1_BUILD_TESTS=ON
targets=(t1bench t1calc)
[ "$desktop" -eq 1 ] && targets+=(t1desk t1printbench app_tests)
cmake --build build-release --target "${targets[@]}"
python3 tools/bench_report.py build-release "${args[@]}"
if [ "$desktop" -eq 1 ]; then
  bash tools/startup-time.sh build-release
  bash tools/typing-latency.sh build-release
  build-release/tests/bench/t1printbench
fi
