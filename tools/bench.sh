#!/usr/bin/env bash
# Builds and runs the engine benchmarks (Release, one thread).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DT1_BUILD_TESTS=ON
cmake --build build-release --target t1bench
exec ./build-release/tests/bench/t1bench "$@"
