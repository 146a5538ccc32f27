#!/usr/bin/env bash
# Installs what the project needs, builds it and starts it. Until the
# desktop window exists this is the headless driver t1calc; any arguments
# are handed to it (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target t1calc
if [ "$#" -eq 0 ]; then set -- --help; fi
exec ./build/t1calc "$@"
